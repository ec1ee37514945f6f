// Sweeping: clearing a passed stage several times over without a fight.
#include "battle/sweep_dialog.h"

#include <fmt/format.h>

#include <deque>
#include <optional>
#include <string>

#include "battle/awards.h"
#include "battle/campaign_widgets.h"
#include "battle/modules.h"
#include "core/bridge.h"
#include "core/features.h"
#include "core/overlays.h"
#include "core/static_tables.h"
#include "core/status.h"
#include "core/text.h"
#include "native/entry_points.h"

namespace game {
namespace {

// The numbers 1 to 4 are part of the names of the selection marks, so their order must match the
// layout.
enum kSweepKey { SweepThree = 1, SweepFive, SweepTen, SweepSurpuls };

// Used for the cost shown, for the check before sending and for the number of runs that the
// stamina allows.
constexpr std::int64_t kStaminaPerRun = 5;
constexpr std::size_t kLogLines = 6;

Screen dialog{"ccbbattle/UIMopup", "UISweepingLayer"};

struct Log {
  std::deque<std::string> lines;
  // Counts on when old lines are dropped: after eight lines the log shows those numbered 3 to 8.
  int written = 0;
};

struct Sweep {
  int stage_id = 0;
  int runs = 0;
};

// What was sent outlives the dialog: an answer that comes after it has closed still reports its kills, and
// the choice may have moved on while the request was out. Once the spinner has given up, another sweep can
// go out before the first is answered; answers come in the order of the requests.
struct State {
  int mCurSweepNumber = 1;
  int mCurSweepCopyID = 0;
  int mCurSweepCopyStageID = 0;
  std::deque<Sweep> in_flight;
  Log log;
} state;

// Sets all four marks, so the earlier choice is cleared along with showing the new one.
void SweepingSetUINumber(kSweepKey chosen) {
  for (const kSweepKey key : {SweepThree, SweepFive, SweepTen, SweepSurpuls}) {
    dialog.SetVisible(Numbered("UIMopupSelectedSprite{}", key), key == chosen);
  }
}

void Choose(kSweepKey key, int runs) {
  state.mCurSweepNumber = runs;
  SweepingSetUINumber(key);
  dialog.SetNumber("SweepCost", static_cast<double>(runs * kStaminaPerRun));
}

void UIMopupThreeClick() { Choose(SweepThree, 3); }
void UIMopupFiveClick() { Choose(SweepFive, 5); }
void UIMopupTenClick() { Choose(SweepTen, 10); }
// The division drops the remainder: a stamina of 23 gives 4 runs, which cost 20.
void UIMopupSurpulsClick() { Choose(SweepSurpuls, static_cast<int>(SysGetMySelfVit() / kStaminaPerRun)); }

void UIMopupClick() {
  // Checked against the stamina at the moment of the click, not at the choice. Ten runs need 50,
  // so 49 ends here with a message and nothing is queued or sent.
  if (state.mCurSweepNumber * kStaminaPerRun > SysGetMySelfVit()) return ToastShow("您的体力不足");
  NetLoadingShow();
  // Queued before the request goes out, so the entry is there for its answer and the queue keeps
  // the order of sending.
  state.in_flight.push_back({state.mCurSweepCopyStageID, state.mCurSweepNumber});
  SysNetSweepBarrier(state.mCurSweepCopyID, state.mCurSweepCopyStageID, state.mCurSweepNumber);
}

void SweepingHide() { dialog.Hide(); }

void SweepingAddRowsString(std::string_view text) {
  // With the dialog closed the line is dropped and takes no number.
  if (!dialog.Shown()) return;
  auto& [lines, written] = state.log;
  lines.push_back(fmt::format("{}.{}\n", ++written, text));
  if (lines.size() > kLogLines) lines.pop_front();
  dialog.SetText("UISweepingContextTTF", fmt::to_string(fmt::join(lines, "")));
  dialog.SetVisible("SweepHint", false);
}

std::string AwardText(AwardKind kind, double value) {
  const std::string number = NumberText(value);
  switch (kind) {
    case AwardKind::kDiamonds:
      return " 平台币:" + number;
    case AwardKind::kGold:
      return " 游戏币:" + number;
    case AwardKind::kItem: {
      // An item's value is its table ID, not an amount. An item that is not found adds nothing to
      // the line.
      const auto item = First(SysGetItemStatic(kItem.ID, static_cast<int>(value)));
      return item ? " 道具:" + item->Name : "";
    }
    case AwardKind::kPrestige:
      return " 声望:" + number;
    case AwardKind::kExperience:
      return " 经验:" + number;
  }
  return "";
}

void UISweepingAwardResult(const AwardMap& awards) {
  std::string line = "恭喜您在扫荡过程中获得";
  for (const auto& [kind, value] : awards) line += AwardText(kind, value);
  SweepingAddRowsString(line);
}

void CopyStageSweepCallBack(int status, const native::Content& answer) {
  std::optional<Sweep> sweep;
  if (!state.in_flight.empty()) {
    sweep = state.in_flight.front();
    // Taken off before the status is looked at, so a failed request uses up its entry too. If
    // sweep A fails and B succeeds, B's answer would otherwise be credited with A's stage and
    // runs.
    state.in_flight.pop_front();
  }
  if (!Succeeded(status)) return;
  if (const auto awards = DecodeAwardMap(answer.Nested("Rewards"))) UISweepingAwardResult(*awards);
  // Kills are reported even when the awards cannot be decoded, but not when the queue was empty.
  if (sweep) LogicTaskMonsterKill(sweep->stage_id, sweep->runs);
}

}  // namespace

void InitSweepDialog() {
  state = {};
  // Clears the log alone, so that requests still under way keep their entries.
  dialog.OnRemoved([] { state.log = {}; });
  dialog.Bind({{"UIMopupThreeClick", UIMopupThreeClick},
               {"UIMopupFiveClick", UIMopupFiveClick},
               {"UIMopupTenClick", UIMopupTenClick},
               {"UIMopupSurpulsClick", UIMopupSurpulsClick},
               {"UIMopupClick", UIMopupClick},
               {"UIMopupCloseClick", SweepingHide},
               {"UISweepingBgClick", [] {}}});
  native::Offer("CopyStageSweepCallBack", CopyStageSweepCallBack);
}

// Answers that come after this can still write their awards to an open dialog, but they report no
// kills.
void ForgetSweeps() { state.in_flight.clear(); }

void SweepingShow(int copy_id, int stage_id) {
  if (dialog.Show()) FollowStamina(dialog.Node<Label>("SweepStamina"));
  // Each call goes back to three runs, even when the dialog was already open.
  UIMopupThreeClick();
  state.mCurSweepCopyID = copy_id;
  state.mCurSweepCopyStageID = stage_id;
  const auto icon = dialog.Emptied("SweepIcon");
  if (const auto stage = First(SysGetCopyStageInfos(kBattle.ID, stage_id))) AddStageIcon(*icon, *stage);
}

}  // namespace game
