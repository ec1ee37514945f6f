#include "core/features.h"
#include "core/overlays.h"
#include "core/status.h"
#include "heroes/modules.h"
#include "native/entry_points.h"

namespace game {
namespace {

// Comes before the answer of every action that changed the bag, and leaves the redrawing to that.
void RefreshBagJsonCallBack(int status) {
  if (const auto list = status == SUCCESS_CODE ? SysGetGoods() : std::nullopt) {
    ParseBagJson(*list);
    LogicTaskItemGet(*list);
  }
  NetLoadingHide();
}

}  // namespace

void InitBagAnswers() { native::Offer("RefreshBagJsonCallBack", RefreshBagJsonCallBack); }

}  // namespace game
