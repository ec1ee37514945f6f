#pragma once

#include <memory>
#include <vector>

#include "engine/control.h"

namespace engine {

// Decides who hears a touch, and tells them of it until it ends.
class TouchRouter {
 public:
  static Handle<Node> Target(const Ref<Node>& scene, Vec2 point);
  static bool Blocked(const Ref<Node>& scene, Vec2 point);
  static void Wheel(const Ref<Node>& scene, Vec2 point, float notches);

  void Began(const Ref<Node>& scene, Vec2 point);
  void Moved(Vec2 point);
  void Ended(Vec2 point);
  void CancelPresses();
  void ClaimTouch() { Claim(nullptr); }

 private:
  // A node's listener, or without one the node as a control.
  struct Receiver {
    Handle<Node> node;
    std::shared_ptr<const TouchListener> listener;

    int Priority() const { return listener ? listener->priority : 0; }
    bool InScene() const { return node && node->InScene(); }
    Control* AsControl() const { return listener ? nullptr : static_cast<Control*>(node.Get()); }
  };

  // Who could hear a touch, topmost first, down to the layer that blocks it.
  struct Hits {
    std::vector<Receiver> receivers;
    Handle<Node> blocker;
  };

  static Hits HitTest(const Ref<Node>& scene, Vec2 point);
  static void Collect(const Ref<Node>& node, Vec2 point, Hits& hits);
  bool Offer(const Receiver& receiver, Vec2 point);
  void BeginControl(const Receiver& receiver, Vec2 point);
  void Claim(const Control* winner);

  std::vector<Receiver> followers_;
  Vec2 last_point_;
};

}  // namespace engine
