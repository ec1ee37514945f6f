/*
 * Provides the jump, the round stage icon and the stamina label of the campaign's screens.
 */
#include "battle/campaign_widgets.h"

#include <fmt/format.h>

#include "core/bridge.h"
#include "core/widgets.h"
#include "engine/action.h"

namespace game {
namespace {

constexpr float kJumpSeconds = 2;
constexpr float kJumpHeight = 30;
constexpr int kJumpCount = 2;
constexpr float kStaminaPollSeconds = 0.25F;

}  // namespace

void RunJumpAction(Node& node) {
  // One cycle makes two hops of height 30 in 2 seconds. The displacement is empty, so the node
  // does not drift however often it repeats.
  node.RunAction(engine::RepeatForever(engine::JumpBy(kJumpSeconds, {}, kJumpHeight, kJumpCount)));
}

void AddStageIcon(Node& parent, const StageRow& stage) {
  parent.AddChild(createRoundIcon(IconName(stage.Icon), "mengban2.png"));
}

void FollowStamina(const Handle<Label>& label) {
  const auto write = [label] {
    label->SetText(fmt::format("{}/{}", SysGetMySelfVit(), SysGetMySelfMaxVit()));
  };
  // Fills the label at once, as the first repeat comes only after a quarter of a second.
  write();
  label->RunAction(
      engine::RepeatForever(engine::Sequence({engine::Delay(kStaminaPollSeconds), engine::Call(write)})));
}

}  // namespace game
