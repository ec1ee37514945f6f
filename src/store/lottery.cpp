// The hero-egg lottery. The chosen egg shakes until the answer is there, then opens.
#include <array>

#include "core/bridge.h"
#include "core/features.h"
#include "core/globals.h"
#include "core/overlays.h"
#include "core/screen.h"
#include "core/static_tables.h"
#include "core/status.h"
#include "core/text.h"
#include "native/entry_points.h"
#include "store/egg_awards.h"
#include "store/modules.h"

namespace game {
namespace {

// A draw's number in the request, and the `Shop` row that prices it.
enum class LotteryShop { OnceLow = 1, OnceMid, OnceHigh, TenLow, TenMid, TenHigh };

// One buy button: what it requests, whose egg it shakes, and the names that enable it and catch
// its click. Single and tenfold draws of a tier share the same egg.
struct Draw {
  LotteryShop shop;
  EggType tier;
  std::string_view button;
  std::string_view click;
};

constexpr std::array<Draw, 6> kDraws{{
    {LotteryShop::OnceLow, EggType::EGG_LOW, "UIHeroEggBuy1Btn", "UIHeroEggBuy1Click"},
    {LotteryShop::OnceMid, EggType::EGG_MID, "UIHeroEggBuy2Btn", "UIHeroEggBuy2Click"},
    {LotteryShop::OnceHigh, EggType::EGG_HIGH, "UIHeroEggBuy3Btn", "UIHeroEggBuy3Click"},
    {LotteryShop::TenLow, EggType::EGG_LOW, "UIHeroEgg10Buy1Btn", "UIHeroEgg10Buy1Click"},
    {LotteryShop::TenMid, EggType::EGG_MID, "UIHeroEgg10Buy2Btn", "UIHeroEgg10Buy2Click"},
    {LotteryShop::TenHigh, EggType::EGG_HIGH, "UIHeroEgg10Buy3Btn", "UIHeroEgg10Buy3Click"},
}};
// In the unit of Timers().After; StartDraw sets it running and UIHeroEggCallBack stops it.
constexpr float kAnswerTimeout = 30;
constexpr int kFailureCode = 0;

// The default value stands for a draw without an answer: a failure code and no items.
struct ResultData {
  int StatusCode = kFailureCode;
  std::optional<std::string> ItemArray;
};

Screen mUISysHeroEggLayer{"ccbbag/UIHeroEgg", "UIHeroEggLayer"};
// The draw in progress. `IsRunAction` keeps the shaking going, and `answer` stays empty until the
// server has replied.
struct State {
  EggType mCurrentSelected = EggType::EGG_LOW;
  bool IsRunAction = false;
  std::optional<ResultData> answer;
  engine::TimerId timeout{};
} state;

// No shop row means no price, and SetEggCostInformation then leaves that label as it is.
std::optional<double> GetShopCostNumber(int shop_id) {
  const auto row = First(SysGetShopRows(kShop.ID, shop_id));
  if (!row) return std::nullopt;
  return row->RebatedPrice();
}

void SetEggCostInformation() {
  for (const Draw& draw : kDraws) {
    const int shop_id = static_cast<int>(draw.shop);
    if (const auto cost = GetShopCostNumber(shop_id)) {
      // The draw's number also picks the label: TenLow is 4 and writes to UIHeroEggGem4NumTTF.
      mUISysHeroEggLayer.SetText(Numbered("UIHeroEggGem{}NumTTF", shop_id), SysGetGoldChn(*cost));
    }
  }
}

// Locks the close button along with the six draws, so that a running draw can't be left or doubled
// by a tap.
void CmdButtonEggOpenColse(bool enabled) {
  for (const Draw& draw : kDraws) mUISysHeroEggLayer.SetEnabled(draw.button, enabled);
  mUISysHeroEggLayer.SetEnabled("UIHeroEggCloseBtn", enabled);
}

// Ends a draw from whatever point it has reached. Clearing `IsRunAction` makes
// RunEggMoveActionCallBack stop instead of starting another shake.
void ResetHeroEgg() {
  Timers().Cancel(state.timeout);
  state.IsRunAction = false;
  state.answer.reset();
}

void PlayEgg(std::string_view timeline, std::string_view on_end) {
  // The tier fills the placeholder, so EGG_MID plays RunEggMoveAction2. The end of the timeline is
  // reported through the name in `on_end`, which InitLottery must have offered.
  mUISysHeroEggLayer.Play(Numbered(timeline, static_cast<int>(state.mCurrentSelected)), on_end);
  state.IsRunAction = true;
  CmdButtonEggOpenColse(false);
}

void PlayRunEggMoveAction() { PlayEgg("RunEggMoveAction{}", "RunEggMoveActionCallBack"); }
void PlayRunEggOpenAction() { PlayEgg("RunEggOpenAction{}", "RunEggOpenActionCallBack"); }

std::vector<int> DrawnItems(std::string_view json) {
  std::vector<int> item_ids;
  for (const native::Content& id : native::GetContentTable(json).Items()) {
    // An entry that isn't an integer becomes 0 rather than being dropped, so the count, which
    // picks the screen below, stays the same.
    item_ids.push_back(id.Int().value_or(0));
  }
  return item_ids;
}

// The number of items decides what is shown: one gets the showcase screen, 2 to 10 the slots, and
// more than that only a hint to look in the bag. A success without an item array shows nothing.
void ExecuteReslut(const ResultData& result) {
  if (result.StatusCode != SUCCESS_CODE) {
    ToastShow(GetErrTips(result.StatusCode));
    return;
  }
  if (!result.ItemArray) return;
  const std::vector<int> item_ids = DrawnItems(*result.ItemArray);
  if (item_ids.empty()) {
    ToastShow("没有抽到物品");
  } else if (item_ids.size() == 1) {
    UIShowLotteryData(state.mCurrentSelected, item_ids.front());
  } else if (item_ids.size() <= kTenAwardSlots) {
    UIShowLotteryTenData(item_ids);
  } else {
    ToastShow("您获得了更多的物品请查看背包");
  }
}

// Without an answer the draw has failed.
void FinishDraw() {
  CmdButtonEggOpenColse(true);
  // Has to come before the reset, which clears the answer. Reached through the timeout there is
  // none, and the default result takes the failure path.
  ExecuteReslut(state.answer.value_or(ResultData{}));
  ResetHeroEgg();
}

void StartDraw(const Draw& draw) {
  // The late answer of a draw that was given up must not pass for this one's.
  ResetHeroEgg();
  // Set before the shaking starts, because PlayEgg picks the egg by it; it is read again when the
  // award is shown.
  state.mCurrentSelected = draw.tier;
  state.timeout = Timers().After(kAnswerTimeout, FinishDraw);
  SysNetLotteryDraw(static_cast<int>(draw.shop));
  PlayRunEggMoveAction();
}

void UIHeroEggCallBack(int status, std::optional<std::string> items) {
  if (!mUISysHeroEggLayer.Shown()) return;
  // The answer is only stored here; the egg opens once the current shake has ended. The timer is
  // stopped so that it can't finish the draw a second time during the opening.
  Timers().Cancel(state.timeout);
  state.answer = {status, std::move(items)};
}

// Runs at the end of each shake and checks for the answer: with one the egg opens, even if its
// status is a failure, and without one it shakes again. After a timeout or a removal the flag is
// down and the loop ends.
void RunEggMoveActionCallBack() {
  if (!state.IsRunAction) return;
  if (state.answer) {
    PlayRunEggOpenAction();
  } else {
    PlayRunEggMoveAction();
  }
}

void RunEggOpenActionCallBack() {
  if (!mUISysHeroEggLayer.Shown()) return;
  // Brings the screen back to rest before the buttons are freed and the result is shown.
  mUISysHeroEggLayer.Root()->Play("Rest");
  FinishDraw();
}

void UISysHeroEggHide() { mUISysHeroEggLayer.Hide(); }

void UIHeroEggCloseClick() {
  UISysHeroEggHide();
  MainPageShow();
}

}  // namespace

void InitLottery() {
  state = {};
  // Stops the timer with the screen, so that FinishDraw doesn't run for a screen that is gone.
  mUISysHeroEggLayer.OnRemoved(ResetHeroEgg);
  for (const Draw& draw : kDraws) {
    mUISysHeroEggLayer.Bind({{std::string(draw.click), [draw] { StartDraw(draw); }}});
  }
  mUISysHeroEggLayer.Bind({{"UIHeroEggCloseClick", UIHeroEggCloseClick}});
  native::Offer("UIHeroEggCallBack", UIHeroEggCallBack);
  native::Offer("RunEggMoveActionCallBack", RunEggMoveActionCallBack);
  native::Offer("RunEggOpenActionCallBack", RunEggOpenActionCallBack);
}

void UISysHeroEggShow() {
  if (!mUISysHeroEggLayer.Show()) return;
  // Prices are written on each showing, so they follow the shop rows of that moment.
  SetEggCostInformation();
}

}  // namespace game
