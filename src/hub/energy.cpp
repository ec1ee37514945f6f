// Asks for stamina whenever its timer has run out. The timer list that follows a recovery ends the asking.
#include "core/bridge.h"
#include "core/features.h"
#include "core/overlays.h"
#include "core/status.h"
#include "hub/modules.h"
#include "native/entry_points.h"

namespace game {
namespace {

void UIRecoverEnergyCallBack(int status) {
  if (status != SUCCESS_CODE) ToastShow(GetErrTips(status));
}

}  // namespace

void InitEnergy() {
  native::Offer("LogicRecoverEnergyTick", LogicRecoverEnergyTick);
  native::Offer("UIRecoverEnergyCallBack", UIRecoverEnergyCallBack);
}

void LogicRecoverEnergyTick(const native::RecordId& record_id, int /*timer_kind*/, int seconds_left) {
  if (seconds_left <= 0 && SysGetMySelfVit() < SysGetMySelfMaxVit()) SysNetRecover(record_id);
}

}  // namespace game
