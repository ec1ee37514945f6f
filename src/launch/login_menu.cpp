/*
 * Runs the login menu: it shows the chosen server and sends Start down the login path that fits
 * the payment kind or channel. LoginMenuShow rebuilds the whole screen, and its server row stays
 * disabled until ConnectServerListCallback has received a list. That fact is kept in `state`, so
 * later showings fill the row at once. On one channel a timer rebuilds the menu every three
 * seconds until LoginMenuHide cancels it.
 */
#include <utility>

#include "core/features.h"
#include "core/globals.h"
#include "core/overlays.h"
#include "core/screen.h"
#include "core/settings.h"
#include "core/status.h"
#include "core/texts.h"
#include "core/timer_list.h"
#include "launch/login.h"
#include "launch/modules.h"
#include "launch/screens.h"
#include "launch/server_list.h"
#include "native/calls.h"
#include "native/entry_points.h"

namespace game {
namespace {

constexpr float kRebuildSeconds = 3;

Screen loginMenuLayer{"ccblogin/UILoginMenu", "UILoginMenuLayer"};

struct State {
  bool ServerInitStatus = false;  // a server list has arrived
  engine::TimerId rebuild_timer = engine::TimerId::kNone;
} state;

bool IsMigu() { return PaymentKind() == kPaymentType::PAYMENT_SDK_MIGU; }

void SetServerRow(std::string_view text, bool enabled) {
  loginMenuLayer.SetText("UILoginMenuSelectServerLabel", text);
  loginMenuLayer.SetEnabled("UILoginMenuServiceBtn", enabled);
}

void ServerListInit() { SetServerRow(gLoadingServerList, false); }

void ReflashServerList() {
  // A server already chosen is kept; the recommended one is a fallback. The row is enabled even if
  // there is none, so that the player can pick.
  if (gTempServerName.empty()) {
    if (const auto server = SysGetRecommendServer()) ChooseServer(*server);
  }
  SetServerRow(ServerTitle(gTempServerID, gTempServerName), true);
}

void ServerListShow() {
  if (state.ServerInitStatus) {
    ReflashServerList();
  } else {
    ServerListInit();
  }
}

void ConnectServerListCallback(int status) {
  // A failed request leaves ServerInitStatus alone, so a list received earlier stays in use.
  if (status != SUCCESS_CODE) return ToastShow(GetErrTips(status));
  state.ServerInitStatus = true;
  ReflashServerList();
}

// The id is swapped for kNone, so a repeated call does not cancel the same timer twice.
void Menu_colse() { Timers().Cancel(std::exchange(state.rebuild_timer, engine::TimerId::kNone)); }

// Hiding drops the old timer and showing starts the next one, which makes the rebuild repeat.
void Menu_TimeOut() {
  LoginMenuHide();
  LoginMenuShow();
}

void Menu_Start(float seconds) {
  // Cancelling first keeps at most one rebuild pending.
  Menu_colse();
  state.rebuild_timer = Timers().After(seconds, Menu_TimeOut);
}

// The next screen needs the timer stopped as well as the screen cleared, or the menu would return
// on top of it.
void LeaveMenu() {
  LoginMenuHide();
  SysClearScreen();
}

void UILoginMenuAccountBtnClick() {
  // This user comes from the platform, so there is no account to type and the button does nothing.
  if (IsMigu()) return;
  if (IsQihooChannel()) return native::CSysShowSdkLoginView();
  LeaveMenu();
  AccountLoginShow();
}

void UILoginMenuStartGameClick() {
  // Tested before the channel, so no login path starts on a closed server.
  if (!SysIsServerOpen(gTempServerID)) {
    ToastShow("该服务器已关闭，请重新选择服务器！");
  } else if (IsMigu()) {
    RegisterMiguUser();
  } else if (IsQihooChannel()) {
    ShowChannelLogin();
  } else {
    LogIn();
  }
}

void UILoginMenuServiceBtnClick() {
  LeaveMenu();
  SelectServerShow();
}

}  // namespace

void InitLoginMenu() {
  state = {};
  loginMenuLayer.Bind({{"UILoginMenuAccountBtnClick", UILoginMenuAccountBtnClick},
                       {"UILoginMenuStartGameClick", UILoginMenuStartGameClick},
                       {"UILoginMenuServiceBtnClick", UILoginMenuServiceBtnClick}});
  native::Offer("ConnectServerListCallback", ConnectServerListCallback);
}

void LoginMenuShow() {
  SysClearScreen();
  SysScheduleStop();  // the timers of the role that was playing would go on asking for its stamina
  loginMenuLayer.Show();
  loginMenuLayer.SetText("UIVersionTTF", g_GameClientVersion);
  // Comes before ServerListShow, which recommends a server only while gTempServerName is empty.
  SysLoadServerData();
  ServerListShow();
  if (IsQihooChannel()) Menu_Start(kRebuildSeconds);
}

void LoginMenuHide() {
  loginMenuLayer.Hide();
  Menu_colse();
}

}  // namespace game
