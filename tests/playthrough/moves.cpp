/*
 * Turns whole moves, such as a fight, a purchase or an inlay, into gestures made by Hands. A move
 * first reaches its page, going home only where that is needed, then works out from the game's own
 * tables and bags which button, portrait or slot to touch. Those positions hold only while the
 * lists show their entries in the order computed here. Calls recorded by the driver are drained
 * through TakeSent, which keeps their names for Sent.
 */
#include "playthrough/moves.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "core/bridge.h"
#include "core/static_tables.h"
#include "heroes/hero_strip.h"

namespace playthrough {
namespace {

using game::gItemSort;
using game::gItemType;
using game::UnitId;
using test::Game;

constexpr int kFirstBagSlot = 101;
constexpr int kListColumns = 4;
constexpr int kGridRows = 4;
constexpr int kSoulRows = 5;
constexpr int kInlayRows = 2;
constexpr int kCultivationRows = 6;
constexpr int kOnSale = 1;
constexpr double kStaminaBreak = 180;  // seconds

constexpr std::string_view kStages = "ccbbattle/UIStage";
constexpr std::string_view kSweeping = "ccbbattle/UIMopup";
constexpr std::string_view kEquipmentStrip = "UIItemRoleattributeHeroLayer";

constexpr std::array kWaysBack{"UIMopupCloseClick",     "UIStageCloseClick",   "UICopyCloseClick",
                               "UIBagMenuCloseClick",   "UIHeroEggCloseClick", "UIAccountShopCloseClick",
                               "UIFormationCloseClick", "UITaskCloseClick",    "UITaskChatCloseClick"};
// By a `Shop` row's `Type`, from 1.
constexpr std::array kShopTabs{"UIShopDiamondsClick", "UIShopGoldCoinClick", "UIShopGroceriesClick"};
// In the order of their buttons.
constexpr std::array kWornSlots{gItemSort::WEAPON,   gItemSort::RING,   gItemSort::HAT,
                                gItemSort::NECKLACE, gItemSort::ARMOUR, gItemSort::SHOE};

template <class Range, class Value, class Key = std::identity>
int IndexIn(const Range& range, const Value& value, Key key = {}) {
  // A value that is not in the range gives the range's size, not -1, so callers must look for
  // something that is there.
  return static_cast<int>(std::distance(range.begin(), std::ranges::find(range, value, key)));
}

// In a strip that was just opened.
int StripIndex(const UnitId& hero) {
  // Placed heroes come first, then the benched, both in the order of `gBagHero`. If that holds A
  // benched, B placed and C placed, the strip is B, C, A and A has index 2.
  std::vector<UnitId> strip;
  for (const bool placed : {true, false}) {
    for (const auto& [id, entry] : game::gBagHero) {
      if ((entry.gUsed != game::gNotUsed) == placed) strip.push_back(id);
    }
  }
  return IndexIn(strip, hero);
}

bool RollIsAGain() {
  int change = 0;
  for (int row = 1; row <= kCultivationRows; ++row) {
    // An empty text counts as no change. The rows are summed, so +3 and -1 make a gain of 2, while
    // a sum of 0 is no gain.
    const std::string text = Game::Text(fmt::format("UIItemCurCultivate{}TTF", row));
    if (!text.empty()) change += std::stoi(text);
  }
  return change > 0;
}

void CountBlows(const playtest::Json& commands, Fight& fight) {
  for (const playtest::Json& command : commands) {
    // The name is tested first, so the argument is read only from commands of that kind.
    if (command[0] == "CSysExecuteAction" && command[2] == "attack") ++fight.attacks;
    if (command[0] == "CSysSetBlood" && command[2] == 0) ++fight.harmless_hits;
  }
}

}  // namespace

std::vector<UnitId> UnitsOfType(gItemType type) {
  std::vector<UnitId> units;
  for (const auto& [id, unit] : game::gBagEquip) {
    if (game::SysGetItemInfo(unit.gItemId)->Type == type) units.push_back(id);
  }
  return units;
}

void Moves::Join(int starter_card) {
  hands_.Tap("UISysNotesCloseClick");
  hands_.Tap("UILoginMenuAccountBtnClick");
  hands_.Tap("UIAccountLoginRegisterClick");
  // Type neither waits nor settles, so each group of entries follows a Tap that has brought up its
  // boxes. Box 1 is used again on the later page.
  hands_.Type(1, "traveller");
  hands_.Type(2, "peachblossom");
  hands_.Type(3, "peachblossom");
  hands_.Tap("UIAccountRegisterFinishBtnClick");
  hands_.Tap(fmt::format("UICreatRole{}CardClick", starter_card));
  hands_.Type(1, "青衣客");
  hands_.Tap("CreatRoleClick");
  hands_.Tap("UISignInGetClick");
}

const std::set<std::string>& Moves::Sent() {
  TakeSent();
  return sent_;
}

playtest::Json Moves::TakeSent() {
  playtest::Json calls = game_.Driver().GetRecorder().TakeSent();
  // The names are kept before the calls are handed out, so a caller may drop the result and Sent
  // still knows them.
  for (const playtest::Json& call : calls) sent_.insert(call.front().get<std::string>());
  return calls;
}

// Finding the way.

void Moves::GoHome() {
  while (!CanTap("UIItemMenuFunctionTaskClick")) {
    // Each wait ends after one page is closed or home is reached. The outer loop repeats it for
    // pages that lie on top of each other.
    hands_.WaitUntil("a way back", [this] {
      return CanTap("UIItemMenuFunctionTaskClick") ||
             std::ranges::any_of(kWaysBack,
                                 [this](const char* close) { return hands_.TapIfPossible(close); });
    });
  }
}

void Moves::Open(std::string_view layout, std::string_view menu_button) {
  // An open page is left as it stands, with the tab and hero that the last move chose.
  if (IsOpen(layout)) return;
  GoHome();
  hands_.Tap(menu_button);
}

// Copy N can be entered from map N only.
void Moves::OpenStages(int copy) {
  if (game::SysGetCurrentSceneID() != copy) {
    Open("ccbbag/UIMap", "UIItemMenuFunctionWorldClick");
    hands_.Tap(fmt::format("UIMapMapClick{}", copy));
    hands_.Tap("UIMapEntryClick");
  }
  // The right map is reached by now, so stages that are still open are taken for this copy's.
  if (IsOpen(kStages)) return;
  Open("ccbbattle/UICopy", "UIItemMenuActivePathClick");
  hands_.Tap(fmt::format("UICopy{}Click", copy));
}

void Moves::OpenBagTab(std::string_view tab) {
  Open("ccbbag/UIBag", "UIItemMenuSystemHeroClick");
  // The button is used without a check, so the bag must be open before this line.
  if (!Game::Node(fmt::format("UIBag{}Btn", tab)).As<engine::Button>()->Selected()) {
    hands_.Tap(fmt::format("UIBag{}Click", tab));
  }
}

void Moves::ChooseHero(std::string_view strip, const UnitId& hero) {
  // A hero who is already shown needs no touch, and the strip is left where it is.
  if (game::mUIBagCurShowHeroID != hero) hands_.Touch(hands_.ScrollTo(strip, StripIndex(hero)).Centre());
}

// One list cell is a page of slots, filled row by row from the top. Index 17 with 4 rows is on
// page 17 / 16 = 1, in row 17 / 4 % 4 = 0 and column 1. On a page 400 wide and high the pitch is
// 100, so the touch lands 150 from the left and 350 from the bottom.
void Moves::TouchSlot(std::string_view list, int index, int rows) {
  const engine::Rect page = hands_.ScrollTo(list, index / (rows * kListColumns));
  const float pitch = page.width / kListColumns;
  const auto middle = [pitch](int count) { return (static_cast<float>(count) + 0.5F) * pitch; };
  const int row = index / kListColumns % rows;
  hands_.Touch({page.x + middle(index % kListColumns), page.y + page.height - middle(row)});
}

void Moves::TouchGoods(const UnitId& item) {
  // Locations count from 101, so location 118 is index 17.
  TouchSlot("UIItemBag1ShowLayer", game::gBagGoods.at(item).gLocation - kFirstBagSlot, kGridRows);
}

void Moves::OpenWorn(const UnitId& item) {
  OpenBagTab("Bag");
  // Only a worn item has an owner; for any other, `value()` throws.
  ChooseHero(kEquipmentStrip, game::gBagEquip.at(item).owner.value());
  // The buttons count from 1: a hat is at index 2 and so has button 3.
  const int slot = IndexIn(kWornSlots, game::SysGetItemStaticByEquipID(item)->Sort) + 1;
  hands_.Tap(fmt::format("UIItemRoleattributeWeapon{}Click", slot));
}

void Moves::Confirm() { hands_.Tap("UIGameTipConfirmClick"); }

// Tasks.

void Moves::AcceptTask() {
  Open("ccbtask/UITask", "UIItemMenuFunctionTaskClick");
  hands_.Tap("UITaskTakeinTaskClick");
}

void Moves::HandIn() {
  Open("ccbtask/UITask", "UIItemMenuFunctionTaskClick");
  hands_.Tap("UITaskAwardClick");
}

void Moves::WalkToGoal(const game::TaskEntry& talk) {
  GoHome();
  hands_.Tap("UITaskPromptClick", talk.TaskID);
  // The walk is over once the task is listed as finished but not handed in, which is what HandIn
  // needs.
  hands_.WaitUntil(talk.task.Name, [&] { return game::GetFinishNotCommitTaskList().contains(talk.TaskID); });
}

// The campaign.

Fight Moves::Attack(const game::StageRow& stage, bool watch) {
  OpenStages(stage.Copy);
  // SweepThrice ends without closing this panel, so the next move on the stages does it.
  if (IsOpen(kSweeping)) hands_.Tap("UIMopupCloseClick");
  // Drops what was sent before the fight, so that CountBlows sees this fight alone.
  TakeSent();
  hands_.Tap("UIStageItemClick", stage.ID);
  hands_.WaitUntil("the battle", [] { return IsOpen("ccbbattle/UIBattle"); });
  const auto won = [] { return IsOpen("ccbbattle/UIBattleWin"); };
  if (!watch) hands_.Tap("UIBattleSkipClick");
  hands_.WaitUntil("the result", [&] { return won() || IsOpen("ccbbattle/UIBattlelose"); });

  // The result is read while its page is open, because the tap that closes it depends on who won.
  Fight fight{.stage = stage.ID, .won = won()};
  if (watch) CountBlows(TakeSent(), fight);
  hands_.Tap(fight.won ? "UIBattleWinFinishClick" : "UIBattleLoseFinishClick");
  return fight;
}

void Moves::SweepThrice(const game::StageRow& stage) {
  OpenStages(stage.Copy);
  if (IsOpen(kSweeping)) hands_.Tap("UIMopupCloseClick");
  hands_.Tap("UIStageItemSweepClick", stage.ID);
  hands_.Tap("UIMopupClick");
}

void Moves::WaitForStamina(int wanted) {
  while (game::SysGetMySelfVit() < wanted) {
    const auto before = game::SysGetMySelfVit();
    hands_.StayAway(kStaminaBreak);
    // The value may lag behind the time skipped, so each break waits for a real rise. If none
    // comes, WaitUntil throws instead of looping for ever.
    hands_.WaitUntil("stamina", [before] { return game::SysGetMySelfVit() > before; });
  }
}

// The store.

void Moves::Draw(Egg egg, Draws draws) {
  Open("ccbbag/UIHeroEgg", "UIItemMenuActiveHeroEggClick");
  // Ten draws of the gold egg give `UIHeroEgg10Buy3Click`, a single one `UIHeroEggBuy3Click`.
  hands_.Tap(fmt::format("UIHeroEgg{}Buy{}Click", draws == Draws::kTen ? "10" : "", static_cast<int>(egg)));
  hands_.Tap("UIHeroEggAwardCloseClick");
}

void Moves::Buy(const game::ShopRow& goods) {
  Open("ccbShop/UIShop", "UIItemMenuActiveShopClick");
  hands_.Tap(kShopTabs.at(goods.Type - 1));
  const auto shelf = game::SysGetShopRowsByTypeAndSort(goods.Type, kOnSale);
  // The button's number is the row's position among the goods on sale, from 1, and not its ID: the
  // third row has button 3.
  hands_.Tap(fmt::format("UIAccountGoods{}Click", IndexIn(shelf, goods.ID, &game::ShopRow::ID) + 1));
  hands_.Tap("UIItemShopbuyClick");
}

// The formation.

void Moves::Place(const UnitId& hero, int place) {
  // Goes home even if the formation is open, so that the strip is built anew in the order
  // StripIndex assumes.
  GoHome();
  hands_.Tap("UIItemMenuSystemFormationClick");
  const engine::Rect portrait = hands_.ScrollTo("UIFormationHeadIconLayer", StripIndex(hero));
  hands_.Drag(portrait.Centre(),
              Game::Node(fmt::format("UIFormationRole{}Layer", place))->ScreenBox().Centre());
}

// The bag.

void Moves::Use(const UnitId& item) {
  OpenBagTab("Bag");
  TouchGoods(item);
  hands_.Tap("UIItemHeroEggUseClick");
}

void Moves::Wear(const UnitId& hero, const UnitId& item) {
  OpenBagTab("Bag");
  // The hero is chosen before the item, since the button that puts it on names neither.
  ChooseHero(kEquipmentStrip, hero);
  TouchGoods(item);
  hands_.Tap("UIItemEquipUpClick");
}

void Moves::TakeOff(const UnitId& item) {
  OpenWorn(item);
  hands_.Tap("UIItemEquipDownClick");
}

void Moves::Strengthen(const UnitId& worn) {
  OpenWorn(worn);
  hands_.Tap("UIItemEquipmentStrengthenClick");
  Confirm();
  hands_.Tap("UIItemEquipmentCloseClick");
}

void Moves::Cultivate(const UnitId& hero) {
  OpenBagTab("Foster");
  ChooseHero("UIItemCultivateHeroLayer", hero);
  hands_.Tap("UIItemCultivateGoldCultureClick");
  Confirm();
  // The roll is either saved or given up, so none is left pending on the page.
  hands_.Tap(RollIsAGain() ? "UIItemCultivateSaveClick" : "UIItemCultivateGiveupClick");
}

void Moves::InlayGem(const UnitId& equipment, const UnitId& gem, int socket) {
  OpenBagTab("Inlay");
  // Both positions come from UnitsOfType, worn pieces included. With 2 rows a page holds 8 slots,
  // so index 9 is on page 1, row 0, column 1.
  TouchSlot("UIInlayEquipLayer", IndexIn(UnitsOfType(gItemType::EQUIP), equipment), kInlayRows);
  TouchSlot("UIInlayDiamondLayer", IndexIn(UnitsOfType(gItemType::DIAMOND), gem), kInlayRows);
  hands_.Tap("UIItemEquipInsetClick");
  hands_.Tap(fmt::format("UIItemIayDiamond{}Click", socket));
  Confirm();
}

void Moves::InlaySoul(const UnitId& hero, const UnitId& soul, int socket) {
  OpenBagTab("Muhon");
  ChooseHero("UIItemMuhonHeroLayer", hero);
  // Five rows make pages of 20 slots here.
  TouchSlot("UIItemBagMohunGridLayer", IndexIn(UnitsOfType(gItemType::MOHUN), soul), kSoulRows);
  hands_.Tap("UIItemEquipInsetClick");
  hands_.Tap(fmt::format("UIItemMuhonDiamond{}Click", socket));
  Confirm();
}

}  // namespace playthrough
