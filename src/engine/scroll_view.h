#pragma once

#include <functional>

#include "engine/node.h"

namespace engine {

enum class Direction { kHorizontal, kVertical };

// A clipped window on a larger container, moved by dragging (with momentum) and by the wheel. Controls inside
// it take taps only within the window, and lose their press once the touch becomes a drag.
class ScrollView : public Node {
 public:
  ScrollView(Size view, Direction direction);
  std::string_view Type() const override;

  // Give it the children and the size of what is scrolled.
  Node& Container();
  // The container's position in the view.
  Vec2 Offset() const;
  void SetOffset(Vec2 offset);
  // The top or left end, and the other one.
  void ScrollToStart();
  void ScrollToEnd();
  void SetBounce(bool bounce);
  // Off, it only clips.
  void SetTouchEnabled(bool enabled);
};

struct TableSource {
  Size cell_size;  // across the direction, a cell is as large as the view
  std::function<int()> count;
  // Fills a cell, which comes empty. Indices count from 0, from the top or the left.
  std::function<void(Node& cell, int index)> build;
  std::function<void(Node& cell, int index, Vec2 screen)> tap;
  // A touch has gone down on the cell.
  std::function<void(Node& cell, int index)> highlight;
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
  void OnFirstCellChanged(std::function<void(int)> hook);
};

}  // namespace engine
