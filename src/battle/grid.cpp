#include "battle/grid.h"

#include <fmt/format.h>

namespace game {

BattleGrid::BattleGrid(const View& field) {
  for (int column = 1; column <= kColumns; ++column) {
    for (int row = 1; row <= kBattleRows; ++row) {
      cells_[column - 1][row - 1] = field.Node(fmt::format("postionlayer{}{}", column, row));
    }
  }
}

Handle<Node> BattleGrid::Cell(SoldierType side, int column, int row) const {
  if (column < 1 || column > kColumns || row < 1 || row > kBattleRows) return {};
  return cells_[side == SoldierType::mySoldier ? column - 1 : kColumns - column][row - 1];
}

}  // namespace game
