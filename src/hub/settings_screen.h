/*
 * Declares how the settings window opens and names the scene music.
 */
#pragma once

#include <string_view>

namespace game {

inline constexpr std::string_view kSceneMusic = "scene.mp3";

void SettingShow();

}  // namespace game
