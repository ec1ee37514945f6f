#pragma once

namespace game {

void InitBagAnswers();

}  // namespace game
