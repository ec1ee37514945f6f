/*
 * Declares the set-up functions of the launch modules.
 */
#pragma once

namespace game {

void InitRoad();
void InitSelectServer();
void InitLoginMenu();
void InitAccountScreens();
void InitLogin();
void InitCreateRole();
void InitOpeningStory();

}  // namespace game
