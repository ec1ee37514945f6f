// Stand-ins until the owner is built.
#include "core/bridge.h"
#include "core/features.h"
#include "core/overlays.h"

namespace game {

void Logo_ShowEvent() {
  ProgressLoadingShow();
  SysConnectLoginServer();
}
void LoginMenuShow() {}

}  // namespace game
