/*
 * Declares the init functions of the hero and bag modules, for the code that sets them up.
 */
#pragma once

namespace game {

void InitBagAnswers();
void InitBagPopups();
void InitBagScreen();
void InitCultivation();
void InitFormation();
void InitGemInlay();
void InitHeroPane();
void InitHeroPopup();
void InitHeroStrip();
void InitItemGrid();
void InitItemPopup();
void InitSoulInlay();

}  // namespace game
