#pragma once

namespace engine {

// Frame times are summed as floats. What is this close to being due is due, so that 60 frames make a second.
inline constexpr float kTimeSlack = 1e-4F;
inline constexpr float kLongestIdle = 1;

}  // namespace engine
