/*
 * Formats amounts and times for display, and checks and splits typed text. The functions keep no
 * state, and lengths are counted in bytes, not characters.
 */
#include "core/text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/definitions.h"

namespace game {
namespace {

constexpr std::size_t kMinCredentialBytes = 6;
constexpr std::size_t kMaxChatBytes = 100;
// Keeps the cast to a 64-bit integer in range, whose limit is about 9.2e18.
constexpr double kLargestAmount = 1e18;

bool IsWordCharacter(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

}  // namespace

// Adding zero turns a negative zero into a plain one.
std::string NumberText(double number) { return fmt::format("{}", number + 0.0); }

// Cuts to one decimal and never rounds up: 1.25 times MaxShowGoldNum is 12 tenths and reads 1.2万,
// while exactly twice it is 20 tenths and reads 2万. Smaller and negative amounts are printed in
// full.
std::string SysGetGoldChn(double amount) {
  if (amount < MaxShowGoldNum) return NumberText(amount);
  const auto tenths = static_cast<std::int64_t>(std::fmin(amount, kLargestAmount)) / (MaxShowGoldNum / 10);
  return tenths % 10 == 0 ? fmt::format("{}万", tenths / 10)
                          : fmt::format("{}.{}万", tenths / 10, tenths % 10);
}

// Keeps all decimals, unlike SysGetGoldChn: 1.25 times MaxShowGoldNum reads 1.25万.
std::string MoneyUnit(double amount) {
  return amount > MaxShowGoldNum - 1 ? NumberText(amount / MaxShowGoldNum) + "万" : NumberText(amount);
}

// 3725 gives 01:02:05. Hours do not wrap into days, so 90000 gives 25:00:00, and negative times
// show as zero.
std::string getTimeStringFormat(int seconds) {
  seconds = std::max(seconds, 0);
  return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

bool isRightAccount(std::string_view text) { return text.size() >= kMinCredentialBytes; }
bool isRightPassword(std::string_view text) { return isRightAccount(text); }
bool isRightContent(std::string_view text) { return !text.empty() && text.size() <= kMaxChatBytes; }

bool isRightEmail(std::string_view text) {
  const std::size_t at = text.find('@');
  if (text.size() < kMinCredentialBytes || at == 0 || at == std::string_view::npos) return false;
  const std::string_view host = text.substr(at + 1);
  const auto dots = std::ranges::count(host, '.');
  // split drops empty fields, so the counts agree only if no part of the host is empty: a..com has
  // two dots but two fields, not three.
  return std::ranges::all_of(text.substr(0, at), IsWordCharacter) &&
         host.find('@') == std::string_view::npos && dots >= 1 && dots <= 3 &&
         std::ssize(split(host, ".")) == dots + 1;
}

// Each character of separators splits on its own, and runs of them count as one. The fields are
// views into text, which must outlive them.
std::vector<std::string_view> split(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> fields;
  for (std::size_t start = text.find_first_not_of(separators); start != std::string_view::npos;) {
    const std::size_t end = text.find_first_of(separators, start);
    fields.push_back(text.substr(start, end - start));
    // After the last field end is npos, which substr clamps and which ends the loop here.
    start = text.find_first_not_of(separators, end);
  }
  return fields;
}

}  // namespace game
