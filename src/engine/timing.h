#pragma once

namespace engine {

// Frame times are summed as floats. What is this close to being due is due, so that 60 frames make a second.
inline constexpr float kTimeSlack = 1e-4F;
inline constexpr float kLongestIdle = 1;
// Motion that loops on its own, such as breathing, drifting petals or a glint, is as fluid at 30 frames a
// second, and without a graphics card it costs half. What answers the player keeps the display's rate.
inline constexpr float kAmbientFrameSeconds = 1.F / 30;
// Much of a figure's breathing moves less than a pixel between two such frames. A looping skeleton shows a
// new pose once a picture has moved this far on the screen since the last one, in points (0.4 pixels at the
// usual size), has faded or changed, or `kLongestPoseSeconds` have passed: no step of it can be seen as one.
inline constexpr float kPoseStepPoints = 0.25F;
inline constexpr float kLongestPoseSeconds = 0.1F;

}  // namespace engine
