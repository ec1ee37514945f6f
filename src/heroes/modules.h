#pragma once

namespace game {

void InitBagAnswers();
void InitHeroStrip();
void InitItemPopup();

}  // namespace game
