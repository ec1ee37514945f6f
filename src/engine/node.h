#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"
#include "engine/handle.h"

namespace engine {

class Action;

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
  std::span<const Ref<Node>> Children() const;
  // Whether the running scene is among its ancestors.
  bool InScene() const;
  // Runs once, right after the node or one of its ancestors has been removed from its parent.
  void OnRemoved(std::function<void()> hook);

  const std::string& Name() const;
  void SetName(std::string name);
  int Tag() const;
  void SetTag(int tag);
  int ZOrder() const;
  void SetZOrder(int z_order);

  Vec2 Position() const;
  void SetPosition(Vec2 position);
  // (0, 0) for containers, (0.5, 0.5) for pictures, labels and controls.
  Vec2 Anchor() const;
  void SetAnchor(Vec2 anchor);
  Size ContentSize() const;
  virtual void SetContentSize(Size size);
  Vec2 Scale() const;
  void SetScale(Vec2 scale);
  void SetScale(float scale);
  // Degrees, clockwise.
  float Rotation() const;
  void SetRotation(float degrees);
  // From 0 to 1. Children inherit it.
  float Opacity() const;
  void SetOpacity(float opacity);
  // Tints a picture, colours a label's text, fills a layer. Children do not inherit it.
  Color GetColor() const;
  void SetColor(Color color);
  bool Visible() const;
  void SetVisible(bool visible);
  // In the scene, and visible with all its ancestors.
  bool Showing() const;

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

 private:
  void Adopt(Ref<Node> child, int z_order);
};

// A rectangle, as large as the screen unless it is resized. Its colour fills it; at first that is clear.
class Layer : public Node {
 public:
  Layer();
  std::string_view Type() const override;

  // Nothing drawn under a blocking layer hears a touch inside it, whatever its priority.
  void SetBlocking(bool blocking);
};

}  // namespace engine
