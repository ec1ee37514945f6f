/*
 * Shows a battle whose outcome is settled beforehand. The caller stores the result, and the awards
 * if there are any, before it opens the screen; the units are then placed on the grid, a fight
 * that ends with the chosen winner is simulated, and its replay is queued. When the replay ends, a
 * callback shows the win or lose screen or, in the opening story, runs the caller's function. One
 * State is shared by all of this, and removing the screen stops the replay and drops the awards.
 */
#include "battle/battle_screen.h"

#include <utility>

#include "battle/effects.h"
#include "battle/modules.h"
#include "battle/replay.h"
#include "battle/result_screens.h"
#include "battle/simulation.h"
#include "core/bridge.h"
#include "core/globals.h"
#include "core/player_head.h"

namespace game {
namespace {

constexpr double kBattleSpeed1 = 1.5;
constexpr double kBattleSpeed2 = 3;
constexpr int kGroundCount = 5;
constexpr std::string_view kMusic = "battle.mp3";

// The units stay here after the fight is queued, because the lose screen still reads the enemies'
// ids from them. The result starts as failed.
struct State {
  BattleUnits SoldierList;
  CGBeginBattleStatusCode BattleResult = CGBeginBattleStatusCodeFailed;
  double kCurrentBattleSpeed = kBattleSpeed1;
  std::optional<AwardMap> awards;
} state;

Screen battle{"ccbbattle/UIBattle", "UIBattlelayer"};

bool PlayerWins() { return state.BattleResult == CGBeginBattleStatusCodeSuccess; }

// Keeps the stored speed and that of the animations in step; the speed button decides by the
// stored one.
void SetSpeed(double speed) {
  state.kCurrentBattleSpeed = speed;
  SysSetSoldierAnimationSpeed(speed);
}

// Says whether it opened the screen.
bool SysBattleInit() {
  if (!battle.Show()) return false;
  const std::string ground = Numbered("zhandou{}.png", gRandom.Draw(kGroundCount));
  battle.Node<Button>("UIBattleBg")->SetImages({ground, {}, {}});
  EffectTimer::Start();
  return true;
}

// Puts each unit at the home cell of its side and place, and remembers that position in mOrgPos.
// The depth follows from the place. If no soldier could be created, mRander is left as it was and
// the unit still takes part in the fight.
void AddRanderSoldierList(BattleUnits& units, const BattleGrid& grid) {
  const auto field = battle.Node("UIBattleNode");
  for (BattleUnit& unit : units) {
    const BattleStats& stats = unit.mAttrible;
    unit.mOrgPos = grid.Cell(unit.mType, BattleGrid::kHomeColumn, unit.mPlace)->Position();
    const auto soldier = CreateSoldier(unit.mOrgPos.x, unit.mOrgPos.y, static_cast<int>(unit.mType),
                                       stats.TitleName, stats.MaxHp, stats.CurHp, stats.ModelName);
    if (soldier) unit.mRander = field->AddChild(soldier, BattleGrid::SoldierZ(unit.mPlace));
  }
}

void StartBattle(BattleUnits units, std::function<void()> on_result) {
  const BattleGrid grid(battle);
  state.SoldierList = std::move(units);
  AddRanderSoldierList(state.SoldierList, grid);
  // The stored result picks the winner that the simulation is given, so it has to be set before
  // this runs. A result other than success makes the enemy side win.
  const SoldierType winner = PlayerWins() ? SoldierType::mySoldier : SoldierType::armySoldier;
  BattleQueue::StartQueue(SimulateFight(state.SoldierList, winner, gRandom, FindBattleEffect), grid,
                          std::move(on_result));
}

// Ids come in list order, and a hero that appears twice is listed twice.
std::vector<int> GetUnitHeroIDListByType(SoldierType side) {
  std::vector<int> ids;
  for (const BattleUnit& unit : state.SoldierList) {
    if (unit.mType == side) ids.push_back(unit.mHeroID);
  }
  return ids;
}

void ShowResultScreen() {
  if (PlayerWins()) {
    UISysBattleWinShow(state.awards);
  } else {
    UISysBattleLoseShow(GetUnitHeroIDListByType(SoldierType::armySoldier));
  }
}

void ParseHeroListData(const BagList& enemies) {
  // Each such battle begins at 1.5, even if the previous one was left at 3.
  SetSpeed(kBattleSpeed1);
  BattleUnits units;
  ParseSelfHeroList(units);
  ParseEnemyHeroList(units, enemies);
  StartBattle(std::move(units), ShowResultScreen);
}

void UIBattleSpeedClick() {
  // Switches between 1.5 and 3. Comparing doubles for equality works here because the speed is
  // only ever assigned from these two constants.
  SetSpeed(state.kCurrentBattleSpeed == kBattleSpeed1 ? kBattleSpeed2 : kBattleSpeed1);
}

}  // namespace

void InitBattleScreen() {
  state = {};
  battle.Bind({{"UIBattleSpeedClick", UIBattleSpeedClick},
               {"UIBattleSkipClick", BattleQueue::ExecuteSkipQueue},
               {"UIBattleClick", [] {}}});
  // Runs whenever the screen is removed. As the awards are cleared here, they have to be set anew
  // for each battle.
  battle.OnRemoved([] {
    BattleQueue::CleanUp();
    EffectTimer::Finish();
    state.awards.reset();
  });
}

// Read only when the result screen opens, so the awards have to be in place before the replay
// ends.
void LogicSetBattleWinAward(AwardMap awards) { state.awards = std::move(awards); }

void SetBattleResult(CGBeginBattleStatusCode status) { state.BattleResult = status; }

void UISysBattleShow(const BagList& enemies) {
  if (!SysBattleInit()) return;
  FillStillHead(battle);
  ParseHeroListData(enemies);
  SysStopPlayBackgroundMusic();
  if (IsPlayMusic) SysPlayBackgroundMusic(kMusic);
}

void UISysCGBattleShow(BattleUnits units, std::function<void()> on_finish) {
  if (!SysBattleInit()) return;
  battle.SetVisible("UIBattleHead", false);
  // Has to precede StartBattle, which derives the winner from it; this is what makes the player's
  // side lose.
  SetBattleResult(CGBeginBattleStatusCodeFailed);
  StartBattle(std::move(units), std::move(on_finish));
  SysStopPlayBackgroundMusic();
  SysPlayBackgroundMusic(kMusic);
}

void UISysBattleHide() { battle.Hide(); }

}  // namespace game
