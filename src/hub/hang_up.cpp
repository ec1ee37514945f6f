/*
 * Drives two screens: one starts a paid hang-up, the other shows its countdown and harvests it.
 * Buttons send a `Shop` row id to the server, and the callbacks offered to the native side then
 * switch or close the screens. `state.current` is the shared record: ticks replace it, and a
 * successful harvest, `ForgetHangUp` or `InitHangUp` clears it. The award screen can open before
 * the first tick, which then fills it.
 */
#include "hub/hang_up.h"

#include <algorithm>
#include <array>
#include <limits>

#include "core/bridge.h"
#include "core/features.h"
#include "core/overlays.h"
#include "core/static_tables.h"
#include "core/status.h"
#include "core/text.h"
#include "core/widgets.h"
#include "hub/main_page.h"
#include "hub/modules.h"
#include "native/entry_points.h"

namespace game {
namespace {

// A kind is both the `Shop` row that starts a hang-up and the `Timer` row that then runs.
struct Duration {
  int gold_kind;
  int diamond_kind;
};
// Indexed by hours minus one, so two hours gives gold kind 24 and diamond kind 21. Kinds span 20
// to 25, which puts the double harvest rows at 26 to 31 and the early ones at 32 to 37, so the
// three ranges do not overlap.
constexpr std::array<Duration, 3> OfflineIDs{{{23, 20}, {24, 21}, {25, 22}}};

// A paid harvest is the `Shop` row that lies this far past the kind.
enum class Harvest { kFree = 0, kDouble = 6, kEarly = 12 };

struct HangUp {
  // Sent back with the harvest request to say which hang-up is meant.
  native::RecordId record_id;
  int kind = 0;
  // Zero or less means finished.
  int seconds_left = 0;
};

Screen start_screen{"ccbbag/UIOffline", "UIOfflineLayer"};
Screen award_screen{"ccbbag/UIOfflineAward", "UIOfflineAwardLayer"};

struct State {
  std::optional<HangUp> current;
  int mCurOfflineShowIndex = 1;        // the hours chosen on the start screen
  std::optional<bool> award_finished;  // which harvests the award screen offers; absent before it knows
} state;

// `at` throws outside 1 to 3; `ChooseHours` is the only writer after the default, and its buttons
// pass just those values.
Duration ChosenDuration() { return OfflineIDs.at(state.mCurOfflineShowIndex - 1); }

// A free harvest is row 0 whatever the kind. Otherwise the kind is capped before the addition, so
// that the sum cannot overflow: kind 24 with `kDouble` gives 30, while the largest int stays the
// largest int.
int LogicOfflineGetAwardShopID(int kind, Harvest harvest) {
  const int offset = static_cast<int>(harvest);
  // The kind is the server's word, and may be any number.
  return harvest == Harvest::kFree ? 0 : std::min(kind, std::numeric_limits<int>::max() - offset) + offset;
}

// A missing row costs and yields nothing.

double LogicOfflineGetCost(int shop_id) {
  const auto row = SysGetShopRow(shop_id);
  return row ? row->Number : 0;
}

double LogicOfflineGetAwardByTimerID(int kind) {
  const auto timer = SysGetTimerRow(kind);
  return timer ? FirstRewardOf(timer->Result).value_or(RewardRow{}).Num : 0;
}

// A row that starts a hang-up rewards a timer, whose `Num` is the `Timer` kind to look up for the
// experience. A row that rewards experience directly gives its own `Num`, and a first reward of
// another type counts as 0.
double LogicOfflineGetAwardByShopID(int shop_id) {
  const auto row = SysGetShopRow(shop_id);
  if (!row) return 0;
  const RewardRow reward = FirstRewardOf(row->Item).value_or(RewardRow{});
  if (reward.Type == gRewardType::TIMER) return LogicOfflineGetAwardByTimerID(reward.Num);
  return reward.Type == gRewardType::EXP ? reward.Num : 0;
}

// The start screen.

void UIOfflineRefresh() {
  const auto [gold_kind, diamond_kind] = ChosenDuration();
  start_screen.SetNumber("UIOfflineGoldTTF", LogicOfflineGetCost(gold_kind));
  start_screen.SetNumber("UIOfflineGetEXPTTF", LogicOfflineGetAwardByShopID(gold_kind));
  start_screen.SetNumber("UIOfflineGemTTF", LogicOfflineGetCost(diamond_kind));
  start_screen.SetNumber("UIOfflineMoreEXPTTF", LogicOfflineGetAwardByShopID(diamond_kind));
}

// The buttons count from zero, the hours from one. The hours must be stored before the refresh,
// because `ChosenDuration` reads them from there.
void ChooseHours(int hours) {
  SelectOneOf(start_screen, {"UIOfflineOneHourBtn", "UIOfflineTwoHourBtn", "UIOfflineThreeHourBtn"},
              hours - 1);
  state.mCurOfflineShowIndex = hours;
  UIOfflineRefresh();
}

void UISysOffLineHide() { start_screen.Hide(); }

void UIOfflineCloseClick() {
  UISysOffLineHide();
  MainPageShow();
}

// A refusal leaves the start screen open for another try. On success the award screen may open
// before any tick has come; it then stays unfilled until `LogicOfflineTick` sees that
// `award_finished` is absent.
void UIOfflineCallBack(int status) {
  if (status != SUCCESS_CODE) return ToastShow(GetErrTips(status));
  UISysOffLineHide();
  UISysOfflineAwardShow();
}

// The countdown and the award screen.

void UISysOfflineRefreshLeftTime(int seconds) {
  award_screen.SetText("UIOfflineAwardTimeLeftTTF", getTimeStringFormat(seconds));
}

// Lays the screen out for one of two cases: finished offers the free and the double harvest,
// unfinished only the early one. For kind 23 the paid row is 29 when finished and 35 before that.
void UISysOfflineAwardRefresh(const HangUp& hang_up) {
  const bool finished = hang_up.seconds_left <= 0;
  // Remembered so that a tick can tell a change of layout from a mere change of time.
  state.award_finished = finished;
  const int paid_row =
      LogicOfflineGetAwardShopID(hang_up.kind, finished ? Harvest::kDouble : Harvest::kEarly);
  const double own_yield = LogicOfflineGetAwardByTimerID(hang_up.kind);
  // The paid row's experience comes on top of the hang-up's own: 100 from the timer and 100 from
  // the row are shown as 200.
  const double paid_yield = own_yield + LogicOfflineGetAwardByShopID(paid_row);
  if (finished) {
    award_screen.SetNumber("UIOfflineAwardEXPTTF", own_yield);
    award_screen.SetNumber("UIOfflineAwardCost2TTF", LogicOfflineGetCost(paid_row));
    award_screen.SetNumber("UIOfflineAwardMoreEXPTTF", paid_yield);
  } else {
    award_screen.SetNumber("UIOfflineAwardCostTTF", LogicOfflineGetCost(paid_row));
    award_screen.SetNumber("UIOfflineAwardEXPTTF", paid_yield);
  }
  award_screen.SetVisible("UIOfflineHarvestLayer", finished);
  award_screen.SetEnabled("UIOfflineDoubleHarvestBtn", finished);
  award_screen.SetVisible("UIOfflineDiamondHarvestLayer", !finished);
  UISysOfflineRefreshLeftTime(hang_up.seconds_left);
}

// Without a current hang-up there is no record to name, so nothing is sent. The record stays until
// the server's answer, which lets a refused harvest be asked for again.
void RequestHarvest(Harvest harvest) {
  if (!state.current) return;
  SysNetRewardOfHandOn(state.current->record_id, LogicOfflineGetAwardShopID(state.current->kind, harvest));
}

void UISysOfflineAwardHide() { award_screen.Hide(); }

void UIOfflineAwardCloseClick() {
  UISysOfflineAwardHide();
  MainPageShow();
}

// The hang-up must be cleared before `MainPageShow`, which shows or hides the offline entry by
// whether one is still known.
void UIOfflineAwardCallBack(int status) {
  if (status != SUCCESS_CODE) return ToastShow(GetErrTips(status));
  UISysOfflineAwardHide();
  state.current.reset();
  MainPageShow();
}

}  // namespace

void InitHangUp() {
  state = {};
  start_screen.Bind({{"UIOfflineOneHourClick", [] { ChooseHours(1); }},
                     {"UIOfflineTwoHourClick", [] { ChooseHours(2); }},
                     {"UIOfflineThreeHourClick", [] { ChooseHours(3); }},
                     {"UIOfflineGoldStartClick", [] { SysNetOffLineHandOn(ChosenDuration().gold_kind); }},
                     {"UIOfflineGemStartClick", [] { SysNetOffLineHandOn(ChosenDuration().diamond_kind); }},
                     {"UIOfflineCloseClick", UIOfflineCloseClick}});
  award_screen.Bind({{"UIOfflineHarvestClick", [] { RequestHarvest(Harvest::kFree); }},
                     {"UIOfflineDoubleHarvestClick", [] { RequestHarvest(Harvest::kDouble); }},
                     {"UIOfflineDiamondHarvestClick", [] { RequestHarvest(Harvest::kEarly); }},
                     {"UIOfflineAwardCloseClick", UIOfflineAwardCloseClick}});
  // Without this a reopened screen could seem already laid out, and a tick would then update only
  // its time.
  award_screen.OnRemoved([] { state.award_finished.reset(); });
  native::Offer("LogicOfflineTick", LogicOfflineTick);
  native::Offer("UIOfflineCallBack", UIOfflineCallBack);
  native::Offer("UIOfflineAwardCallBack", UIOfflineAwardCallBack);
}

std::optional<int> LogicOfflineGetTimerID() {
  if (!state.current) return std::nullopt;
  return state.current->kind;
}

// Gives 0 when there is no hang-up, so callers that must tell that from a finished one should ask
// `LogicOfflineGetTimerID`.
int LogicOfflineGetLeftTime() { return state.current ? state.current->seconds_left : 0; }

void ForgetHangUp() { state.current.reset(); }

void UIMainpageRefreshOfflineLeftTime(int seconds) {
  MainPage().SetText("UIItemMenuOfflineTimerTimeTTF", getTimeStringFormat(seconds));
}

// An open award screen turns to the finished harvests when the time is up: the early one would charge
// for what has become free.
void LogicOfflineTick(const native::RecordId& record_id, int timer_kind, int seconds_left) {
  state.current = HangUp{record_id, timer_kind, seconds_left};
  // An absent `award_finished` differs from both true and false, so a screen not yet filled is
  // filled here. Going from 5 to 4 seconds changes just the time, while going from 1 to 0 lays the
  // screen out anew.
  if (award_screen.Shown() && state.award_finished != (seconds_left <= 0)) {
    UISysOfflineAwardRefresh(*state.current);
  } else {
    UISysOfflineRefreshLeftTime(seconds_left);
  }
  UIMainpageRefreshOfflineLeftTime(seconds_left);
}

// The choice falls back to one hour whenever `Show` reports true, which also fills in the prices
// and yields.
void UISysOffLineShow() {
  if (start_screen.Show()) ChooseHours(1);
}

void UISysOfflineAwardShow() {
  if (award_screen.Show() && state.current) UISysOfflineAwardRefresh(*state.current);
}

}  // namespace game
