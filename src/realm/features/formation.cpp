// Who fights, where, and in which formation.
#include "realm/features/features.h"
#include "realm/inventory.h"

namespace realm {
namespace {

// Place 0 takes the hero out. Whoever stood at the place goes where the hero came from.
Answer PlaceHero(Turn& turn, int hero_id, int place) {
  Unit* hero = FindHero(turn.role, hero_id);
  if (!hero) return Status::NoSuchHero;
  if (place < 0 || place > kFormationPlaces) return Status::Failed;
  for (Unit& other : turn.role.units) {
    if (other.Placed() && other.used == place) other.used = hero->used;
  }
  hero->used = place;
  return Status::Success;
}

Answer ChooseFormation(Turn& turn, int formation) {
  if (!HasPlacedHero(turn.role)) return Status::EmptyFormation;
  if (formation == turn.role.formation || !turn.tables[Name::BattleArray].Find(formation)) {
    return Status::Failed;
  }
  turn.role.formation = formation;
  return Status::Success;
}

}  // namespace

void AddFormation(Requests& requests) {
  requests.Add({"CSysNetEmbattle", "NetResponseEmbattleCallBack"}, PlaceHero);
  requests.Add({"CSysNetBattleArray", "UISetFormationCallBack"}, ChooseFormation);
}

}  // namespace realm
