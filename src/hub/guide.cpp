// The new-player guide: one picture for each step, offered once or asked for as a help page.
#include "hub/guide.h"

#include <algorithm>
#include <set>

#include "core/globals.h"
#include "core/screen.h"
#include "core/seat.h"
#include "core/text.h"
#include "hub/modules.h"
#include "hub/task_screen.h"
#include "native/calls.h"
#include "native/entry_points.h"

namespace game {
namespace {

Screen overlay{"ccbnewer/NewerMain", "UINewplayer"};

struct State {
  // The steps offered to each role in this run, closed or not.
  Kept<std::set<PlayerGuideKey>> PlayerGuideOverList;
  PlayerGuideKey curShowGuideIndex{};
} state;

bool isIdOnString(int number, std::string_view text) {
  return std::ranges::any_of(
      split(text, ","), [number](std::string_view field) { return native::ReadNumber(field) == number; });
}

void NewplayerHide() { overlay.Hide(); }

void ContinueWith(PlayerGuideKey step) {
  if (IsPlayerGuideOver(step)) return NewplayerHide();
  PlayerGuideShowOnce(step);
}

void NewplayerCloseClick() {
  native::CSysNetPlayerGuide(static_cast<int>(state.curShowGuideIndex));
  switch (state.curShowGuideIndex) {
    case PlayerGuideKey::MainPage:
      return ContinueWith(PlayerGuideKey::TaskTip);
    case PlayerGuideKey::TaskTip:
      SysTaskShow(mTaskIndex::NOT_RECEIVE);
      return ContinueWith(PlayerGuideKey::ReceiveTask);
    case PlayerGuideKey::FinishTask:
      return ContinueWith(PlayerGuideKey::FunctionBtn);
    case PlayerGuideKey::FirstDie:
      // The bag returns to the main page, under which the stages would linger.
      UISysCopyStageHide();
      SysBagShow();
      NewplayerHide();
      return PlayerGuideShowOnce(PlayerGuideKey::OpenBag);
    default:
      return NewplayerHide();
  }
}

// A report that failed is not repeated: the step is offered again in the next run.
void PlayerGuideCallback() {}

}  // namespace

void InitGuide() {
  state = {};
  overlay.Bind({{"NewplayerCloseClick", NewplayerCloseClick}});
  native::Offer("PlayerGuideCallback", PlayerGuideCallback);
}

bool IsPlayerGuideOver(PlayerGuideKey step) {
  return state.PlayerGuideOverList->contains(step) ||
         isIdOnString(static_cast<int>(step), native::CSysGetPlayerGuideID());
}

void PlayerGuideShow(PlayerGuideKey step) {
  if (!overlay.Show()) PlayerGuideToFront();
  overlay.Emptied("UIPlayerGuideNode")
      ->Add<Sprite>(Numbered("PlayerGuide/newerguide{}.png", static_cast<int>(step)));
  state.curShowGuideIndex = step;
}

void PlayerGuideShowOnce(PlayerGuideKey step) {
  if (IsPlayerGuideOver(step)) return;
  PlayerGuideShow(step);
  state.PlayerGuideOverList->insert(step);
}

void PlayerGuideToFront() {
  if (overlay.Shown()) g_GameLayer->AddChild(overlay.Root()->shared_from_this());
}

}  // namespace game
