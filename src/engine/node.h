#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"
#include "engine/handle.h"

namespace engine {

class Action;
class Canvas;
class RunningAction;
struct Pen;

inline constexpr int kNoTag = -1;

// Raw touches for a node. Points are in screen coordinates.
struct TouchListener {
  // Returns whether it follows this touch. Without it, every touch inside the node's box is followed.
  std::function<bool(Vec2)> began;
  std::function<void(Vec2)> moved;
  std::function<void(Vec2)> ended;
  int priority = 0;      // a lower one is asked first; among equals, what is drawn on top
  bool swallow = false;  // a touch that it follows is offered to nobody after it
};

// Make nodes with `Make<T>` or `Add<T>`. A child's position is measured from its parent's bottom left corner.
class Node : public std::enable_shared_from_this<Node> {
 public:
  Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  virtual ~Node();

  // "node", "layer", "sprite", "label", "button" and so on.
  virtual std::string_view Type() const;
  // What the node says, if it is some kind of label.
  virtual std::optional<std::string> Text() const;

  // A child that has another parent moves here, without counting as removed.
  template <class T>
  Handle<T> AddChild(const Ref<T>& child, int z_order = 0) {
    Adopt(child, z_order);
    return child;
  }
  template <class T, class... Args>
  Handle<T> Add(Args&&... args) {
    return AddChild(Make<T>(std::forward<Args>(args)...));
  }
  // A removed node stops its actions at once, and stays alive until the current event ends.
  void RemoveFromParent();
  void RemoveAllChildren();
  Handle<Node> Parent() const;
  Handle<Node> ChildByTag(int tag) const;
  // In drawing order: by z-order, then as added. All of them are drawn over the node itself.
  std::span<const Ref<Node>> Children() const { return children_; }
  // Whether the running scene is among its ancestors.
  bool InScene() const { return in_scene_; }
  // Runs once, right after the node or one of its ancestors has been removed from its parent.
  void OnRemoved(std::function<void()> hook);

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  int Tag() const { return tag_; }
  void SetTag(int tag) { tag_ = tag; }
  int ZOrder() const { return z_order_; }
  void SetZOrder(int z_order);

  Vec2 Position() const { return position_; }
  void SetPosition(Vec2 position);
  // (0, 0) for containers, (0.5, 0.5) for pictures, labels and controls.
  Vec2 Anchor() const { return anchor_; }
  void SetAnchor(Vec2 anchor);
  Size ContentSize() const { return size_; }
  virtual void SetContentSize(Size size);
  Vec2 Scale() const { return scale_; }
  void SetScale(Vec2 scale);
  void SetScale(float scale);
  // Degrees, clockwise.
  void SetRotation(float degrees);
  // From 0 to 1. Children inherit it.
  float Opacity() const { return opacity_; }
  void SetOpacity(float opacity);
  // Tints a picture, colours a label's text, fills a layer. Children do not inherit it.
  Color GetColor() const { return color_; }
  void SetColor(Color color);
  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  // In the scene, and visible with all its ancestors.
  bool Showing() const;
  // Showing, and not behind a full screen when the stage was last drawn. Only what is seen asks for frames.
  bool Seen() const;

  // From the node's own coordinates to its parent's, and to the screen's.
  const Transform& ParentTransform() const;
  Transform ScreenTransform() const;
  Vec2 ToScreen(Vec2 local) const;
  Vec2 ToLocal(Vec2 screen) const;
  Rect BoxInParent() const;
  Rect ScreenBox() const;
  bool ContainsScreenPoint(Vec2 screen) const;

  // Actions and the update run only while the node is in the scene.
  void RunAction(Action action);
  void StopAllActions();
  // Called every frame with the seconds since the last. An empty function stops it.
  void SetUpdate(std::function<void(float)> update);
  void SetTouchListener(TouchListener listener);

  // How many nodes exist.
  static int Alive();

  // Draws the node and its descendants, as children of whatever `pen` belongs to.
  void Render(Canvas& canvas, const Pen& pen) const;

