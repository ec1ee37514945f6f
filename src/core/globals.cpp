/*
 * Holds the login, scene, channel, music and random state that the features share, and the seat
 * behind its accessors. InitGlobals puts all of it back to a known start, so it has to run before
 * other code fills any of it in.
 */
#include "core/globals.h"

#include <utility>

#include "core/modules.h"
#include "core/seat.h"
#include "engine/stage.h"
#include "native/calls.h"

namespace game {

engine::Handle<engine::Node> g_GameScene;
engine::Handle<engine::Layer> g_GameLayer;
std::string gClientChannelID;
bool IsPlayMusic = false;
Random gRandom;
std::string gTempAccount;
std::string gTempPassword;
std::string gTempServerName;
std::string gTempServerID;
std::string gTempServerIp;
std::string gTempServerPort;

namespace {
Seat taken_seat;
}  // namespace

void InitGlobals(std::uint64_t seed) {
  g_GameScene = {};
  g_GameLayer = {};
  gClientChannelID = "default";
  IsPlayMusic = false;
  gRandom = Random(seed);
  for (std::string* login :
       {&gTempAccount, &gTempPassword, &gTempServerName, &gTempServerID, &gTempServerIp, &gTempServerPort}) {
    login->clear();
  }
  taken_seat = {};
}

const Seat& SysCurrentSeat() { return taken_seat; }

// Returns true only when the seat differs from the stored one, so taking the same seat twice
// reports one change.
bool SysTakeSeat(Seat seat) {
  if (seat == taken_seat) return false;
  taken_seat = std::move(seat);
  return true;
}

kPaymentType PaymentKind() { return static_cast<kPaymentType>(native::CSysGetPaymentSdkType()); }

engine::Scheduler& Timers() { return engine::Stage::Current().GetScheduler(); }

void SysClearScreen() {
  // The handle is empty after InitGlobals until a layer is set, and clearing does nothing until
  // then.
  if (g_GameLayer) g_GameLayer->RemoveAllChildren();
}

}  // namespace game
