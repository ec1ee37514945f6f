/*
 * Shows a long list of equal cells in a scroll view while holding nodes only for the cells in
 * sight. Scrolled drives the work: UpdateCells drops the cells that left the visible range and
 * builds those that entered it. When the source has a refill callback, dropped cells wait in
 * spare_cells_ and are used again before new nodes are made. The number of cells is read only in
 * Reload, which must therefore run whenever the source gains or loses entries.
 */
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/error.h"
#include "engine/scroll_view.h"
#include "engine/stage.h"

namespace engine {

TableView::TableView(Size view, Direction direction, TableSource source)
    : ScrollView(view, direction), source_(std::move(source)) {
  // The cell length is a divisor in FirstCell and UpdateCells, so a size of zero has to be stopped
  // here.
  if (CellLength() <= 0) throw Error("a table's cells need a size");
  Reload();
}

std::string_view TableView::Type() const { return "table"; }

void TableView::Reload() {
  // Null while the constructor runs, since nothing shares the table yet. Later it keeps the table
  // alive should a callback of the source let go of it.
  const Ref<Node> keep_alive = weak_from_this().lock();
  count_ = source_.count ? std::max(source_.count(), 0) : 0;
  // The empty range drops every cell. With a refill callback they land among the spare ones, so
  // those are cleared after this and not before.
  DropCellsOutside(0, 0);
  spare_cells_.clear();
  const float distance = Distance();
  Size size = ContentSize();
  (Horizontal() ? size.width : size.height) = CellLength() * static_cast<float>(count_);
  Container().SetContentSize(size);
  // While the table is being constructed, its container cannot tell it of the new size.
  if (!keep_alive) JumpTo(distance);
}

Handle<Node> TableView::CellAt(int index) const {
  const auto found = cells_.find(index);
  return found == cells_.end() ? Handle<Node>() : found->second;
}

void TableView::ScrollToCell(int index) { JumpTo(CellLength() * static_cast<float>(index)); }

void TableView::SetPaging(bool paging) { SetSnap(paging ? CellLength() : 0); }

int TableView::FirstCell() const {
  // Rounds to the nearest cell: with cells of 100, a distance of 260 gives 3. An empty table gives
  // 0.
  return std::clamp(static_cast<int>(std::lround(Distance() / CellLength())), 0, std::max(count_ - 1, 0));
}

// The source may scroll or reload the table while it builds a cell. The update then starts again.
void TableView::Scrolled() {
  // Set before the check below, so that a nested call leaves word for the loop of the outer one
  // and returns at once.
  stale_ = true;
  if (std::exchange(updating_, true)) return;
  const Ref<Node> keep_alive = weak_from_this().lock();
  while (std::exchange(stale_, false)) UpdateCells();
  updating_ = false;

  const int first = FirstCell();
  if (std::exchange(first_cell_, first) == first) return;
  // The hook is a copy, so it may replace the member while it runs.
  if (const auto hook = on_first_cell_changed_) Stage::Current().Dispatch([&] { hook(first); });
}

void TableView::UpdateCells() {
  const int first = std::max(static_cast<int>(std::floor(Distance() / CellLength())), 0);
  // One past the last visible cell. With cells of 100, a distance of 250 and a view of 300, the
  // range is 2 up to but not including 6.
  const int end =
      std::min(static_cast<int>(std::ceil((Distance() + LengthOf(ContentSize())) / CellLength())), count_);
  DropCellsOutside(first, end);
  for (int index = first; index < end && !stale_; ++index) {
    if (!cells_.contains(index)) BuildCell(index);
  }
}

void TableView::DropCellsOutside(int first, int end) {
  std::vector<Handle<Node>> dropped;
  std::erase_if(cells_, [&](const auto& entry) {
    const bool outside = entry.first < first || entry.first >= end;
    if (outside) dropped.push_back(entry.second);
    return outside;
  });
  // The entries have left the map by now, so whatever the removal sets off finds cells_ already up
  // to date.
  for (const Handle<Node>& cell : dropped) {
    if (!cell) continue;
    if (source_.refill) spare_cells_.push_back(cell->shared_from_this());
    cell->RemoveFromParent();
  }
}

void TableView::BuildCell(int index) {
  const bool reused = !spare_cells_.empty();
  const Ref<Node> cell = reused ? spare_cells_.back() : Make<Node>();
  if (reused) spare_cells_.pop_back();
  const float length = CellLength();
  if (Horizontal()) {
    cell->SetContentSize({length, ContentSize().height});
    cell->SetPosition({length * static_cast<float>(index), 0});
  } else {
    cell->SetContentSize({ContentSize().width, length});
    // Positions count from the bottom here, so index 0 goes to the top: of 10 cells of 50, it lies
    // at 450 and the last at 0.
    cell->SetPosition({0, length * static_cast<float>(count_ - 1 - index)});
  }
  // Listed before it is filled, so that the callback can find it with CellAt and a nested reload
  // can drop it.
  cells_[index] = Container().AddChild(cell, index);
  const auto& fill = reused ? source_.refill : source_.build;
  if (fill) Stage::Current().Dispatch([&] { fill(*cell, index); });
}

std::optional<int> TableView::IndexAt(Vec2 screen) const {
  for (const auto& [index, cell] : cells_) {
    if (cell && cell->ContainsScreenPoint(screen)) return index;
  }
  return std::nullopt;
}

void TableView::TouchBegan(Vec2 point) {
  ScrollView::TouchBegan(point);
  if (const auto index = IndexAt(point); index && source_.highlight) {
    source_.highlight(*CellAt(*index), *index);
  }
}

void TableView::Tapped(Vec2 point) {
  if (const auto index = IndexAt(point); index && source_.tap) source_.tap(*CellAt(*index), *index, point);
}

}  // namespace engine