 protected:
  // Draws the children. An override draws the node's own look first.
  virtual void Draw(Canvas& canvas, const Pen& pen) const;
  // Whether nothing that is drawn before it can be seen.
  virtual bool HidesAllBehind() const { return false; }
  // Whether it holds the player's eyes and hands away from all that is drawn before it, as a popup's dim
  // does.
  virtual bool DimsAllBehind() const { return false; }
  // The node's look has changed.
  void Invalidate() const;

  // While it is ticking and in the scene, a node gets `Tick` every frame.
  void SetTicking(bool ticking) { ticking_ = ticking; }
  virtual void Tick(float /*seconds*/) {}
  // How long a ticking node can do without a frame.
  virtual float SecondsToNextTick() const { return 0; }
  // Whether all that its ticking moves loops on its own, with nobody waiting for it, as breathing does.
  virtual bool TicksOnItsOwn() const { return false; }
  // The node or one of its ancestors has been removed. It must not call out to the game.
  virtual void Removed() {}

  // Assigns, and returns whether that was a change.
  template <class T>
  bool Change(T& member, const T& value) {
    if (member == value) return false;
    member = value;
    Invalidate();
    return true;
  }

 private:
  friend class Stage;
  friend class TouchRouter;

  using Hooks = std::vector<std::function<void()>>;

  void Adopt(Ref<Node> child, int z_order);
  void Insert(Ref<Node> child);
  Ref<Node> Unlink();
  static void Retire(Ref<Node> node);
  void Stop(Hooks& hooks);
  void SetInScene(bool in_scene);
  // Marks what a full screen in this subtree hides of it, and returns whether there is one.
  // Also marks what a dim holds. Returns whether the subtree hides, and whether it dims, what lies behind.
  struct Cover {
    bool hides = false;
    bool dims = false;
  };
  Cover MarkCovered();
  // Under a dim and in sight, motion that only loops on its own waits until the dim has gone.
  bool Held() const;

  bool Busy() const { return ticking_ || update_ || !actions_.empty(); }
  void Advance(float seconds);
  float IdleSeconds() const;

  Node* parent_ = nullptr;
  std::vector<Ref<Node>> children_;
  std::string name_;
  int tag_ = kNoTag;
  int z_order_ = 0;
  std::uint64_t arrival_ = 0;  // orders siblings of one z-order
  std::uint64_t children_added_ = 0;

  Vec2 position_;
  Vec2 anchor_;
  Size size_;
  Vec2 scale_{1, 1};
  float rotation_ = 0;
  float opacity_ = 1;
  Color color_;
  bool visible_ = true;
  bool in_scene_ = false;
  bool covered_ = false;
  bool dimmed_ = false;
  bool ticking_ = false;
  mutable bool transform_stale_ = false;
  mutable Transform transform_;

  // These are shared so that a callback may replace or stop the very thing that is calling it.
  std::vector<std::shared_ptr<RunningAction>> actions_;
  std::shared_ptr<const std::function<void(float)>> update_;
  std::shared_ptr<const TouchListener> listener_;
  Hooks removal_hooks_;
};

// A rectangle, as large as the screen unless it is resized. Its colour fills it; at first that is clear.
class Layer : public Node {
 public:
  Layer();
  std::string_view Type() const override;

  // Nothing drawn under a blocking layer hears a touch inside it, whatever its priority.
  void SetBlocking(bool blocking) { blocking_ = blocking; }
  bool Blocking() const { return blocking_; }
  // A dim that lets touches through to what is behind it still holds the eyes, and so what only loops on
  // its own there waits.
  void SetDims(bool dims) { dims_ = dims; }

 protected:
  void Draw(Canvas& canvas, const Pen& pen) const override;
  // A blocking layer of a solid colour that fills the screen does.
  bool HidesAllBehind() const override;
  // A blocking or dimming layer of a visible colour that fills the screen does.
  bool DimsAllBehind() const override;

 private:
  bool blocking_ = false;
  bool dims_ = false;
};

}  // namespace engine
