#pragma once

#include <string>

#include "core/definitions.h"
#include "core/random.h"
#include "engine/node.h"
#include "engine/scheduler.h"

// The little state that all features share.
namespace game {

extern engine::Handle<engine::Node> g_GameScene;
// Every screen, popup and overlay is a child of it.
extern engine::Handle<engine::Layer> g_GameLayer;

extern std::string gClientChannelID;
extern bool IsPlayMusic;
// Serves every draw.
extern Random gRandom;

// The current login and the chosen server. Empty until they are known.
extern std::string gTempAccount;
extern std::string gTempPassword;
extern std::string gTempServerName;
extern std::string gTempServerID;
extern std::string gTempServerIp;
extern std::string gTempServerPort;

inline bool IsQihooChannel() { return gClientChannelID == gChannelList.QIHOO360; }
// Asked of the native layer at each use.
kPaymentType PaymentKind();

engine::Scheduler& Timers();

// Removes every screen and overlay.
void SysClearScreen();

}  // namespace game
