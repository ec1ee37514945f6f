#pragma once

namespace game {

void InitGoShopTip();

}  // namespace game
