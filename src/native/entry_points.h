#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "native/content.h"

namespace native {

// Calls the entry point of that name as one event, and returns whether there is one. `arguments` is a list.
// If they do not fit the entry point, that is logged and nothing runs.
bool Call(std::string_view name, const Content& arguments = {});

std::vector<std::string> EntryPointNames();

namespace detail {

// Returns whether the arguments fitted.
using EntryPoint = std::function<bool(std::vector<Content> arguments)>;

void Register(std::string_view name, EntryPoint entry_point);
void ForgetEntryPoints();

bool Read(const Content& argument, int& value);
bool Read(const Content& argument, double& value);
bool Read(const Content& argument, std::string& value);
bool Read(const Content& argument, RecordId& value);
bool Read(const Content& argument, Content& value);

template <class Enum>
requires std::is_enum_v<Enum>
bool Read(const Content& argument, Enum& value) {
  int code = 0;
  const bool fits = Read(argument, code);
  value = static_cast<Enum>(code);
  return fits;
}

template <class T>
bool Read(const Content& argument, std::optional<T>& value) {
  return !argument || Read(argument, value.emplace());
}

template <class Parameter>
using Stored = std::conditional_t<std::is_same_v<Parameter, std::string_view>, std::string,
                                  std::remove_cvref_t<Parameter>>;

}  // namespace detail

// Offers a function as an entry point. Its parameters say what it takes: int or an enum of ints, double, a
// string, a RecordId, an optional of these where the argument may be missing, and Content for a JSON text,
// which arrives decoded and may be absent. Further arguments are ignored.
template <class... Parameters>
void Offer(std::string_view name, void (*function)(Parameters...)) {
  detail::Register(name, [function](std::vector<Content> arguments) {
    arguments.resize(sizeof...(Parameters));
    std::tuple<detail::Stored<Parameters>...> values;
    const auto read = [&]<std::size_t... I>(std::index_sequence<I...>) {
      return (detail::Read(arguments[I], std::get<I>(values)) && ...);
    };
    if (!read(std::index_sequence_for<Parameters...>())) return false;
    std::apply(function, values);
    return true;
  });
}

}  // namespace native
