/*
 * Runs the settings window. One flag, IsPlayMusic, drives both the music switch and the scene
 * music, and it is applied again at each toggle and each time the window opens.
 */
#include "hub/settings_screen.h"

#include "core/bridge.h"
#include "core/config.h"
#include "core/globals.h"
#include "core/screen.h"
#include "hub/modules.h"

namespace game {
namespace {

Screen settings{"ccblogin/UISystem", "UISystemLayer"};

// Change the flag before calling this: the switch and the music follow its value at that moment.
void ApplyMusicSwitch() {
  settings.SetSelected("UISystemChickBoxBtn", IsPlayMusic);
  PlayMusicIfOn(kSceneMusic);
}

void UISystemChickBoxClick() {
  IsPlayMusic = !IsPlayMusic;
  ApplyMusicSwitch();
}

void UISystemMoreGameClick() { SysShowAppDownloadPage(config::kMoreGamesAddress); }

void SettingHide() { settings.Hide(); }

}  // namespace

void InitSettingsScreen() {
  settings.Bind({{"UISystemCloseClick", SettingHide},
                 {"UISystemChickBoxClick", UISystemChickBoxClick},
                 {"UISystemExitClick", SysExitGame},
                 {"UISystemMoreGameClick", UISystemMoreGameClick}});
}

void SettingShow() {
  if (settings.Show()) ApplyMusicSwitch();
}

}  // namespace game
