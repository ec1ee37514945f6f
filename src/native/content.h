#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace native {

// A server's id for one of its records. It goes back as it came, as a number or as a text.
using RecordId = std::variant<double, std::string>;

// A decoded JSON value, on its way into typed records. Whatever is missing, or is not of the kind that is
// asked for, reads as absent, so a decoder needs no checks of its own.
class Content {
 public:
  Content() = default;
  explicit Content(nlohmann::json value);

  explicit operator bool() const { return value_ != nullptr; }
  bool IsRecord() const;
  bool IsList() const;
  bool IsText() const;

  Content operator[](std::string_view member) const;
  // A member that is a JSON text itself, decoded. "nil" and the empty text are absent.
  Content Nested(std::string_view member) const;
  std::vector<Content> Items() const;

  // A number, or a text that reads as one.
  std::optional<double> Number() const;
  // The same, if it is whole and in range.
  std::optional<int> Int() const;
  // A text, or a number as its decimal text.
  std::optional<std::string> Text() const;
  // 0 when absent.
  RecordId Id() const;

  // Members, with 0 or the empty text for an absent one.
  double Number(std::string_view member) const { return (*this)[member].Number().value_or(0); }
  int Int(std::string_view member) const { return (*this)[member].Int().value_or(0); }
  std::string Text(std::string_view member) const { return (*this)[member].Text().value_or(""); }

 private:
  Content Part(const nlohmann::json& part) const;

  std::shared_ptr<const nlohmann::json> value_;
};

// Absent for an empty text and, with a log line, for one that is malformed or nested too deeply.
Content GetContentTable(std::string_view text);

// The whole text as a finite decimal number.
std::optional<double> ReadNumber(std::string_view text);

// The items, if `content` is a list of nothing but records. Any other shape is logged.
std::optional<std::vector<Content>> Records(const Content& content);

template <class Decode>
auto DecodeList(const Content& content, Decode decode)
    -> std::optional<std::vector<std::invoke_result_t<Decode, const Content&>>> {
  const auto records = Records(content);
  if (!records) return std::nullopt;
  std::vector<std::invoke_result_t<Decode, const Content&>> list;
  list.reserve(records->size());
  for (const Content& record : *records) list.push_back(decode(record));
  return list;
}

}  // namespace native
