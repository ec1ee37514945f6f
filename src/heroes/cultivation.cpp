// Cultivation: the server rolls a bonus for a hero, and the player saves it or gives it up.
#include <deque>

#include "core/bridge.h"
#include "core/confirm_box.h"
#include "core/features.h"
#include "core/power.h"
#include "core/seat.h"
#include "core/static_tables.h"
#include "core/status.h"
#include "core/text.h"
#include "core/widgets.h"
#include "heroes/bag_screen.h"
#include "heroes/bag_tabs.h"
#include "heroes/hero_strip.h"
#include "heroes/modules.h"
#include "native/entry_points.h"

namespace game {
namespace {

constexpr int kGoldExpense = 100;
constexpr int kDiamondExpense = 200;
// The order is that of the numbered labels: the first entry goes to row 1, the last to row 6.
constexpr std::array kRows{Attr::Blood,       Attr::Speed,   Attr::Attack,
                           Attr::MagicAttack, Attr::Defence, Attr::MagicDefence};
constexpr engine::Color kRiseColor{130, 240, 130};
constexpr engine::Color kFallColor{255, 120, 100};

struct State {
  View pane;
  // Each hero's unsaved roll, an `Attribute` row. Heroes are numbered within their role.
  Kept<std::map<UnitId, int>> mCultivateAttrInfo;
  // The answers name no hero, so these are the heroes of the requests under way, oldest first.
  std::deque<UnitId> rolling;
  // Kept apart from `rolling` because saves are answered by a callback of their own.
  std::deque<UnitId> saving;
} state;

struct Price {
  int shop_id = 0;
  double cost = 0;
};

// The expense kind and the player's level together pick the shop row. With no id, both fields are
// 0; with an id but no row, the id is kept and the cost is 0.
Price PriceOf(enumCultivateType kind) {
  const int expense = kind == enumCultivateType::GOLD ? kGoldExpense : kDiamondExpense;
  const auto id = SysGetShopIDFromStrengthenExponseTable(expense, SysGetMySelfLevel());
  const auto row = id ? SysGetShopRow(*id) : std::nullopt;
  return {id.value_or(0), row ? row->Number : 0};
}

std::optional<int> UnsavedRoll(const UnitId& hero) {
  const auto found = state.mCultivateAttrInfo->find(hero);
  return found == state.mCultivateAttrInfo->end() ? std::nullopt : std::optional(found->second);
}

void SysBagCultivateShowCost() {
  state.pane.SetNumber("UIItemCultivateGoldTTF", PriceOf(enumCultivateType::GOLD).cost);
  state.pane.SetNumber("UIItemCultivateDiamondTTF", PriceOf(enumCultivateType::GEM).cost);
}

void UIItemCultivateRefreshIcon(const ItemRow& hero) {
  const auto head = state.pane.Emptied("UIItemCultivateHeroImg");
  AddFramedIcon(*head, hero.Lookface, hero.Quality, head->ContentSize().Centre());
}

// The left column shows the saved values and the right one the change the roll would bring. A
// missing value is written as empty text, which wipes what an earlier hero or roll left there.
void DrawRows(const AttrSet& saved, const AttrSet& rolled) {
  const AttrSet before = InitPreCultivateAttr(saved);
  const auto changes = DifferBetweenPreAttrAndCurAttr(saved, rolled);
  for (int row = 1; const Attr attr : kRows) {
    state.pane.SetText(Numbered("UIItemPreCultivate{}TTF", row),
                       before[attr] ? NumberText(*before[attr]) : "");
    const std::string change = changes[attr].value_or("");
    // The row number moves on only here, after both labels of the row have used it.
    const auto after = state.pane.Node<Label>(Numbered("UIItemCurCultivate{}TTF", row++));
    after->SetText(change);
    // The sign in the text decides the colour: "-12" is drawn in the fall colour, and text without
    // a leading minus in the rise colour.
    after->SetColor(change.starts_with('-') ? kFallColor : kRiseColor);
  }
}

// Only opens the confirm box with the price. The request goes out in LogicConfirmCultivate.
void AskToRoll(enumCultivateType kind) {
  if (!mUIBagCurShowHeroID) return;
  const Price price = PriceOf(kind);
  UISysCultivateConfirmTipShow(kind, price.shop_id, *mUIBagCurShowHeroID, price.cost);
}

// The roll stays in mCultivateAttrInfo until the server confirms, so after a failed save it is
// still there to be saved again or given up.
void UIItemCultivateSaveClick() {
  const auto roll = mUIBagCurShowHeroID ? UnsavedRoll(*mUIBagCurShowHeroID) : std::nullopt;
  if (!roll) return;
  state.saving.push_back(*mUIBagCurShowHeroID);
  SysNetCultivateConfirm(*roll, *mUIBagCurShowHeroID);
}

// Giving up is local: the roll is dropped and nothing is sent.
void UIItemCultivateGiveupClick() {
  if (mUIBagCurShowHeroID) state.mCultivateAttrInfo->erase(*mUIBagCurShowHeroID);
  SysBagCultivateRefresh();
}

// An answer that nobody asked for is taken to mean the current hero.
std::optional<UnitId> TakeAnswered(std::deque<UnitId>& requests) {
  if (requests.empty()) return mUIBagCurShowHeroID;
  // Pairs answers with requests by order alone. If hero A was asked for and then B, the first
  // answer goes to A and the second to B, even if the player has moved to another hero since.
  UnitId hero = std::move(requests.front());
  requests.pop_front();
  return hero;
}

void UICultivateCallBack(int status, std::optional<int> roll) {
  // Taken before the status is looked at, because a failed answer uses up its request too.
  // Otherwise the next answer would be credited to the wrong hero.
  const auto hero = TakeAnswered(state.rolling);
  if (!Succeeded(status)) return;
  if (hero && roll) (*state.mCultivateAttrInfo)[*hero] = *roll;
  SysBagCultivateRefresh();
  SysBagRoleGoldCoinRefresh();
}

void UICultivateConfirmCallBack(int status) {
  // As with rolls, the queue must advance on failure as well.
  const auto hero = TakeAnswered(state.saving);
  if (!Succeeded(status) || !hero) return;
  state.mCultivateAttrInfo->erase(*hero);
  SysBagCultivateRefresh();
  // The burst plays only if the saved hero is still the one on view; the answer may come after the
  // player has chosen another or left the tab.
  if (state.pane && hero == mUIBagCurShowHeroID) ShowBagGain();
}

}  // namespace

void InitCultivation() {
  state = {};
  Bind("UIItemCulivateLyer",
       {{"UIItemCultivateGoldCultureClick", [] { AskToRoll(enumCultivateType::GOLD); }},
        {"UIItemCultivateDiamondCultureClick", [] { AskToRoll(enumCultivateType::GEM); }},
        {"UIItemCultivateSaveClick", UIItemCultivateSaveClick},
        {"UIItemCultivateGiveupClick", UIItemCultivateGiveupClick}});
  native::Offer("UICultivateCallBack", UICultivateCallBack);
  native::Offer("UICultivateConfirmCallBack", UICultivateConfirmCallBack);
}

void LogicConfirmCultivate(int shop_id, const UnitId& hero) {
  // Queued before the send, so the hero is in place however soon the answer comes.
  state.rolling.push_back(hero);
  SysNetCultivate(shop_id, hero);
}

// Unsaved rolls are kept; only the waiting requests go. An answer that still arrives after this is
// taken for the current hero.
void ForgetCultivationRequests() {
  state.rolling.clear();
  state.saving.clear();
}

void UISysBagCultivateShow() {
  // Must come first, since the steps below write into this pane and the refresh returns early
  // without one.
  state.pane = SysBagAddLeftItem("ccbitem/UIItemCultivate");
  AddBagHeroStrip(*state.pane.Node("UIItemCultivateHeroLayer"));
  SysBagCultivateShowCost();
  SysBagCultivateRefresh();
}

void SysBagCultivateRefresh() {
  const HeroEntry* hero = CurrentHero();
  if (!state.pane || hero == nullptr) return;
  const ItemRow row = SysGetItemStaticByHeroID(hero->id).value_or(ItemRow{});
  UIItemCultivateRefreshIcon(row);
  SetBagName(row.Name, row.Quality);
  const auto roll = UnsavedRoll(hero->id);
  // Both the saved bonus and the roll are ids of attribute rows. With no unsaved roll, an empty
  // set stands in for the second.
  DrawRows(SysGetItemStaticAttrInfo(hero->gIntensify), roll ? SysGetItemStaticAttrInfo(*roll) : AttrSet{});
  state.pane.SetNumber("UIItemCultivateFightTTF2", SysGetHeroTotalFight(hero->id));
}

}  // namespace game
