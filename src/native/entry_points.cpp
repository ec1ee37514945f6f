/*
 * Keeps a table of callables by name and runs one when its name is called. Offer, in the header,
 * wraps a typed function and stores it through Register; Call looks it up, and the wrapper decodes
 * the arguments with the Read overloads before the function runs. Install empties the table, so
 * functions have to be offered after it.
 */
#include "native/entry_points.h"

#include <map>

#include "engine/log.h"
#include "engine/stage.h"

namespace native {
namespace {

std::map<std::string, detail::EntryPoint, std::less<>> entry_points;

}  // namespace

bool Call(std::string_view name, const Content& arguments) {
  const auto found = entry_points.find(name);
  if (found == entry_points.end()) {
    engine::log::Warning("There is no entry point {}", name);
    return false;
  }
  // The lambda captures by reference, so Dispatch has to run it before Call returns. Arguments
  // that do not fit still leave the result true.
  engine::Stage::Current().Dispatch([&] {
    // The arguments stay out of the log: some are credentials.
    if (!found->second(arguments.Items())) engine::log::Warning("{}: missing or mistyped arguments", name);
  });
  return true;
}

std::vector<std::string> EntryPointNames() {
  std::vector<std::string> names;
  names.reserve(entry_points.size());
  for (const auto& [name, entry_point] : entry_points) names.push_back(name);
  return names;
}

namespace detail {

void Register(std::string_view name, EntryPoint entry_point) {
  // A second registration under the same name replaces the first.
  entry_points.insert_or_assign(std::string(name), std::move(entry_point));
}

void ForgetEntryPoints() { entry_points.clear(); }

bool Read(const Content& argument, int& value) {
  const auto number = argument.Int();
  value = number.value_or(0);
  // A text is refused even where Int() yields a number for it.
  return number && !argument.IsText();
}

bool Read(const Content& argument, double& value) {
  const auto number = argument.Number();
  value = number.value_or(0);
  return number && !argument.IsText();
}

bool Read(const Content& argument, std::string& value) {
  value = argument.Text().value_or("");
  return argument.IsText();
}

bool Read(const Content& argument, RecordId& value) {
  value = argument.Id();
  return argument.IsText() || argument.Number();
}

// An absent argument fits and leaves `value` untouched; one that is present but not a text is
// refused.
bool Read(const Content& argument, Content& value) {
  if (argument.IsText()) value = GetContentTable(argument.Text().value_or(""));
  return !argument || argument.IsText();
}

}  // namespace detail
}  // namespace native
