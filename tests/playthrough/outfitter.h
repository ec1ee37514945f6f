#pragma once

#include "playthrough/moves.h"

namespace playthrough {

// Which ways of growing a player uses.
struct Habits {
  bool lottery =
      true;  // without it, diamonds go into the shop's chests; eggs that were given are still hatched
  bool equipment = true;
  bool training = true;  // strengthening and cultivation
};

// Turns what the player owns into power. It is sensible rather than perfect: it never sells, combines or
// saves up.
class Outfitter {
 public:
  Outfitter(Moves& moves, const Habits& habits) : moves_(moves), habits_(habits) {}

  // Spends diamonds and gold, and puts the best of everything to use.
  void Improve();
  // Places the heroes who wait on the bench, while a place is free.
  void FillTheFormation();
  // Uses one piece of food, if there is any.
  bool Eat();

 private:
  void SpendDiamonds();
  void OpenGifts();
  void PlaceHeroes();
  void BuyBetterEquipment();
  void WearTheBest();
  void Cultivate();
  void Strengthen();
  void InlayGems();
  void InlaySouls();

  Moves& moves_;
  Habits habits_;
};

}  // namespace playthrough
