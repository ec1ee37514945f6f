#pragma once

#include <string_view>

namespace game {

inline constexpr int SUCCESS_CODE = 1;

// The text of a common failure code. Success has none; an unknown code has none and is logged.
std::string_view GetErrTips(int status);

// How most answers begin: hides the spinner, toasts the text of a failure, and says whether it succeeded.
bool Succeeded(int status);

}  // namespace game
