#pragma once

#include <string>
#include <string_view>
#include <vector>

// Formatting and checking of texts. Lengths count bytes of UTF-8.
namespace game {

// The shortest form: a whole number has no fractional part.
std::string NumberText(double number);
// From 10000 on in tens of thousands, cut to one decimal: "1.2万".
std::string SysGetGoldChn(double amount);
// The same unit, with every decimal: "1.2345万".
std::string MoneyUnit(double amount);
// "01:02:03".
std::string getTimeStringFormat(int seconds);

bool isRightAccount(std::string_view text);
bool isRightPassword(std::string_view text);
// A chat line.
bool isRightContent(std::string_view text);
bool isRightEmail(std::string_view text);

// The runs of characters that are none of the separators; empty fields are dropped.
std::vector<std::string_view> split(std::string_view text, std::string_view separators);

}  // namespace game
