// Accepting, abandoning and handing in tasks. The client counts the progress.
#include <algorithm>

#include "realm/calendar.h"
#include "realm/features/features.h"
#include "realm/inventory.h"
#include "realm/rewards.h"
#include "realm/view.h"

namespace realm {
namespace {

enum class Repetition { Once = 1, Always = 2, Daily = 3, Weekly = 4 };
enum class GoalKind { Kill = 1, Collect = 3, Talk = 4 };

struct Goal {
  GoalKind kind;
  int target;
  int count;
};

// The Task row only names an Event row, and that one holds the goal. Nothing is returned when
// either is missing, so a caller that got a goal may rely on the Task row being there.
std::optional<Goal> GoalOf(const Turn& turn, int task) {
  const Row* row = turn.tables[Name::Task].Find(task);
  const Row* event = row ? turn.tables[Name::Event].Find(row->Int("Event")) : nullptr;
  if (!event) return std::nullopt;
  return Goal{static_cast<GoalKind>(event->Int("Type")), event->Int("Sort"), event->Int("Num")};
}

// Searches by task number or by entity, whichever member is given. 0 must find nothing: every task
// that is not in hand has entity 0, and a request with entity 0 would otherwise reach one of
// those.
Task* FindTask(Role& role, int Task::*key, int value) {
  const auto found = std::ranges::find(role.tasks, value, key);
  return value == 0 || found == role.tasks.end() ? nullptr : &*found;
}

// Only a later period counts, so a clock that is set back opens nothing.
bool MayRepeat(const Row& row, const Task& task, Time now) {
  // A daily task done on day 10 is refused for the rest of day 10 and opens on day 11. A Type
  // outside the enumeration is treated like Once.
  switch (static_cast<Repetition>(row.Int("Type"))) {
    case Repetition::Always:
      return true;
    case Repetition::Daily:
      return DayOf(now) > DayOf(task.done_at);
    case Repetition::Weekly:
      return WeekOf(now) > WeekOf(task.done_at);
    case Repetition::Once:
      break;
  }
  return false;
}

// A task is on offer when someone gives it, its goal can be read and its predecessor has been
// done. Only the first giver's Front is looked at; 0 there means no predecessor. Accepting a task
// again leaves its done mark, so the tasks that follow it stay open meanwhile.
bool IsOffered(Turn& turn, int task) {
  const tables::Rows givers = turn.tables[Name::Receive].Where("Task", task);
  if (givers.empty() || !GoalOf(turn, task)) return false;
  const int front = givers.front()->Int("Front");
  const Task* before = FindTask(turn.role, &Task::task, front);
  return front == 0 || (before && before->done);
}

Answer ListTasks(Turn& turn) {
  // The client asks for its tasks last, and sees that it holds enough for one only when a bag arrives.
  const auto is_collecting = [&](const Task& task) {
    const std::optional<Goal> goal = GoalOf(turn, task.task);
    return task.entity != 0 && goal && goal->kind == GoalKind::Collect;
  };
  if (std::ranges::any_of(turn.role.tasks, is_collecting)) {
    turn.pushes.push_back({kBagEntryPoint, {Code(Status::Success)}});
  }
  return Status::Success;
}

Answer Accept(Turn& turn, int id) {
  if (!IsOffered(turn, id)) return Status::Failed;
  std::vector<Task>& tasks = turn.role.tasks;
  Task* task = FindTask(turn.role, &Task::task, id);
  // The Task row can be dereferenced because IsOffered has already found it through GoalOf. A
  // known task is refused while it is in hand, or when its period is not over.
  if (task && (task->entity != 0 || !MayRepeat(*turn.tables[Name::Task].Find(id), *task, turn.now))) {
    return Status::Failed;
  }
  // Inserting at the lower bound keeps the list sorted by task number, which the next search of
  // this kind depends on. The insertion may move the whole vector, so the pointer is taken from
  // its result.
  if (!task) task = &*tasks.insert(std::ranges::lower_bound(tasks, id, {}, &Task::task), {.task = id});
  // A new entity for each acceptance: requests that still name an earlier one no longer find the
  // task.
  task->entity = turn.role.NewId();
  task->progress = 0;
  turn.resend_bag = true;  // so that what the player already holds is counted
  return Status::Success;
}

Answer Abandon(Turn& turn, int entity) {
  Task* task = FindTask(turn.role, &Task::entity, entity);
  if (!task) return Status::Failed;
  task->entity = 0;
  // Tasks done before stay in the list without an entity, since MayRepeat needs their time and
  // IsOffered their done mark. Only those never completed are forgotten.
  std::erase_if(turn.role.tasks, [](const Task& other) { return other.entity == 0 && !other.done; });
  return Status::Success;
}

Answer Synchronize(Turn& turn, int entity, int count) {
  Task* task = FindTask(turn.role, &Task::entity, entity);
  const std::optional<Goal> goal = task ? GoalOf(turn, task->task) : std::nullopt;
  if (!goal || count < 0 || count > goal->count) return Status::Failed;
  // Progress only rises, so a report that arrives late with a lower count takes nothing back.
  task->progress = std::max(task->progress, count);
  return Status::Success;
}

// A hero who joins through a task steps into a free place: one who fights alone ends it with a single blow.
void PlaceNewcomers(Role& role, int last_old_id) {
  // Gives each empty place to the first unplaced newcomer in the list. Setting its place makes it
  // count as placed, so the next round picks another; once there are none left, the remaining
  // places stay empty.
  for (int place = 1; place <= kFormationPlaces; ++place) {
    const auto stands_there = [place](const Unit& unit) { return unit.Placed() && unit.used == place; };
    if (std::ranges::any_of(role.units, stands_there)) continue;
    const auto newcomer = std::ranges::find_if(role.units, [last_old_id](const Unit& unit) {
      return unit.hero && unit.id > last_old_id && !unit.Placed();
    });
    if (newcomer != role.units.end()) newcomer->used = place;
  }
}

// The count may exceed the goal: the client sends what it has counted.
Answer HandIn(Turn& turn, int entity, int count) {
  Task* task = FindTask(turn.role, &Task::entity, entity);
  const std::optional<Goal> goal = task ? GoalOf(turn, task->task) : std::nullopt;
  // Both the count sent now and the progress synchronized earlier must reach the goal. With a goal
  // of 10, a count of 12 passes with progress 10 but fails with progress 9.
  if (!goal || std::min(count, task->progress) < goal->count) return Status::Failed;
  const Row& row = *turn.tables[Name::Task].Find(task->task);
  if (goal->kind == GoalKind::Collect && row.Int("Deduction") != 0) {
    // TakeSpare takes what there is without complaint, so the amount has to be checked first.
    if (CountSpare(turn.role, goal->target) < goal->count) return Status::NoSuchItem;
    TakeSpare(turn.role, goal->target, goal->count);
  }
  task->entity = 0;
  task->done = true;
  // The time of completion never moves back, even if the clock did; otherwise a daily task could
  // open again too early.
  task->done_at = std::max(task->done_at, turn.now);
  // Must be read before the award: PlaceNewcomers recognizes the heroes it brings by ids above
  // this one.
  const int last_old_id = turn.role.last_id;
  const Status awarded = Award(turn, row.Int("Reward"), Occasion::Task);
  PlaceNewcomers(turn.role, last_old_id);
  return awarded;
}

}  // namespace

void AddTasks(Requests& requests) {
  requests.Add({"CSysNetInitTaskInfo", kTasksEntryPoint}, ListTasks);
  requests.Add({"CSysNetAcceptTask", "UIAcceptTaskCallBack"}, Accept);
  requests.Add({"CSysNetAbandonTask", "UICancleTaskCallBack"}, Abandon);
  requests.Add({"CSysNetSynchronizeTask", "UISynchronizeTaskCallBack"}, Synchronize);
  requests.Add({"CSysNetCommitTask", "UICommitTaskCallBack"}, HandIn);
}

}  // namespace realm
