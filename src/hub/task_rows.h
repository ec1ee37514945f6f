#pragma once

namespace game {

void UIMainPageTaskRefresh();

}  // namespace game
