/*
 * Looks up the cell nodes of the field once, by column and row, and answers each side in its own
 * column order.
 */
#include "battle/grid.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {

BattleGrid::BattleGrid(const View& field) {
  for (int column = 1; column <= kColumns; ++column) {
    for (int row = 1; row <= kBattleRows; ++row) {
      ForwardMatrix[column - 1][row - 1] = field.Node(fmt::format("postionlayer{}{}", column, row));
    }
  }
  // Just the columns turn round: the enemy's column 1 is the player's column 5, in the same row.
  std::ranges::reverse_copy(ForwardMatrix, ReverseMatrix.begin());
}

Handle<Node> BattleGrid::Cell(SoldierType side, int column, int row) const {
  if (column < 1 || column > kColumns || row < 1 || row > kBattleRows) return {};
  return (side == SoldierType::mySoldier ? ForwardMatrix : ReverseMatrix)[column - 1][row - 1];
}

}  // namespace game
