/*
 * Shows a notice whose OK tears the session down and leaves the game, and whose close button only
 * hides it. The native layer raises the disconnect notice through an offered entry point.
 */
#include "core/bridge.h"
#include "core/features.h"
#include "core/globals.h"
#include "core/modules.h"
#include "core/overlays.h"
#include "core/screen.h"
#include "native/entry_points.h"

namespace game {
namespace {

Screen dialog{"ccbbag/UIBagBreak", "UIBagBreakLayer", kMessageDialogZ};

// Where the platform does not let an app exit, the player is left at a working login menu.
void UIBagBreakConfirmClick() {
  // The screen is cleared before the login menu goes up, as clearing later would remove the menu.
  // Exit comes last because nothing after it is sure to run.
  SysStopAndClean();
  SysClearScreen();
  LoginMenuShow();
  SysConnectLoginServer();
  MessageDialogHide();
  SysExitGame();
}

void Dialog_ServerDisconnect() { MessageDialogShow("与服务器断开\n请检查网络是否正常"); }

}  // namespace

void InitMessageDialog() {
  dialog.Bind(
      {{"UIBagBreakConfirmClick", UIBagBreakConfirmClick}, {"UIBagBreakColseClick", MessageDialogHide}});
  native::Offer("Dialog_ServerDisconnect", Dialog_ServerDisconnect);
}

void MessageDialogShow(std::string_view text, bool single_button) {
  if (IsQihooChannel()) return;
  // The result of Show is not tested, so text and buttons are set on every call that gets here,
  // and a later notice replaces the earlier one.
  dialog.Show();
  dialog.SetText("UIBagBreakShowTTF", text);
  dialog.SetVisible("UIBagBreakConfirmLayer", !single_button);
}

void MessageDialogHide() { dialog.Hide(); }

void Dialog_LoginServerColse() { MessageDialogShow("登陆服务器维护中\n请稍后进入游戏"); }

}  // namespace game
