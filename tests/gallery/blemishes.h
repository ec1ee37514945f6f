#pragma once

#include <string>
#include <vector>

namespace test {

// What breaks the rules of the look on the frontmost screen or popup, one line each: a button too small for a
// finger, a text too small to read, off the screen or over another, a title where a broadcast would hide it,
// a picture that stands in for a missing one.
std::vector<std::string> Blemishes();

}  // namespace test
