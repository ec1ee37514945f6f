/*
 * Turns tasks and their table rows into the headline, goal sentence, badge and reward table that
 * the main page and the task screen show. The goal sentence and the badge both rest on TargetOf,
 * which finds the NPC or item a goal is about. A missing row does not stop the drawing: the name
 * or face stays empty, or the reward gets no cell.
 */
#include "hub/task_widgets.h"

#include <fmt/format.h>

#include "core/static_tables.h"
#include "core/table.h"
#include "core/widgets.h"
#include "engine/log.h"

namespace game {
namespace {

constexpr engine::Size kAwardCellSize{100, 90};
constexpr int kPlainQuality = 1;

struct Target {
  std::string Name;
  std::string Lookface;
};

struct TaskAwardCell {
  int Quality = kPlainQuality;
  std::string Lookface;
  std::string Name;
};

// Sort is an NPC id for FIND_NPC and an item id for the other two, as monsters are looked up among
// the items. Other types and missing rows give empty strings.
Target TargetOf(const EventRow& goal) {
  if (goal.Type == gTaskEventType::FIND_NPC) {
    if (const auto npc = First(SysGetNPCRows(kNpc.ID, goal.Sort))) return {npc->Name, npc->Lookface};
  } else if (goal.Type == gTaskEventType::KILL || goal.Type == gTaskEventType::FIND_ITEM) {
    if (const auto item = SysGetItemInfo(goal.Sort)) return {item->Name, item->Lookface};
  }
  return {};
}

// An amount has no quality of its own and gets the plain one. A name of 金币 and an amount of 50
// give "金币+50".
TaskAwardCell AmountCell(std::string_view icon, std::string_view name, int amount) {
  return {kPlainQuality, std::string(icon), fmt::format("{}+{}", name, amount)};
}

std::optional<TaskAwardCell> CellOf(const RewardRow& reward) {
  switch (reward.Type) {
    case gRewardType::GOLD:
      return AmountCell(gOtherIcon.GoldIcon, "金币", reward.Num);
    case gRewardType::PLATFORM:
      return AmountCell(gOtherIcon.PlatformIcon, "钻石", reward.Num);
    case gRewardType::EXP:
      return AmountCell(gOtherIcon.ExpIcon, "经验", reward.Num);
    case gRewardType::ITEMS:
      // For an item, Num is its id and not an amount, so the cell shows the name without a number.
      if (const auto item = SysGetItemInfo(reward.Num)) return {{item->Quality, item->Lookface, item->Name}};
      engine::log::Warning("The item {} of reward {} has no row", reward.Num, reward.ID);
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

void BuildAwardCell(Node& parent, const TaskAwardCell& cell) {
  const View view = View::Load("ccbitem/task_award", parent);
  AddFramedIcon(*view.Node("AwardIcon"), cell.Lookface, cell.Quality);
  view.SetText("AwardName", cell.Name);
}

}  // namespace

// A task under way with 2 of 5 done gets "(2/5)" after its name; a finished one gets the word for
// done instead of numbers.
std::string TaskHeadline(const TaskEntry& entry) {
  return entry.Finished() ? entry.task.Name + "(完成)"
                          : fmt::format("{}({}/{})", entry.task.Name, entry.Num, entry.goal.Num);
}

// When the target has no row, the sentence is still built, with nothing where the name would be.
std::string LogicGetTaskObjectDescription(const EventRow& goal) {
  const std::string name = TargetOf(goal).Name;
  switch (goal.Type) {
    case gTaskEventType::FIND_NPC:
      return "和" + name + "对话";
    case gTaskEventType::FIND_ITEM:
      return "收集" + name;
    case gTaskEventType::KILL:
      return "击杀" + name;
    default:
      return {};
  }
}

void FillTaskBadge(const View& view, const TaskEntry& entry) {
  const std::string lookface = TargetOf(entry.goal).Lookface;
  // Emptied first, so that filling a row again does not stack one face upon another. Without a
  // face the scroll is shown in its place.
  const auto face = view.Emptied("BadgeFace");
  if (!lookface.empty()) face->AddChild(createRoundIcon(IconName(lookface), "mengban2.png"));
  view.SetVisible("BadgeScroll", lookface.empty());
  view.SetVisible("BadgeFinished", entry.Finished());
}

void SysTaskAwardViewShow(Node& holder, const TaskRow& task) {
  std::vector<TaskAwardCell> cells;
  for (const RewardRow& reward : SysGetRewardRows(kAward.Reward, task.Reward)) {
    // Rewards without a cell are left out before counting, so they leave no gap in the table.
    if (auto cell = CellOf(reward)) cells.push_back(std::move(*cell));
  }
  // The table calls these after this function has returned, so they hold their own copies of the
  // count and the cells.
  AddTable(holder, engine::Direction::kHorizontal,
           {.cell_size = kAwardCellSize,
            .count = [count = static_cast<int>(cells.size())] { return count; },
            .build = [cells](Node& cell, int index) { BuildAwardCell(cell, cells[index]); }});
}

}  // namespace game
