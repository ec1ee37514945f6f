#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/bag.h"
#include "hub/task_lists.h"
#include "playtest/recorder.h"
#include "playthrough/hands.h"
#include "support/game.h"

namespace playthrough {

enum class Egg { kJade = 1, kSilver, kGold };
enum class Draws { kOne, kTen };

// What a fight looked like. A skipped one shows no attacks.
struct Fight {
  int stage = 0;
  bool won = false;
  int attacks = 0;
  int harmless_hits = 0;
};

// What a player knows of the screens: which gestures get a thing done. Each move finds its own way there from
// wherever the last one ended, and decides nothing.
class Moves {
 public:
  explicit Moves(test::Game& game) : game_(game), hands_(game.Driver()) {}

  // From start-up to the main page of a new account, with the first day's gift taken.
  void Join(int starter_card);

  // These act on the first task of its list, which is the story's.
  void AcceptTask();
  void HandIn();
  void WalkToGoal(const game::TaskEntry& talk);

  Fight Attack(const game::StageRow& stage, bool watch);
  void SweepThrice(const game::StageRow& stage);
  void WaitForStamina(int wanted);

  void Draw(Egg egg, Draws draws);
  void Buy(const game::ShopRow& goods);
  void Use(const game::UnitId& item);

  void Place(const game::UnitId& hero, int place);

  void Wear(const game::UnitId& hero, const game::UnitId& item);
  void TakeOff(const game::UnitId& item);
  void Strengthen(const game::UnitId& worn);
  // Rolls for gold, and keeps the result if the screen shows a gain.
  void Cultivate(const game::UnitId& hero);
  void InlayGem(const game::UnitId& equipment, const game::UnitId& gem, int socket);
  void InlaySoul(const game::UnitId& hero, const game::UnitId& soul, int socket);

  const Hands& GetHands() const { return hands_; }
  // The names of all that the game has sent to its native layer so far.
  const std::set<std::string>& Sent();

 private:
  void GoHome();
  void Open(std::string_view layout, std::string_view menu_button);
  void OpenStages(int copy);
  void OpenBagTab(std::string_view tab);
  void OpenWorn(const game::UnitId& item);
  void ChooseHero(std::string_view strip, const game::UnitId& hero);
  void TouchSlot(std::string_view list, int index, int rows);
  void TouchGoods(const game::UnitId& item);
  void Confirm();
  playtest::Json TakeSent();

  test::Game& game_;
  Hands hands_;
  std::set<std::string> sent_;
};

// The bag's units of one type, worn or not, in the order in which its lists show them.
std::vector<game::UnitId> UnitsOfType(game::gItemType type);

}  // namespace playthrough
