#include "core/globals.h"
#include "core/modules.h"
#include "core/overlays.h"
#include "core/screen.h"

namespace game {
namespace {

constexpr float kTimeOutSeconds = 30;

Screen spinner{"ccblogin/UINetLoading", "UINetLoadingLayer"};
engine::TimerId time_out;

// The request stays out: its answer is handled whenever it comes.
void NetLoading_TimeOut() { NetLoadingHide(); }

void NetLoading_Start(float seconds) { time_out = Timers().After(seconds, NetLoading_TimeOut); }

}  // namespace

void InitNetLoading() {
  spinner.Bind({{"UINetLoadingClick", [] {}}});
  spinner.OnRemoved([] { Timers().Cancel(time_out); });
}

void NetLoadingShow() {
  if (!IsQihooChannel() && spinner.Show()) NetLoading_Start(kTimeOutSeconds);
}

void NetLoadingHide() { spinner.Hide(); }

}  // namespace game
