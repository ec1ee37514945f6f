/*
 * Declares the set-up functions of the hub's modules; `InitMainPage` must precede any that adds a
 * removal hook, because it empties the hook list.
 */
#pragma once

namespace game {

void InitMainPage();
void InitSettingsScreen();
void InitAnnouncement();
void InitNotice();
void InitGuide();
void InitTaskLists();
void InitTaskRequests();
void InitAutoWay();
void InitTaskScreen();
void InitTaskRows();
void InitNpcDialogue();
void InitWorldMap();
void InitTransport();
void InitSignIn();
void InitRewards();
void InitHangUp();
void InitEnergy();
void InitFriends();
void InitFriendPopups();
void InitFriendHelp();
void InitChat();

}  // namespace game
