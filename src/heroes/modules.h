#pragma once

namespace game {

void InitBagAnswers();
void InitFormation();
void InitHeroStrip();
void InitItemPopup();

}  // namespace game
