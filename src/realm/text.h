#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace realm {

enum class NameFault { None, TooLong, Illegal };

// A name is made of Latin letters, digits, Chinese characters and the given signs, and is not empty.
NameFault CheckName(std::string_view name, std::size_t max_characters, std::string_view signs);

// One line of valid UTF-8: broken bytes become U+FFFD and control characters become blanks.
std::string Printable(std::string_view text);

}  // namespace realm
