/*
 * Plays the story as a loop over tasks: game queries tell what is wanted, Moves carries it out,
 * and a Diary records how it went. Play() takes the next story task, and Do() works at it until
 * the game lists it as finished, then hands it in. A defeat in Advance() leads to GrowFor(), which
 * improves and sweeps until the party matches the stage, or sets gave_up_ so that the loops above
 * it end. The diary's stages_won doubles as the ID of the last stage beaten, so stages have to be
 * won in the order of their IDs.
 */
#include "playthrough/player.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "core/bridge.h"
#include "core/power.h"
#include "core/progress.h"
#include "core/static_tables.h"

namespace playthrough {
namespace {

using game::StageRow;
using game::TaskEntry;

constexpr int kStagesInALand = 10;
constexpr int kStageStamina = 5;
constexpr int kRunsInASweep = 3;
constexpr int kSweepsInARow = 2;
constexpr int kMostAttempts = 200;  // at one task; beyond that it cannot be finished
constexpr double kSecondsForAGesture = 1.5;

StageRow Stage(int id) { return game::SysGetCopyStageInfos(game::kBattle.ID, id).at(0); }
std::array<int, 3> Enemies(const StageRow& stage) { return {stage.Monster1, stage.Monster2, stage.Monster3}; }

// The figure on the lose screen.
double PowerOf(const StageRow& stage) {
  double power = 0;
  for (const int enemy : Enemies(stage)) power += game::SysGetFightByStaticID(enemy);
  return power;
}

double OwnPower() { return static_cast<double>(game::SysGetMySelfFightingCapacity()); }

std::optional<TaskEntry> NextStoryTask() {
  for (const TaskEntry& entry : game::GetAcceptableTasks()) {
    if (entry.task.Type == game::gTaskType::COMMON) return entry;
  }
  return std::nullopt;
}

class Player {
 public:
  Player(test::Game& game, const Temper& temper) : temper_(temper), moves_(game) {}

  // Moves the diary out at the end, hence callable on a temporary alone.
  Diary Play() && {
    moves_.Join(temper_.starter_card);
    for (auto task = NextStoryTask(); task && !gave_up_; task = NextStoryTask()) Do(*task);
    diary_.sent = moves_.Sent();
    const Hands& hands = moves_.GetHands();
    // 120 seconds watched and 40 gestures make (120 + 40 * 1.5) / 60 = 3 minutes.
    diary_.minutes_playing = (hands.SecondsWatched() + hands.Gestures() * kSecondsForAGesture) / 60;
    diary_.minutes_away = hands.SecondsAway() / 60;
    return std::move(diary_);
  }

 private:
  void Do(const TaskEntry& task) {
    moves_.AcceptTask();
    // Checked before any work, so a goal that is already met takes none. Otherwise WorkOn() gets
    // up to 200 turns before the failure.
    for (int attempts = 0; !game::GetFinishNotCommitTaskList().contains(task.TaskID); ++attempts) {
      if (attempts == kMostAttempts) throw playtest::Failure("cannot finish " + task.task.Name);
      WorkOn(task);
      if (gave_up_) return;
    }
    moves_.HandIn();
    if (!game::GetAcceptedTaskList().empty()) throw playtest::Failure("cannot hand in " + task.task.Name);
    ++diary_.tasks_done;
  }

  void WorkOn(const TaskEntry& task) {
    if (task.goal.Type == game::gTaskEventType::FIND_NPC) return moves_.WalkToGoal(task);
    if (task.goal.Type == game::gTaskEventType::KILL) return Hunt(task.goal.Sort);
    SweepForTask(Stage(diary_.stages_won));
  }

  // Onwards while the quarry lies ahead, and back for it otherwise.
  void Hunt(int quarry) {
    // With land 2 open this looks through stages 1 to 20. A later match replaces an earlier one,
    // so the furthest stage with the quarry is kept.
    const int land = game::SysGetCurOpenCopyID().value();
    std::optional<StageRow> haunt;
    for (int id = 1; id <= land * kStagesInALand; ++id) {
      if (std::ranges::count(Enemies(Stage(id)), quarry) > 0) haunt = Stage(id);
    }
    // With the quarry on stage 14 and 12 stages won, this fights stage 13 and leaves the rest to
    // the next attempt. Once 14 is won, it is swept instead. A quarry on none of the open stages
    // throws here.
    if (haunt.value().ID > diary_.stages_won) return Advance();
    SweepForTask(*haunt);
  }

