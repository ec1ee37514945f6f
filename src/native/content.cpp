#include "native/content.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/log.h"

namespace native {
namespace {

constexpr int kMaxDepth = 32;

// Copying and printing JSON recurse, so a hostile text must not get as far as being decoded.
bool TooDeep(std::string_view text) {
  int depth = 0;
  bool quoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') {
      quoted = !quoted;
    } else if (quoted) {
      if (c == '\\') ++i;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxDepth) return true;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return false;
}

}  // namespace

Content::Content(nlohmann::json value) {
  if (!value.is_null()) value_ = std::make_shared<const nlohmann::json>(std::move(value));
}

RecordId Content::Id() const {
  if (IsText()) return Text().value_or("");
  return Number().value_or(0);
}

Content Content::Part(const nlohmann::json& part) const {
  Content content;
  if (!part.is_null()) content.value_ = {value_, &part};
  return content;
}

bool Content::IsRecord() const { return value_ && value_->is_object(); }
bool Content::IsList() const { return value_ && value_->is_array(); }
bool Content::IsText() const { return value_ && value_->is_string(); }

Content Content::operator[](std::string_view member) const {
  if (!IsRecord()) return {};
  const auto found = value_->find(member);
  return found == value_->end() ? Content() : Part(*found);
}

Content Content::Nested(std::string_view member) const {
  const std::string text = Text(member);
  return text == "nil" ? Content() : GetContentTable(text);
}

std::vector<Content> Content::Items() const {
  std::vector<Content> items;
  if (!IsList()) return items;
  items.reserve(value_->size());
  for (const auto& item : *value_) items.push_back(Part(item));
  return items;
}

std::optional<double> Content::Number() const {
  if (IsText()) return ReadNumber(value_->get_ref<const std::string&>());
  if (value_ && value_->is_number()) return value_->get<double>();
  return std::nullopt;
}

std::optional<int> Content::Int() const {
  const auto number = Number();
  if (!number || std::abs(*number) > std::numeric_limits<int>::max() || std::trunc(*number) != *number) {
    return std::nullopt;
  }
  return static_cast<int>(*number);
}

std::optional<std::string> Content::Text() const {
  if (IsText()) return value_->get<std::string>();
  if (const auto number = Number()) return fmt::format("{}", *number);
  return std::nullopt;
}

Content GetContentTable(std::string_view text) {
  if (text.empty()) return {};
  if (!TooDeep(text)) {
    auto value = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!value.is_discarded()) return Content(std::move(value));
  }
  engine::log::Warning("A JSON text of {} bytes does not decode", text.size());
  return {};
}

std::optional<double> ReadNumber(std::string_view text) {
  double number = 0;
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
  return number;
}

std::optional<std::vector<Content>> Records(const Content& content) {
  if (!content) return std::nullopt;
  auto items = content.Items();
  if (content.IsList() && std::ranges::all_of(items, &Content::IsRecord)) return items;
  engine::log::Warning("A JSON text is not a list of records");
  return std::nullopt;
}

}  // namespace native
