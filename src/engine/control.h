#pragma once

#include "engine/node.h"

namespace engine {

// A node that swallows the touches that begin inside it. Points are in screen coordinates.
class Control : public Node {
 protected:
  friend class TouchRouter;

  virtual bool TakesTouches() const = 0;
  virtual void TouchBegan(Vec2 point) = 0;
  // Returns whether it claims the touch, which every other control then loses.
  virtual bool TouchMoved(Vec2 /*point*/) { return false; }
  virtual void TouchEnded(Vec2 point) = 0;
  // The touch goes on, but must not end as a tap.
  virtual void CancelPress() = 0;
  // It will hear no more of the touch.
  virtual void CancelTouch() { CancelPress(); }
};

}  // namespace engine
