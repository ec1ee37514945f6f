// The illustrated story of a new role, with its scripted battle. Nothing in the game opens it at present.
#include <algorithm>
#include <array>
#include <utility>

#include "battle/battle_screen.h"
#include "core/bridge.h"
#include "core/features.h"
#include "core/globals.h"
#include "core/screen.h"
#include "launch/modules.h"
#include "native/entry_points.h"

namespace game {
namespace {

// The values are matched against SysGetHeroModelID in TaleOf.
enum class gCgTpye { XIYOU = 3018, MEINV = 3024, HONGREN = 3030 };  // the role's hero model

using Team = std::array<int, kBattleRows>;  // item ids, by row

struct Tale {
  gCgTpye kind;
  std::string_view layout;
  Team team;
};

constexpr std::array kTales{
    Tale{gCgTpye::XIYOU, "ccbbattle/UIStartXiYou", {101520, 101518, 101519}},
    Tale{gCgTpye::MEINV, "ccbbattle/UIStartMeiNv", {101515, 101517, 101516}},
    Tale{gCgTpye::HONGREN, "ccbbattle/UIStartRead", {101521, 101523, 101522}},
};
constexpr Team kEnemyTeam{101514, 101513, 101512};

// Cg_NextStep adds 1, so the order here is the order of play: pictures 1 to 5, the battle, picture
// 6, the end.
enum class Step { Story1 = 1, Story2, Story3, Story4, Story5, Battle, Story6, Finish };

constexpr int kPictureCount = 6;
constexpr float kStepSeconds = 4;

struct State {
  // Never null: it starts at the first tale, and TaleOf falls back to that one.
  const Tale* gCurrentCGType = kTales.data();
  EntryGameStatus code{};
  Step step{};
  engine::TimerId timer{};
} state;

// The layout given here is provisional; StartCgShow passes the layout of the role's own tale.
Screen story{kTales.front().layout, "UIStartCgLayer"};

void Cg_NextStep();

void Cg_FinishSchedul() { Timers().Cancel(std::exchange(state.timer, {})); }

// The old timer goes first, so a tap that turns the picture gives the next one its full four
// seconds.
void Cg_RestartSchedul() {
  Cg_FinishSchedul();
  state.timer = Timers().After(kStepSeconds, Cg_NextStep);
}

void UISetSaveRoleName(const std::string& role_name) { native::Settings().Set("cg_" + role_name, "true"); }

// Serves both the skip button and the natural end. The game data is loaded with the code that
// StartCgShow stored, and the role's name is then marked in the settings.
void UIStartCgSkipClick() {
  story.Hide();
  LoadGameData(state.code);
  UISetSaveRoleName(SysGetMySelfName());
}

void UIInitCgData(int picture) {
  for (int i = 1; i <= kPictureCount; ++i) story.SetVisible(Numbered("UICgbgStep{}", i), i == picture);
  // The extra background belongs to the last picture only.
  story.SetVisible("UICgBgSprite", picture == kPictureCount);
  story.Node<engine::Layout>("Pictures")->Play(Numbered("Picture{}", picture));
}

// Rows count from 1 and the array from 0: in the first tale, row 1 gets 101520.
void AppendTeam(BattleUnits& units, SoldierType side, const Team& team) {
  for (int row = 1; row <= kBattleRows; ++row) {
    BattleUnit unit{.mType = side, .mPlace = row, .mHeroID = team[row - 1]};
    // Fills the attributes from the hero id, so it must run before the unit is moved into the
    // list.
    EquipAttrCalculate(unit.mAttrible, unit.mHeroID);
    units.push_back(std::move(unit));
  }
}

BattleUnits ParsePlayerMatrixData() {
  BattleUnits units;
  AppendTeam(units, SoldierType::mySoldier, state.gCurrentCGType->team);
  AppendTeam(units, SoldierType::armySoldier, kEnemyTeam);
  return units;
}

void UIBattleFinishCallback() {
  UISysBattleHide();
  Cg_NextStep();
}

void Cg_PlayerStep() {
  if (state.step == Step::Finish) {
    UIStartCgSkipClick();
  } else if (state.step == Step::Battle) {
    // The battle has no time limit here; its end calls Cg_NextStep through UIBattleFinishCallback.
    Cg_FinishSchedul();
    UISysCGBattleShow(ParsePlayerMatrixData(), UIBattleFinishCallback);
  } else {
    // Story6 has the value 7, because the battle takes 6, yet it shows picture 6. For Story1 to
    // Story5 the value is the picture's number.
    UIInitCgData(state.step == Step::Story6 ? kPictureCount : static_cast<int>(state.step));
    Cg_RestartSchedul();
  }
}

void Cg_NextStep() {
  state.step = Step{static_cast<int>(state.step) + 1};
  Cg_PlayerStep();
}

void UICgBgClick() {
  // During the battle a tap must not advance the story, or picture 6 would start while the fight
  // is still on.
  if (state.step != Step::Battle) Cg_NextStep();
}

// A model that has no story of its own gets the first.
const Tale* TaleOf(int model_id) {
  const auto found = std::ranges::find(kTales, gCgTpye{model_id}, &Tale::kind);
  return found == kTales.end() ? kTales.data() : &*found;
}

void StartCgShow(EntryGameStatus code) {
  // A new start may interrupt a running battle. It is hidden before `step` is overwritten, as
  // afterwards nothing would tell that it was up.
  if (story.Shown() && state.step == Step::Battle) UISysBattleHide();
  state.gCurrentCGType = TaleOf(SysGetHeroModelID());
  state.code = code;
  story.Show(state.gCurrentCGType->layout);
  state.step = Step::Story1;
  Cg_PlayerStep();
}

}  // namespace

void InitOpeningStory() {
  state = {};
  story.Bind({{"UIStartCgSkipClick", UIStartCgSkipClick}, {"UICgBgClick", UICgBgClick}});
  // However the screen goes, the timer goes with it, so no step is played on a removed screen.
  story.OnRemoved(Cg_FinishSchedul);
  native::Offer("StartCgShow", StartCgShow);
}

}  // namespace game
