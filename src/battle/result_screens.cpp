/*
 * Shows the outcome of a battle. The win screen takes diamonds, gold and at most one item from the
 * award map, and the lose screen shows the summed fight value of the enemy's heroes. Finishing
 * either one goes through the same path: the result is hidden, then the battle screen, and then
 * the stage screen is refreshed.
 */
#include "battle/result_screens.h"

#include "battle/battle_screen.h"
#include "battle/modules.h"
#include "battle/stage_screen.h"
#include "core/power.h"
#include "core/static_tables.h"
#include "core/text.h"
#include "core/widgets.h"
#include "engine/scroll_view.h"

namespace game {
namespace {

constexpr float kAwardCentringShift = 30;

Screen win{"ccbbattle/UIBattleWin", "UIBattleWinLayer"};
Screen lose{"ccbbattle/UIBattlelose", "UIBattleLoseLayer"};

void FillAwardCell(Node& cell, const ItemRow& item) {
  const View view = View::Load("ccbitem/UIBattleAward", cell);
  view.Node<Sprite>("AwardFrame")->SetImage(gQuality(item.Quality));
  view.Node("AwardIcon")->AddChild(CreateSpriteIcon(IconName(item.Lookface)));
  view.SetText("AwardName", item.Name);
}

// A battle drops one item at most.
void ShowAwardList(const std::optional<ItemRow>& item) {
  const auto holder = win.Node("UIBattleWinAwardEggLayer");
  const engine::Size size = holder->ContentSize();
  // The shift is added to the present position, so a second run on the same nodes would move the
  // holder again. For a holder 200 wide it is 70 with an item and 100 without.
  holder->SetPosition(holder->Position() + Vec2{size.width / 2 - (item ? kAwardCentringShift : 0), 0});

  engine::TableSource source;
  source.cell_size = gItemIconSize;
  // A count of 0 keeps the build function from reading an absent item.
  source.count = [count = item ? 1 : 0] { return count; };
  source.build = [item](Node& cell, int) { FillAwardCell(cell, *item); };
  holder->Add<engine::TableView>(size, engine::Direction::kHorizontal, std::move(source));
  win.SetVisible("NoItem", !item);
}

void RefreshUIBattleWin(const AwardMap& awards) {
  std::optional<ItemRow> item;
  for (const auto& [kind, value] : awards) {
    if (kind == AwardKind::kDiamonds) win.SetText("UIBattleWinAwardGemTTF", "+" + NumberText(value));
    if (kind == AwardKind::kGold) win.SetText("UIBattleWinAwardGoldTTF", "+" + NumberText(value));
    // For an item the value is its ID in the item table, not an amount. If no row is found, the
    // item stays absent and NoItem is shown.
    if (kind == AwardKind::kItem) item = First(SysGetItemStatic(kItem.ID, static_cast<int>(value)));
  }
  ShowAwardList(item);
}

void UISysRefreshFight(const std::vector<int>& hero_ids) {
  double total = 0;
  for (const int id : hero_ids) total += SysGetFightByStaticID(id);
  lose.SetNumber("UIBattlecombattipsTTF", total);
}

void Finish(Screen& result) {
  result.Hide();
  UISysBattleHide();
  RefreshCopyStageData();
}

}  // namespace

void InitResultScreens() {
  win.Bind({{"UIBattleWinFinishClick", [] { Finish(win); }}, {"UIBattleWinReplayClick", [] {}}});
  lose.Bind({{"UIBattleLoseFinishClick", [] { Finish(lose); }}, {"UIBattleLoseReplayClick", [] {}}});
}

void UISysBattleWinShow(const std::optional<AwardMap>& awards) {
  // Show stands first in the condition, so the screen comes up even without awards.
  if (win.Show() && awards) RefreshUIBattleWin(*awards);
}

void UISysBattleLoseShow(const std::vector<int>& enemy_hero_ids) {
  lose.Show();
  UISysRefreshFight(enemy_hero_ids);
}

}  // namespace game
