#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "engine/control.h"

namespace engine {

enum class Direction { kHorizontal, kVertical };

// A clipped window on a larger container, moved by dragging (with momentum) and by the wheel. Controls inside
// it take taps only within the window, and lose their press once the touch becomes a drag.
class ScrollView : public Control {
 public:
  ScrollView(Size view, Direction direction);
  std::string_view Type() const override;

  // Give it the children and the size of what is scrolled.
  Node& Container() { return *container_; }
  // The container's position in the view.
  Vec2 Offset() const { return container_->Position(); }
  // Held between the two ends.
  void SetOffset(Vec2 offset);
  // The top or left end, and the other one.
  void ScrollToStart();
  void ScrollToEnd();
  void SetBounce(bool bounce) { bounce_ = bounce; }
  // Off, it only clips.
  void SetTouchEnabled(bool enabled) { touch_enabled_ = enabled; }
  // Resizing the view or its container keeps the distance scrolled from the start, as far as it can.
  void SetContentSize(Size size) override;
  // Positive notches scroll towards the start.
  void Wheel(float notches);

 protected:
  void Draw(Canvas& canvas, const Pen& pen) const override;
  void Tick(float seconds) override;
  void Removed() override;

  bool TakesTouches() const override { return touch_enabled_; }
  void TouchBegan(Vec2 point) override;
  bool TouchMoved(Vec2 point) override;
  void TouchEnded(Vec2 point) override;
  void CancelPress() override { may_tap_ = false; }
  void CancelTouch() override;

  virtual void Scrolled() {}
  virtual void Tapped(Vec2 /*point*/) {}

  bool Horizontal() const { return direction_ == Direction::kHorizontal; }
  float LengthOf(Size size) const { return Horizontal() ? size.width : size.height; }
  // How far the view is from the start, and how far it can be.
  float Distance() const { return DistanceAt(Offset()); }
  float MaxDistance() const;
  void JumpTo(float distance);
  // It comes to rest on multiples of this length, or anywhere for 0.
  void SetSnap(float length) { snap_ = length; }

 private:
  class Content;
  // `kPressed` lasts until the finger has moved far enough to show where it is going.
  enum class State { kResting, kPressed, kDragging, kGliding };

  float DistanceAt(Vec2 offset) const;
  float Clamped(float distance) const;
  float Along(Vec2 move) const { return Horizontal() ? -move.x : move.y; }
  void MoveTo(float distance);
  void Resized(float distance);
  void Enter(State state);
  Vec2 FingerTravel(Vec2 point) const;
  void DecideDrag(Vec2 move);
  void Release();
  void GlideTo(float distance, float stiffness);
  void Glide(float seconds);

  Direction direction_;
  Ref<Node> container_;
  State state_ = State::kResting;
  Vec2 finger_;        // on the screen, when it last moved the content or went down
  float dragged_ = 0;  // since the last frame
  float velocity_ = 0;
  float target_ = 0;
  float stiffness_ = 0;
  float snap_ = 0;
  bool may_tap_ = false;
  bool bounce_ = true;
  bool touch_enabled_ = true;
};

struct TableSource {
  Size cell_size;  // across the direction, a cell is as large as the view
  std::function<int()> count;
  // Fills a cell, which comes empty. Indices count from 0, from the top or the left.
  std::function<void(Node& cell, int index)> build;
  std::function<void(Node& cell, int index, Vec2 screen)> tap;
  // A touch has gone down on the cell.
  std::function<void(Node& cell, int index)> highlight;
  // Rewrites a cell that was built for another index and has scrolled out of view. With it, scrolling builds
  // no more cells than the view holds; it suits rows that all have the same nodes.
  std::function<void(Node& cell, int index)> refill;
};

// A list that has cells only for what is in view.
class TableView : public ScrollView {
 public:
  TableView(Size view, Direction direction, TableSource source);
  std::string_view Type() const override;

  // Asks the source anew, and keeps the scroll position as far as the new length allows.
  void Reload();
  // Absent when that cell is not in view.
  Handle<Node> CellAt(int index) const;
  void ScrollToCell(int index);
  // Comes to rest on a whole cell.
  void SetPaging(bool paging);
  // The cell nearest the start of the view, and a hook for when that changes.
  int FirstCell() const;
  void OnFirstCellChanged(std::function<void(int)> hook) { on_first_cell_changed_ = std::move(hook); }

 protected:
  void TouchBegan(Vec2 point) override;
  void Scrolled() override;
  void Tapped(Vec2 point) override;

 private:
  float CellLength() const { return LengthOf(source_.cell_size); }
  std::optional<int> IndexAt(Vec2 screen) const;
  void DropCellsOutside(int first, int end);
  void BuildCell(int index);
  void UpdateCells();

  TableSource source_;
  std::map<int, Handle<Node>> cells_;
  std::vector<Ref<Node>> spare_cells_;
  int count_ = 0;
  int first_cell_ = 0;
  std::function<void(int)> on_first_cell_changed_;
  bool updating_ = false;
  bool stale_ = false;
};

}  // namespace engine
