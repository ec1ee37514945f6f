#pragma once

#include <set>
#include <string>
#include <vector>

#include "playthrough/moves.h"
#include "playthrough/outfitter.h"

namespace playthrough {

struct Temper {
  Habits habits;
  int starter_card = 2;
  bool watches_fights = false;
  // How many runs he will sweep for the sake of power, over the whole story, before he gives up.
  int patience = 0;
};

// What there is to tell of one land.
struct Chapter {
  int level = 0;  // these two on leaving it
  int power = 0;
  int defeats = 0;
  int runs_for_tasks = 0;
  int runs_for_power = 0;
};

struct Diary {
  int stages_won = 0;
  int tasks_done = 0;
  std::vector<Fight> fights;
  std::vector<Chapter> chapters;
  std::set<std::string> sent;
  double minutes_playing = 0;  // as a person would need them
  double minutes_away = 0;     // waiting for stamina

  int RunsForPower() const;
  std::string Summary() const;
};

// Makes a new account and follows the story to its end, or until his patience runs out. He pushes on until he
// is beaten; then he improves his party, and sweeps until it is as strong as the enemy. He never recharges.
Diary Play(test::Game& game, const Temper& temper);

}  // namespace playthrough
