/*
 * Shows the hub's main page, routes its menu buttons to the other features and acts on the result
 * of entering the game. A successful entry drops what belonged to the previous role or connection,
 * shows the page and then asks the server for the new role's data; the failure codes lead back to
 * the login. Other modules draw into the page through `MainPage` and learn of its removal through
 * hooks. `InitMainPage` empties the hook list, so it has to run before they register.
 */
#include "hub/main_page.h"

#include <vector>

#include "core/bridge.h"
#include "core/features.h"
#include "core/globals.h"
#include "core/overlays.h"
#include "core/player_head.h"
#include "core/seat.h"
#include "core/texts.h"
#include "core/timer_list.h"
#include "hub/chat.h"
#include "hub/friends.h"
#include "hub/guide.h"
#include "hub/hang_up.h"
#include "hub/modules.h"
#include "hub/notice.h"
#include "hub/settings_screen.h"
#include "hub/sign_in.h"
#include "hub/task_requests.h"
#include "hub/task_rows.h"
#include "hub/task_screen.h"
#include "hub/world_map.h"
#include "native/entry_points.h"

namespace game {

MenuSlide UIGameScene;

namespace {

Screen page{"ccblogin/UIGameScene", "UIGameSceneLayer"};
std::vector<std::function<void()>> removal_hooks;

void RefreshMainPage() { RefreshHeroInfo(page, UICreateHeadLabel(page)); }

// News about the hero can arrive while another screen is open; the page is filled anew when it is
// next shown.
void RefreshHeroInfoCallBack() {
  if (page.Shown()) RefreshMainPage();
}

// Plays the slide that leaves the present state, then flips the flag at once. A second click
// during a slide therefore already asks for the opposite one.
void RunMenuStretch() {
  page.Play(UIGameScene.mIsStretch ? "aMenuOut" : "aMenuIn", "StretchClickCallback");
  UIGameScene.mIsStretch = !UIGameScene.mIsStretch;
}

// Starting from false makes the first slide `aMenuIn` and leaves the flag true, whatever state the
// last page ended in.
void InitMenuStretchStatus() {
  UIGameScene.mIsStretch = false;
  RunMenuStretch();
}

// Offered to the native side because `RunMenuStretch` passes this name to `Play`; there is nothing
// to do when it is called.
void StretchClickCallback() {}

// The effect becomes a child of the button, so the position is in the button's own coordinates. If
// the effect cannot be created, the button goes without it.
void RefreshMainBtnEffect(Node& button, engine::Vec2 position) {
  const auto effect = SysCreateActionNode("iconeffact");
  if (!effect) return;
  effect->SetPosition(position);
  SysPlayAnimation(*effect, "Animation1");
  button.AddChild(effect);
}

// Does what a newly shown page needs once; `MainPageShow` refreshes the rest on every call.
void FillNewPage() {
  RefreshMainPage();
  InitMenuStretchStatus();
  // Stopped in any case, so that earlier music does not play on when the music setting is off.
  SysStopPlayBackgroundMusic();
  if (IsPlayMusic) SysPlayBackgroundMusic(kSceneMusic);
  Node& reward = *page.Node("UIItemMenuActiveRewardBtn");
  RefreshMainBtnEffect(reward, reward.ContentSize().Centre());
  UIMainpageRefreshOfflineLeftTime(LogicOfflineGetLeftTime());  // a finished hang-up ticks no more
}

void SysOtherUIHide() { UISysFriendHide(); }

// While the page is not shown, this leaves the friend screen alone too.
void MainPageHide() {
  if (!page.Shown()) return;
  SysOtherUIHide();
  page.Hide();
}

void EnterGame() {
  // What the run keeps for a role or a server is now this one's, and nothing of the last one's is left.
  if (SysTakeSeat({gTempServerID, gTempAccount})) {
    SysForgetBag();
    ForgetSignIn();
    ForgetNotices();
    SetContinueAutoWay(false, 0);
  }
  // What was asked over an earlier connection will never be answered.
  ForgetCultivationRequests();
  ForgetTaskRequests();
  ForgetSweeps();
  ForgetSignInRequests();
  // Until this role's own timers arrive, nothing of the last one's counts down.
  SysForgetTimers();
  // Has to come before `MainPageShow`, which would otherwise show the last role's hang-up as an
  // entry on the page.
  ForgetHangUp();
  SysClearScreen();
  MainPageShow();
  // The requests go out after all the forgetting, so that neither they nor their answers are wiped
  // with the old state.
  AskForSignInDays();
  SysNetGoods();
  SysNetTimerInfo();
  SysAllFriends();
  SysNetInitTaskInfo();
}

// The loading screen goes whatever the result, since a failure also has to leave the player at a
// usable login.
void ConnectEnterGameCallback(EntryGameStatus code) {
  LoadingHide();
  LoadGameData(code);
}

void ToastNotOpen() { ToastShow(gNotOpenTips); }

void UIItemMenuSystemFormationClick() {
  UISysFormationShow();
  MainPageHide();
  PlayerGuideShowOnce(PlayerGuideKey::Formation);
}

void UIItemMenuFunctionTaskClick() { SysTaskShow(LogicTaskGetDefaultMenuIndex()); }

// A known kind means a hang-up that runs or waits for its harvest, so the award screen opens;
// otherwise a new one can be started. The menu button and the countdown on the page share this
// handler.
void UIItemMenuSystemSleepClick() {
  if (LogicOfflineGetTimerID()) {
    UISysOfflineAwardShow();
  } else {
    UISysOffLineShow();
  }
}

// The chat button's guide step waits for the `FunctionBtn` step to be over and is tried at each
// click on the stretch button.
void UIItemMenuStretchClick() {
  RunMenuStretch();
  if (IsPlayerGuideOver(PlayerGuideKey::FunctionBtn)) PlayerGuideShowOnce(PlayerGuideKey::ChatBtn);
}

// Handlers are bound by layer and callback name, so both strings have to match the layout's.
void BindButtons() {
  Bind("UIItemMenuActiveLayer", {{"UIItemMenuActiveHeroEggClick", UISysHeroEggShow},
                                 {"UIItemMenuActivePathClick", UIItemMenuActivePathClick},
                                 {"UIItemMenuActiveExchangeClick", ToastNotOpen},
                                 {"UIItemMenuActiveRewardClick", UISysSignInShowToday},
                                 {"UIItemMenuActiveActivityClick", ToastNotOpen},
                                 {"UIItemMenuActiveBuyClick", UISysIapShow},
                                 {"UIItemMenuActiveShopClick", UISysShopShow}});
  Bind("UIItemMenuSystemLayer", {{"UIItemMenuSystemHeroClick", SysBagShow},
                                 {"UIItemMenuSystemFormationClick", UIItemMenuSystemFormationClick},
                                 {"UIItemMenuSystemTarotClick", SysBagShowSouls},
                                 {"UIItemMenuSystemGemClick", SysBagShowInlay},
                                 {"UIItemMenuFunctionWorldClick", UIMapShow},
                                 {"UIItemMenuFunctionTaskClick", UIItemMenuFunctionTaskClick},
                                 {"UIItemMenuSystemSleepClick", UIItemMenuSystemSleepClick},
                                 {"UIItemMenuSystemCombingClick", SysCopyCombineShow},
                                 {"UIItemMenuFunctionSystemClick", SettingShow}});
  Bind("UIItemMenuChatLayer", {{"UIItemMenuChatBtnClick", SysUIChatShow}});
  Bind("UIItemMenuOfflineTimerLayer", {{"UIItemMenuOfflineTimerClick", UIItemMenuSystemSleepClick}});
  Bind("UIItemMenuStretchLayer", {{"UIItemMenuStretchClick", UIItemMenuStretchClick}});
}

}  // namespace

void InitMainPage() {
  UIGameScene = {};
  removal_hooks.clear();
  // The list is read when the page goes, not now, so hooks added later run as well.
  page.OnRemoved([] {
    for (const auto& hook : removal_hooks) hook();
  });
  BindButtons();
  native::Offer("ConnectEnterGameCallback", ConnectEnterGameCallback);
  native::Offer("RefreshHeroInfoCallBack", RefreshHeroInfoCallBack);
  native::Offer("StretchClickCallback", StretchClickCallback);
}

const View& MainPage() { return page; }

// Hooks run in the order they were added and stay registered for every later removal.
void OnMainPageRemoved(std::function<void()> hook) { removal_hooks.push_back(std::move(hook)); }

// Failure returns to the login with a maintenance message, `RETCODE_KillACCOUNT` with one saying
// that the account is already logged in. A code outside these three does nothing.
void LoadGameData(EntryGameStatus code) {
  switch (code) {
    case EntryGameStatus::RETCODE_SUCCESS:
      return EnterGame();
    case EntryGameStatus::RETCODE_FAIL:
      return ReturnToLogin("服务器维护，请稍后重试");
    case EntryGameStatus::RETCODE_KillACCOUNT:
      return ReturnToLogin("账号已经登陆");
  }
}

// The offline entry and the task display are refreshed even if the page was already open. After a
// harvest, for example, the cleared hang-up makes its entry vanish here.
void MainPageShow() {
  if (page.Show()) FillNewPage();
  UIMainPageOfflineShow();
  UIMainPageTaskRefresh();
  PlayerGuideShowOnce(PlayerGuideKey::MainPage);
}

void UIMainPageOfflineShow() {
  page.SetVisible("UIItemMenuOfflineLayer", LogicOfflineGetTimerID().has_value());
}

void UIItemMenuActivePathClick() {
  SysCopyShow();
  MainPageHide();
}

}  // namespace game
