#pragma once

namespace game {

void InitMainPage();
void InitSettingsScreen();
void InitAnnouncement();
void InitNotice();

}  // namespace game
