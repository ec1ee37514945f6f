#pragma once

namespace game {

void InitGoShopTip();
void InitRecharge();
void InitShop();

}  // namespace game
