/*
 * Keeps the tree of nodes and their transforms, drawing and behaviour. Parents own their children
 * through Refs, and children point back with a plain pointer that Insert and Unlink keep in step.
 * Removal stops the subtree, runs its hooks and hands the node to the stage's graveyard.
 * MarkCovered records what is hidden behind other nodes, which Render and Invalidate then use to
 * skip work.
 */
#include "engine/node.h"

#include <algorithm>
#include <iterator>
#include <ranges>
#include <utility>

#include "engine/canvas.h"
#include "engine/error.h"
#include "engine/running_action.h"
#include "engine/stage.h"
#include "engine/timing.h"

namespace engine {
namespace {

int nodes_alive = 0;

}  // namespace

Node::Node() { ++nodes_alive; }

Node::~Node() {
  // A child may outlive its parent through another Ref, so its back pointer must be cleared.
  for (const Ref<Node>& child : children_) child->parent_ = nullptr;
  --nodes_alive;
}

int Node::Alive() { return nodes_alive; }

std::string_view Node::Type() const { return "node"; }

std::optional<std::string> Node::Text() const { return std::nullopt; }

// The tree

void Node::Adopt(Ref<Node> child, int z_order) {
  if (!child) ThrowAbsentNode();
  // Starting at this node also catches adding a node to itself. A cycle would make the walks up
  // the tree endless.
  for (const Node* ancestor = this; ancestor != nullptr; ancestor = ancestor->parent_) {
    if (ancestor == child.get()) throw Error("a node cannot be added to itself or its descendant");
  }
  // Moving a node uses Unlink without Retire, so its actions and removal hooks survive.
  if (child->parent_ != nullptr) child->Unlink();
  child->z_order_ = z_order;
  child->arrival_ = children_added_++;
  // This must come before Insert, whose Invalidate does nothing for a node outside the scene.
  child->SetInScene(in_scene_);
  Insert(std::move(child));
}

// Children stay sorted by z-order, then by arrival. With z-orders 0, 0, 5 a new child at 0 goes
// third.
void Node::Insert(Ref<Node> child) {
  const auto rank = [](const Ref<Node>& node) { return std::pair(node->z_order_, node->arrival_); };
  child->parent_ = this;
  // The marks from the old place no longer hold. Left set, they would keep Invalidate from asking
  // for a redraw.
  child->covered_ = false;
  child->dimmed_ = false;
  child->Invalidate();
  const auto place = std::ranges::upper_bound(children_, rank(child), {}, rank);
  children_.insert(place, std::move(child));
}

Ref<Node> Node::Unlink() {
  // Needs the parent still in place, because Seen looks up through it. The node must have a parent
  // when this is called.
  Invalidate();
  std::vector<Ref<Node>>& siblings = std::exchange(parent_, nullptr)->children_;
  const auto place = std::ranges::find(siblings, this, &Ref<Node>::get);
  // Taken out before the erase so that the node is not destroyed while its own method runs.
  Ref<Node> self = std::move(*place);
  siblings.erase(place);
  return self;
}

void Node::RemoveFromParent() {
  if (parent_ != nullptr) Retire(Unlink());
}

void Node::RemoveAllChildren() {
  // A hook may drop the last other reference to this node during the loop.
  const Ref<Node> keep_alive = weak_from_this().lock();
  // A copy, because their hooks may add and remove others.
  for (const Ref<Node>& child : std::vector(children_)) {
    // An earlier hook may already have removed this child or moved it elsewhere.
    if (child->parent_ == this) child->RemoveFromParent();
  }
}

// The whole subtree is stopped before any hook runs, so that hooks see a settled scene.
void Node::Retire(Ref<Node> node) {
  Hooks hooks;
  node->Stop(hooks);
  Stage& stage = Stage::Current();
  for (const auto& hook : hooks) stage.Dispatch(hook);
  // The graveyard keeps the node alive beyond this call, as its own code may still be running.
  stage.graveyard_.push_back(std::move(node));
}

void Node::Stop(Hooks& hooks) {
  in_scene_ = false;
  StopAllActions();
  Removed();
  for (const Ref<Node>& child : children_) child->Stop(hooks);
  // Hooks are collected after those of the children, so the deepest run first. They are moved out,
  // so each runs once for each time it was registered.
  std::ranges::move(std::exchange(removal_hooks_, {}), std::back_inserter(hooks));
}

void Node::SetInScene(bool in_scene) {
  // A subtree shares one state, so an unchanged node needs no walk through its descendants.
  if (in_scene_ == in_scene) return;
  in_scene_ = in_scene;
  for (const Ref<Node>& child : children_) child->SetInScene(in_scene);
}

void Node::OnRemoved(std::function<void()> hook) { removal_hooks_.push_back(std::move(hook)); }

Handle<Node> Node::Parent() const { return parent_ != nullptr ? parent_->weak_from_this().lock() : nullptr; }

// Looks at direct children only and gives the first match in drawing order, or null.
Handle<Node> Node::ChildByTag(int tag) const {
  const auto found = std::ranges::find(children_, tag, &Node::tag_);
  return found == children_.end() ? nullptr : *found;
}

void Node::SetZOrder(int z_order) {
  if (!Change(z_order_, z_order)) return;
  // The parent is saved first because Unlink clears parent_. The arrival number is kept, so among
  // equal z-orders the node returns to its place by age.
  if (Node* parent = parent_) parent->Insert(Unlink());
}

// Place and look

void Node::SetPosition(Vec2 position) { transform_stale_ |= Change(position_, position); }

// Combining with |= keeps an earlier stale mark when this value is unchanged.
void Node::SetAnchor(Vec2 anchor) { transform_stale_ |= Change(anchor_, anchor); }

void Node::SetContentSize(Size size) { transform_stale_ |= Change(size_, size); }

void Node::SetScale(Vec2 scale) { transform_stale_ |= Change(scale_, scale); }

void Node::SetScale(float scale) { SetScale({scale, scale}); }

void Node::SetRotation(float degrees) { transform_stale_ |= Change(rotation_, degrees); }

// Clamps to the range 0 to 1: 1.5 becomes 1, and a negative number or NaN becomes 0.
void Node::SetOpacity(float opacity) { Change(opacity_, opacity > 0 ? std::min(opacity, 1.F) : 0); }

void Node::SetColor(Color color) { Change(color_, color); }

void Node::SetVisible(bool visible) {
  // Must come before the change: once hidden, the node no longer counts as seen and no redraw
  // would be asked for.
  if (visible_ && !visible) Invalidate();
  Change(visible_, visible);
}

bool Node::Showing() const {
  for (const Node* node = this; node != nullptr; node = node->parent_) {
    if (!node->visible_) return false;
  }
  return in_scene_;
}

const Transform& Node::ParentTransform() const {
  // Calculated on demand, so several changes cost one calculation. The second factor moves the
  // anchor to the origin before scaling and rotating: a 100x40 node with anchor (0.5, 0.5) shifts
  // by (-50, -20).
  if (std::exchange(transform_stale_, false)) {
    transform_ = Transform::Place(position_, rotation_, scale_) *
                 Transform::Place({-anchor_.x * size_.width, -anchor_.y * size_.height});
  }
  return transform_;
}

Transform Node::ScreenTransform() const {
  return parent_ != nullptr ? parent_->ScreenTransform() * ParentTransform() : ParentTransform();
}

Vec2 Node::ToScreen(Vec2 local) const { return ScreenTransform().Apply(local); }

Vec2 Node::ToLocal(Vec2 screen) const { return ScreenTransform().Inverse().Apply(screen); }

Rect Node::BoxInParent() const { return ParentTransform().Bounds(RectOf(size_)); }

Rect Node::ScreenBox() const { return ScreenTransform().Bounds(RectOf(size_)); }

// Testing in local coordinates keeps the answer exact for rotated nodes, where ScreenBox would be
// too large.
bool Node::ContainsScreenPoint(Vec2 screen) const { return RectOf(size_).Contains(ToLocal(screen)); }

// Drawing

bool Node::Seen() const {
  for (const Node* node = this; node != nullptr; node = node->parent_) {
    if (!node->visible_ || node->covered_) return false;
  }
  return in_scene_;
}

Node::Cover Node::MarkCovered() {
  if (!visible_) return {};
  Cover above;
  // Runs from the front child to the back, gathering what lies above. If the middle one of three
  // hides all behind it, only the back one is marked covered.
  for (const auto& child : std::views::reverse(children_)) {
    child->covered_ = above.hides;
    child->dimmed_ = above.dims;
    const Cover own = child->MarkCovered();
    above = {above.hides || own.hides, above.dims || own.dims};
  }
  // A translucent node lets what is behind show through, so it hides nothing, though it can still
  // dim.
  const bool hides = opacity_ == 1 && (above.hides || HidesAllBehind());
  return {hides, hides || above.dims || DimsAllBehind()};
}

// True for a node that is in sight, dimmed itself or through an ancestor, and moved by nothing but
// loops and ticks of its own. An update function or any other action rules it out.
bool Node::Held() const {
  const auto loops = [](const auto& action) { return action->LoopsOnItsOwn(); };
  if (update_ || (ticking_ && !TicksOnItsOwn()) || !std::ranges::all_of(actions_, loops)) return false;
  // What is out of sight asks for no frames, and goes on as it did.
  for (const Node* node = this; node != nullptr; node = node->parent_) {
    if (node->dimmed_) return Seen();
  }
  return false;
}

void Node::Invalidate() const {
  if (!in_scene_) return;
  Stage& stage = Stage::Current();
  // A request already made is kept, and then the walk in Seen is skipped.
  stage.needs_draw_ = stage.needs_draw_ || Seen();
}

void Node::Render(Canvas& canvas, const Pen& pen) const {
  if (!visible_ || covered_ || opacity_ == 0) return;
  // Opacity multiplies down the tree: 0.5 inside 0.5 draws at 0.25.
  Draw(canvas, {pen.transform * ParentTransform(), pen.opacity * opacity_, pen.brightness});
}

void Node::Draw(Canvas& canvas, const Pen& pen) const {
  for (const Ref<Node>& child : children_) child->Render(canvas, pen);
}

// Behaviour

void Node::RunAction(Action action) {
  actions_.push_back(std::make_shared<RunningAction>(std::move(action)));
}

void Node::StopAllActions() {
  // The list is emptied first, so the loop is unaffected if stopping an action changes actions_.
  for (const auto& action : std::exchange(actions_, {})) action->Stop();
}

void Node::SetUpdate(std::function<void(float)> update) {
  // Shared ownership lets Advance hold the function while it runs, even if it replaces itself. An
  // empty function clears the update.
  update_ = update ? std::make_shared<std::function<void(float)>>(std::move(update)) : nullptr;
}

void Node::SetTouchListener(TouchListener listener) {
  listener_ = std::make_shared<TouchListener>(std::move(listener));
}

// Any of these steps may remove the node.
void Node::Advance(float seconds) {
  // Works on a copy, because an action may start or stop others while it advances.
  for (const auto& action : std::vector(actions_)) action->Advance(*this, seconds);
  std::erase_if(actions_, [](const auto& action) { return action->Over(); });
  if (const auto update = update_; update && in_scene_) {
    Stage::Current().Dispatch([&] { (*update)(seconds); });
  }
  if (ticking_ && in_scene_) Tick(seconds);
}

float Node::IdleSeconds() const {
  // An update function wants every frame. Otherwise the earliest need wins: a tick due in 0.5 and
  // an action in 0.2 give 0.2.
  if (update_) return 0;
  float idle = ticking_ ? SecondsToNextTick() : kLongestIdle;
  for (const auto& action : actions_) idle = std::min(idle, action->IdleSeconds(Seen()));
  return idle;
}

}  // namespace engine