  void Advance() {
    const StageRow stage = Stage(diary_.stages_won + 1);
    Chapter& chapter = ChapterOf(stage);
    outfitter_.FillTheFormation();
    FindStamina(kStageStamina);
    const Fight& fight = diary_.fights.emplace_back(moves_.Attack(stage, temper_.watches_fights));
    // Overwritten after each fight in the land, so the last one there decides what the summary
    // shows.
    chapter.level = static_cast<int>(game::SysGetMySelfLevel());
    chapter.power = static_cast<int>(OwnPower());
    if (fight.won) {
      ++diary_.stages_won;
    } else {
      ++chapter.defeats;
      GrowFor(stage);
    }
  }

  void GrowFor(const StageRow& stage) {
    // One improvement comes before the first comparison, even if the party is already the
    // stronger. After that there is one for every two sweeps.
    for (outfitter_.Improve(); OwnPower() < PowerOf(stage); outfitter_.Improve()) {
      for (int sweeps = 0; sweeps < kSweepsInARow; ++sweeps) {
        // Tested before the sweep, so patience is not exceeded: with 100, the 33rd sweep brings
        // the runs to 99, and the next would make 102.
        gave_up_ = diary_.RunsForPower() + kRunsInASweep > temper_.patience;
        if (gave_up_) return;
        Sweep(Stage(diary_.stages_won));
        // Charged to the land of the stage that beat him, though the stage swept may lie in the
        // land before.
        ChapterOf(stage).runs_for_power += kRunsInASweep;
      }
    }
  }

  void SweepForTask(const StageRow& stage) {
    Sweep(stage);
    ChapterOf(stage).runs_for_tasks += kRunsInASweep;
  }

  void Sweep(const StageRow& stage) {
    FindStamina(kRunsInASweep * kStageStamina);
    moves_.SweepThrice(stage);
  }

  // Food goes first, and waiting covers what is still lacking when nothing more can be eaten.
  void FindStamina(int wanted) {
    while (game::SysGetMySelfVit() < wanted && outfitter_.Eat()) continue;
    moves_.WaitForStamina(wanted);
  }

  // Lands count from 1, and skipped ones get empty chapters. Growing the vector invalidates
  // references handed out earlier.
  Chapter& ChapterOf(const StageRow& stage) {
    diary_.chapters.resize(std::max<std::size_t>(diary_.chapters.size(), stage.Copy));
    return diary_.chapters[stage.Copy - 1];
  }

  Temper temper_;
  Moves moves_;
  // Has to stay below moves_ and temper_, which it is built from, as members are initialised in
  // the order of declaration.
  Outfitter outfitter_{moves_, temper_.habits};
  Diary diary_;
  bool gave_up_ = false;
};

// Stage 10 gives 9 / 10 + 1 = land 1, and stage 11 gives land 2. Fights without a count of attacks
// are left out. Attacks of 4, 8, 9 and 12 read "4/9/12", the upper of the two middle values
// serving as median.
std::string AttackRange(const std::vector<Fight>& fights, int land) {
  std::vector<int> attacks;
  for (const Fight& fight : fights) {
    if ((fight.stage - 1) / kStagesInALand + 1 == land && fight.attacks > 0) attacks.push_back(fight.attacks);
  }
  if (attacks.empty()) return "";
  std::ranges::sort(attacks);
  return fmt::format("{}/{}/{}", attacks.front(), attacks[attacks.size() / 2], attacks.back());
}

}  // namespace

int Diary::RunsForPower() const {
  int runs = 0;
  for (const Chapter& chapter : chapters) runs += chapter.runs_for_power;
  return runs;
}

std::string Diary::Summary() const {
  std::string text = "land  level  power  defeats  runs for tasks  for power  attacks least/median/most\n";
  for (int land = 1; const Chapter& chapter : chapters) {
    text += fmt::format("{:4} {:6} {:6} {:8} {:15} {:10}  {}\n", land, chapter.level, chapter.power,
                        chapter.defeats, chapter.runs_for_tasks, chapter.runs_for_power,
                        AttackRange(fights, land));
    ++land;
  }
  return text + fmt::format(
                    "{} stages and {} tasks with {} runs for power, in {:.0f} minutes of play and {:.0f} of "
                    "waiting\n",
                    stages_won, tasks_done, RunsForPower(), minutes_playing, minutes_away);
}

Diary Play(test::Game& game, const Temper& temper) { return Player(game, temper).Play(); }

}  // namespace playthrough
