#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

#include "engine/node.h"
#include "native/content.h"
#include "native/storage.h"

// How the typed calls reach the installed layer, without their users seeing JSON.
namespace native {

using Argument = std::variant<bool, int, double, std::string_view, engine::Vec2>;
using Arguments = std::initializer_list<Argument>;

inline Argument ToArgument(const RecordId& id) {
  return std::visit([](const auto& value) { return Argument(value); }, id);
}

void Send(std::string_view name, Arguments arguments = {});
Content Ask(std::string_view name, Arguments arguments = {});
engine::Ref<engine::Node> Create(std::string_view name, Arguments arguments = {});
void Command(std::string_view name, engine::Node& node, Arguments arguments);

// Queries that answer 0 or the empty text when the layer has no answer.
int AskInt(std::string_view name, Arguments arguments = {});
std::int64_t AskAmount(std::string_view name);
std::string AskText(std::string_view name, Arguments arguments = {});

Storage& Settings();
Storage& Credentials();

}  // namespace native
