// The capture screen, where captive heroes are won over level by level. All progress lies in the bag: a proof
// item marks the level, and power items fill its bar.
#include "store/capture.h"

#include <fmt/format.h>

#include "core/bridge.h"
#include "core/confirm_box.h"
#include "core/features.h"
#include "core/overlays.h"
#include "core/power.h"
#include "core/seat.h"
#include "core/static_tables.h"
#include "core/status.h"
#include "core/table.h"
#include "core/widgets.h"
#include "engine/skeleton.h"
#include "native/entry_points.h"
#include "store/capture_boxes.h"
#include "store/modules.h"

namespace game {
namespace {

constexpr int friendBossItemID = 10001;
constexpr int kProgressTag = 1;
constexpr int kLastLevelPicture = 10;
constexpr float kPortraitScale = 1.65F;
constexpr int kCoverZ = 101;  // above a framed icon

Screen mUICaptureBossLayer{"ccbShop/UIBoss", "UIBossLayer"};
// The boss list and the strip are filled by SysCaptureBossInit at each opening. The level and the
// prizes are copies that a refresh derives again from the bag and the tables.
struct State {
  std::vector<int> mUIAllBossIDS;
  Kept<int> mCurShowBossIndex;  // survives closing
  int mUIBossCurLevel = 0;
  std::vector<int> prizes;  // the item of each level, from the first
  Handle<engine::TableView> strip;
} state;

// Each boss once, in the order of its first row: types 3, 3, 5, 3 give 3, 5.
std::vector<int> AllBosses() {
  std::vector<int> bosses;
  for (const FlipHeroRow& row : SysGetFlipHeroAllRows()) {
    if (std::ranges::find(bosses, row.ItemType) == bosses.end()) bosses.push_back(row.ItemType);
  }
  return bosses;
}

// 0, which has no rows, when there is no boss at all.
int ShownBoss() {
  // The index is kept while the list is built anew, so it is checked against the present length.
  return *state.mCurShowBossIndex < std::ssize(state.mUIAllBossIDS)
             ? state.mUIAllBossIDS[*state.mCurShowBossIndex]
             : 0;
}

// Asks the bag at every call, so it follows a change without a refresh. The last row in table
// order whose proof is held decides: with proofs for rows of level 1 and then 2 it gives 2, and
// with none 0.
int LevelReached() {
  int level = 0;
  for (const FlipHeroRow& row : SysGetCatapultRow(kCatapult.ItemType, ShownBoss())) {
    if (isItemExistOnBag(row.ProofItem)) level = row.Level;
  }
  return level;
}

// Empty when the table has no such row, as for boss 0; callers must check.
std::optional<FlipHeroRow> RowAt(int level) {
  return First(SysGetFlipHeroRowsByItemTypeAndLevel(ShownBoss(), level));
}

// Asks the server to combine the power items by the formula of the level reached. Without a row
// for that level nothing is sent and no loading cover appears.
void UIBossAutoFormula() {
  if (const auto row = RowAt(LevelReached())) {
    SysNetSyntheticItem(row->PowerFormula);
    NetLoadingShow();
  }
}

// Levels past the last picture share it: 12 shows picture 10.
std::string LevelBgIcon(int level) {
  return Numbered("ResIcon/boss_level_icon/boss_level_{}.png", std::clamp(level, 0, kLastLevelPicture));
}

void RefreshBar() {
  // Stored for BuildPrize, which compares every prize with it, so this must run before the strip
  // is reloaded.
  const int level = state.mUIBossCurLevel = LevelReached();
  mUICaptureBossLayer.SetEnabled("UIBossOPerateBtn3", level != 0);
  // Before the first level is won, the bar shows the figures of level 1. The level picture below
  // still uses 0.
  const auto row = RowAt(level != 0 ? level : 1);
  if (!row) return;

  const std::int64_t count = SysGetItemNum(row->PowerItem);
  const int maximum = row->CatapultPower;
  // In percent: 30 items of 120 give 25. A maximum of 0 would divide by zero, so it shows an empty
  // bar, and the check for a full one below leaves it out as well.
  ReplaceBar(*mUICaptureBossLayer.Node<Sprite>("UIBossProgressImg"), kProgressTag,
             maximum > 0 ? 100 * static_cast<float>(count) / static_cast<float>(maximum) : 0);
  mUICaptureBossLayer.Emptied("UIBossLevelBgNode")->Add<Sprite>(LevelBgIcon(level));
  mUICaptureBossLayer.SetNumber("UIBossNumTTF", maximum);
  mUICaptureBossLayer.SetText("UIBossCurNumTTF", fmt::format("{}/{}", count, maximum));
  // A full bar starts the combining by itself, on any refresh that finds enough items in the bag.
  if (maximum > 0 && count >= maximum) {
    SysBossItem2Show();
    UIBossAutoFormula();
  }
}

void RefreshDetails() {
  // Both nodes are emptied before the boss is looked up, so that an unknown one does not leave the
  // last portrait and figure standing.
  const auto portrait = mUICaptureBossLayer.Emptied("UIBossHeroImg");
  const auto figure = mUICaptureBossLayer.Emptied("Captive");
  const auto boss = SysGetItemInfo(ShownBoss());
  mUICaptureBossLayer.SetText("UIBossHeroNameTTF", boss ? boss->Name : "");
  mUICaptureBossLayer.SetNumber("UIBossHeroFightingTTF", SysGetFightByStaticID(ShownBoss()));
  mUICaptureBossLayer.SetText("UIBossHeroDescribeTTF1", boss ? boss->Describe : "");
  if (!boss) return;
  AddFramedIcon(*portrait, boss->Lookface, boss->Quality, portrait->ContentSize().Centre())
      .SetScale(kPortraitScale);
  // Not every boss need have an animated figure; without one only the framed portrait shows.
  if (engine::Skeleton::Exists(boss->Lookface)) figure->Add<engine::Skeleton>(boss->Lookface)->Play("stand");
}

void RefreshStrip() {
  std::map<int, int> by_level;
  for (const FlipHeroRow& row : SysGetCatapultRow(kCatapult.ItemType, ShownBoss())) {
    by_level[row.Level] = row.CatapultItem;
  }
  state.prizes.clear();
  // Stops at the first gap, since BuildPrize and OnPrizeTap take index + 1 as the level. Rows for
  // levels 1, 2 and 4 give two prizes; keeping the third would pass it off as level 3.
  for (int level = 1; by_level.contains(level); ++level) state.prizes.push_back(by_level[level]);
  state.strip->Reload();
}

void BuildPrize(Node& cell, int index) {
  const int level = index + 1;
  const FramedIcon prize = CreateItemAndQualitySprite(state.prizes.at(index), {}, cell);
  const Vec2 centre = prize.frame->ContentSize().Centre();
  prize.frame->SetAnchor({0, 0});
  prize.icon->SetPosition(centre);
  // At level 2 the first prize is plain, the second has the ribbon, and those from the third on
  // are covered.
  if (state.mUIBossCurLevel < level) {
    cell.AddChild(CreateSpriteIcon("mengban70.png"), kCoverZ)->SetPosition(centre);
  } else if (state.mUIBossCurLevel == level) {
    cell.AddChild(engine::Layout::Load("ccbShop/claim_ribbon"), kCoverZ);
  }
}

// The flag is true only for the prize of the level reached now, read afresh from the bag and not
// from the level stored at the last refresh.
void OnPrizeTap(Node& /*cell*/, int index, Vec2 /*point*/) {
  UISysBossAwardShow(state.prizes.at(index), LevelReached() == index + 1);
}

void TurnPage(int step, std::string_view at_the_end) {
  const int index = *state.mCurShowBossIndex + step;
  // Checked before the index is stored, so it stays in range: with three bosses, a step on from
  // index 2 gives 3 and only the message. With no bosses every step ends here.
  if (index < 0 || index >= std::ssize(state.mUIAllBossIDS)) {
    ToastShow(at_the_end);
    return;
  }
  *state.mCurShowBossIndex = index;
  SysUIBossRefresh();
}

// Both paid attempts come here and differ only in `kind`. Having no row for the level reached is
// taken as lacking the item to start with.
void Attempt(catapultType kind) {
  if (const auto row = RowAt(LevelReached())) {
    SysBossShowStartTip(kind, *row);
  } else {
    SysBossShowLackItemTip(ShownBoss());
  }
}

// The item is checked first, so its absence is what the player hears of. With the item but no row
// for the level, the tap does nothing.
void UIBossOPerateClick3() {
  if (!isItemExistOnBag(friendBossItemID)) {
    ToastShow("缺少好友弹所需道具：" + ItemOrBlank(friendBossItemID).Name);
  } else if (const auto row = RowAt(LevelReached())) {
    UISysFriendCaptureBossTipShow(row->ID);
  }
}

// Only success is announced here.
void InviteFriendBossCallBack(int status) {
  if (Succeeded(status)) ToastShow("邀请成功");
}

void SysCaptureBossInit() {
  state.mUIAllBossIDS = AllBosses();
  state.prizes.clear();
  mUICaptureBossLayer.SetVisible("NoCaptives", state.mUIAllBossIDS.empty());
  // The table starts with no cells. It reads `state.prizes` through these callbacks, so
  // RefreshStrip must fill the list before it reloads.
  state.strip = AddTable(*mUICaptureBossLayer.Node("UIBossHeroLayer"), engine::Direction::kHorizontal,
                         {.cell_size = gItemIconSize,
                          .count = [] { return static_cast<int>(state.prizes.size()); },
                          .build = BuildPrize,
                          .tap = OnPrizeTap});
}

void SysCaptureBossShow() {
  if (!mUICaptureBossLayer.Show()) return;
  // The refresh needs the boss list and the strip that this creates, so the order matters.
  SysCaptureBossInit();
  SysUIBossRefresh();
}

void SysCaptureBossHide() { mUICaptureBossLayer.Hide(); }

}  // namespace

// State is reset before any handler is bound. The two offered functions make the screen and the
// invitation's answer reachable by name.
void InitCapture() {
  state = {};
  mUICaptureBossLayer.Bind({{"UIBossNextClick", [] { TurnPage(1, "已经是最后一页！"); }},
                            {"UIBossUpClick", [] { TurnPage(-1, "已经是第一页！"); }},
                            {"UIBossOPerateClick1", [] { Attempt(catapultType::GOLD); }},
                            {"UIBossOPerateClick2", [] { Attempt(catapultType::RMB); }},
                            {"UIBossOPerateClick3", UIBossOPerateClick3},
                            {"UIBossCloseClick", SysCaptureBossHide},
                            {"UIBossMenuhelpClick", [] { PlayerGuideShow(PlayerGuideKey::Boss); }}});
  native::Offer("SysCaptureBossShow", SysCaptureBossShow);
  native::Offer("InviteFriendBossCallBack", InviteFriendBossCallBack);
}

void SysUIBossRefresh() {
  // Callers may refresh at any time; without this check a closed screen would be filled, with a
  // strip that may not have been created.
  if (!mUICaptureBossLayer.Shown()) return;
  RefreshBar();
  RefreshDetails();
  RefreshStrip();
}

// Offers the reward for the level reached by the boss on show, and does nothing when that level
// has no row.
void UIBossAwardFormula() {
  if (const auto row = RowAt(LevelReached())) SysBossShowReceiveTip(*row);
}

}  // namespace game
