/*
 * Finds who lies under a touch and passes its start, moves and end on to them. Collect lists
 * listeners and controls from the top down, and Began offers them the touch in order of priority
 * until one swallows it. Those who took it stay in followers_ for Moved and Ended. Once a control
 * claims a move, the other controls are cancelled, while listeners go on hearing the touch.
 */
#include "engine/touch_router.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "engine/scroll_view.h"
#include "engine/stage.h"

namespace engine {
namespace {

// A node does not enclose itself, as the walk starts at its parent.
bool Encloses(const Handle<Node>& outer, const Handle<Node>& inner) {
  for (Handle<Node> node = inner->Parent(); node; node = node->Parent()) {
    if (node == outer) return true;
  }
  return false;
}

void Tell(const std::function<void(Vec2)>& callback, Vec2 point) {
  if (callback) Stage::Current().Dispatch([&] { callback(point); });
}

}  // namespace

TouchRouter::Hits TouchRouter::HitTest(const Ref<Node>& scene, Vec2 point) {
  Hits hits;
  if (scene) Collect(scene, point, hits);
  return hits;
}

void TouchRouter::Collect(const Ref<Node>& node, Vec2 point, Hits& hits) {
  if (!node->Visible()) return;
  // What a scroll view holds cannot be hit outside its bounds. For other nodes the children are
  // searched even where the point misses the parent.
  const bool clipped_away =
      dynamic_cast<ScrollView*>(node.get()) != nullptr && !node->ContainsScreenPoint(point);
  if (!clipped_away) {
    // Later children lie on top, so they come first, and all of them before their parent.
    for (const auto& child : std::views::reverse(node->children_)) {
      Collect(child, point, hits);
      // Ends the walk at each level on the way up, so neither lower siblings nor ancestors are
      // listed.
      if (hits.blocker) return;
    }
  }

  // Listed wherever the point is, since Offer asks the listener itself. A control with a listener
  // is listed twice, the listener first.
  if (node->listener_) hits.receivers.push_back({node, node->listener_});
  if (const auto* control = dynamic_cast<Control*>(node.get())) {
    if (control->TakesTouches() && node->ContainsScreenPoint(point)) {
      hits.receivers.push_back({node, nullptr});
    }
  } else if (const auto* layer = dynamic_cast<Layer*>(node.get())) {
    // Set after the children were collected, so a blocking layer still lets its own contents hear
    // the touch.
    if (layer->Blocking() && node->ContainsScreenPoint(point)) hits.blocker = node;
  }
}

Handle<Node> TouchRouter::Target(const Ref<Node>& scene, Vec2 point) {
  const Hits hits = HitTest(scene, point);
  const auto control = std::ranges::find_if(hits.receivers, &Receiver::AsControl);
  return control != hits.receivers.end() ? control->node : hits.blocker;
}

bool TouchRouter::Blocked(const Ref<Node>& scene, Vec2 point) {
  return static_cast<bool>(HitTest(scene, point).blocker);
}

void TouchRouter::Wheel(const Ref<Node>& scene, Vec2 point, float notches) {
  // The topmost scroll view takes the wheel, even with a button above it.
  for (const Receiver& receiver : HitTest(scene, point).receivers) {
    if (auto* view = dynamic_cast<ScrollView*>(receiver.AsControl())) return view->Wheel(notches);
  }
}

void TouchRouter::Began(const Ref<Node>& scene, Vec2 point) {
  // The end of the last touch can be lost, as when the window loses the pointer.
  Claim(nullptr);
  // The claim has cancelled and removed the controls, so only listeners hear this end and it
  // cannot count as a tap.
  Ended(last_point_);
  last_point_ = point;

  std::vector<Receiver> receivers = HitTest(scene, point).receivers;
  // Lower numbers go first and equal ones stay topmost first. Controls count as 0, so a listener
  // at -1 comes before all of them and one at 1 after.
  std::ranges::stable_sort(receivers, {}, &Receiver::Priority);
  const auto swallower =
      std::ranges::find_if(receivers, [&](const Receiver& receiver) { return Offer(receiver, point); });
  // The views around a control join in only if a control took the touch, not a listener.
  if (swallower == receivers.end() || swallower->listener) return;

  // The scroll views around a control may still turn its touch into a drag, but not into a tap of their own.
  for (auto outer = swallower + 1; outer != receivers.end() && swallower->InScene(); ++outer) {
    if (dynamic_cast<ScrollView*>(outer->AsControl()) == nullptr || !Encloses(outer->node, swallower->node)) {
      continue;
    }
    // The view hears the start so that it can follow a drag. Its press is cancelled at once so
    // that it will not tap.
    BeginControl(*outer, point);
    outer->AsControl()->CancelPress();
  }
}

// Returns whether the receiver swallows the touch.
bool TouchRouter::Offer(const Receiver& receiver, Vec2 point) {
  // Asked anew at each offer, as an earlier receiver may have removed or hidden this node.
  if (!receiver.node || !receiver.node->Showing()) return false;
  if (!receiver.listener) {
    BeginControl(receiver, point);
    return true;
  }
  const TouchListener& listener = *receiver.listener;
  bool follows = false;
  Stage::Current().Dispatch(
      [&] { follows = listener.began ? listener.began(point) : receiver.node->ContainsScreenPoint(point); });
  if (follows) followers_.push_back(receiver);
  // A listener that turns the touch down lets it pass, even if it is set to swallow.
  return follows && listener.swallow;
}

void TouchRouter::BeginControl(const Receiver& receiver, Vec2 point) {
  // Listed first, so that CancelPresses or ClaimTouch reaches the control even when called from
  // within TouchBegan.
  followers_.push_back(receiver);
  Stage::Current().Dispatch([&] { receiver.AsControl()->TouchBegan(point); });
}

void TouchRouter::Moved(Vec2 point) {
  last_point_ = point;
  bool claimed = false;
  // Walks a copy, because Claim erases from followers_ during the loop.
  for (const Receiver& follower : std::vector(followers_)) {
    if (!follower.InScene()) continue;
    if (follower.listener) {
      Tell(follower.listener->moved, point);
    } else if (!claimed && follower.AsControl()->TouchMoved(point)) {
      // After a claim, the remaining controls are not asked about this move, but listeners still
      // hear it.
      claimed = true;
      Claim(follower.AsControl());
    }
  }
}

void TouchRouter::Ended(Vec2 point) {
  // They stay listed meanwhile, so that a listener can still cancel the presses.
  for (const Receiver& follower : std::vector(followers_)) {
    if (!follower.InScene()) continue;
    if (follower.listener) {
      Tell(follower.listener->ended, point);
    } else {
      Stage::Current().Dispatch([&] { follower.AsControl()->TouchEnded(point); });
    }
  }
  followers_.clear();
}

void TouchRouter::CancelPresses() {
  for (const Receiver& follower : followers_) {
    if (Control* control = follower.AsControl()) control->CancelPress();
  }
}

void TouchRouter::Claim(const Control* winner) {
  // With a null winner every control goes. Listeners stay, as AsControl is null for them.
  std::erase_if(followers_, [winner](const Receiver& follower) {
    Control* control = follower.AsControl();
    if (control == nullptr || control == winner) return false;
    control->CancelTouch();
    return true;
  });
}

}  // namespace engine
