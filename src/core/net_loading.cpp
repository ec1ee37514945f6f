#include "core/globals.h"
#include "core/modules.h"
#include "core/overlays.h"
#include "core/screen.h"

namespace game {
namespace {

constexpr float kTimeOutSeconds = 30;

Screen spinner{"ccblogin/UINetLoading", "UINetLoadingLayer"};
engine::TimerId time_out;

}  // namespace

void InitNetLoading() {
  spinner.Bind({{"UINetLoadingClick", [] {}}});
  spinner.OnRemoved([] { Timers().Cancel(time_out); });
}

void NetLoadingShow() {
  if (!IsQihooChannel() && spinner.Show()) time_out = Timers().After(kTimeOutSeconds, NetLoadingHide);
}

void NetLoadingHide() { spinner.Hide(); }

}  // namespace game
