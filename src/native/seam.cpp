/*
 * Carries typed calls to the one installed layer: the arguments become a JSON array in the order
 * given, and a query's answer comes back as Content or is reduced to a number or a text. Install
 * has to come first, since every call goes through Installed, which throws while there is no
 * layer.
 */
#include "native/seam.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/error.h"
#include "engine/log.h"
#include "native/entry_points.h"
#include "native/layer.h"

namespace native {
namespace {

constexpr double kLargestExactWhole = 9007199254740992.0;  // 2^53

Layer* installed = nullptr;

struct ToJson {
  Json operator()(double number) const {
    // 3.0 goes out as the integer 3, while 2.5 stays a fraction. From 2^53 on, and for infinities
    // and NaN, the double is passed on unchanged, which also keeps the cast within range.
    const bool whole = std::abs(number) < kLargestExactWhole && std::trunc(number) == number;
    return whole ? Json(static_cast<std::int64_t>(number)) : Json(number);
  }
  Json operator()(engine::Vec2 point) const {
    // The conversion to double selects the overload above; a float would match the `auto` one
    // exactly and skip the whole-number step.
    return {{"x", (*this)(double{point.x})}, {"y", (*this)(double{point.y})}};
  }
  Json operator()(auto value) const { return value; }
};

Json Encode(Arguments arguments) {
  // Starting from an array makes a call without arguments send [] rather than null.
  Json list = Json::array();
  for (const Argument& argument : arguments) list.push_back(std::visit(ToJson(), argument));
  return list;
}

}  // namespace

void Install(Layer& layer) {
  // Only the address is kept, so the layer has to outlive its use here.
  installed = &layer;
  detail::ForgetEntryPoints();
}

Layer& Installed() {
  if (installed == nullptr) throw engine::Error("no native layer is installed");
  return *installed;
}

void Send(std::string_view name, Arguments arguments) {
  engine::log::Debug("{}", name);
  Installed().Send(name, Encode(arguments));
}

Content Ask(std::string_view name, Arguments arguments) {
  return Content(Installed().Ask(name, Encode(arguments)));
}

engine::Ref<engine::Node> Create(std::string_view name, Arguments arguments) {
  return Installed().Create(name, Encode(arguments));
}

void Command(std::string_view name, engine::Node& node, Arguments arguments) {
  Installed().Command(name, node, Encode(arguments));
}

int AskInt(std::string_view name, Arguments arguments) { return Ask(name, arguments).Int().value_or(0); }

std::int64_t AskAmount(std::string_view name) {
  const double amount = Ask(name).Number().value_or(0);
  // Clamping comes before the cast, which is undefined for a double outside the range of int64:
  // 1e20 becomes 2^53. The cast drops fractions, so 2.9 becomes 2.
  return static_cast<std::int64_t>(std::clamp(amount, -kLargestExactWhole, kLargestExactWhole));
}

std::string AskText(std::string_view name, Arguments arguments) {
  return Ask(name, arguments).Text().value_or("");
}

Storage& Settings() { return Installed().Settings(); }
Storage& Credentials() { return Installed().Credentials(); }

}  // namespace native
