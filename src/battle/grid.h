#pragma once

#include <array>

#include "battle/units.h"
#include "core/screen.h"

namespace game {

// The cells of the battle layout. Each side counts the columns from its own end: 1 is where it stands, 3 the
// middle of the field and 5 where the other side stands.
class BattleGrid {
 public:
  static constexpr int kColumns = 5;
  static constexpr int kHomeColumn = 1;
  static constexpr int kMiddleRow = 2;

  // A nearer row is drawn over a farther one, and a row's effects over its soldiers.
  static constexpr int SoldierZ(int row) { return 2 * row; }
  static constexpr int EffectZ(int row) { return SoldierZ(row) + 1; }

  BattleGrid() = default;
  explicit BattleGrid(const View& field);

  // Absent outside the grid.
  Handle<Node> Cell(SoldierType side, int column, int row) const;

 private:
  using Matrix = std::array<std::array<Handle<Node>, kBattleRows>, kColumns>;

  Matrix ForwardMatrix;  // the player's view
  Matrix ReverseMatrix;  // the enemy's view of the same cells
};

}  // namespace game
