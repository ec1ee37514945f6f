// The task screen: a list on three tabs, and the details and actions of the selected task.
#include "hub/task_screen.h"

#include "core/features.h"
#include "core/table.h"
#include "core/widgets.h"
#include "hub/auto_way.h"
#include "hub/modules.h"
#include "hub/task_requests.h"
#include "hub/task_widgets.h"
#include "native/entry_points.h"

namespace game {
namespace {

constexpr engine::Size kRowSize{280, 80};
// Marks the loaded row inside its table cell, so that later fills and selection changes can find
// it.
constexpr int mTaskCellTag = 99;
// Nothing here sets these tags: the direct children of the row's root must already carry them.
enum RowTag { kNameTag = 1, kUnselectedTag, kSelectedTag };

Screen screen{"ccbtask/UITask", "UITaskLayer"};

struct State {
  mTaskIndex mTaskCurShowIndex = mTaskIndex::NOT_RECEIVE;
  // The tasks as they were when the tab was drawn.
  std::vector<TaskEntry> rows;
  // Must be a valid index while there are rows: new rows reset it to 0, and a tap sets it to the
  // row tapped.
  int preCellIdx = 0;  // the selected row
  Handle<engine::TableView> list;
} state;

// Returns a copy, so the task stays usable after the rows are replaced or cleared.
std::optional<TaskEntry> LogicGetSelectedTask() {
  if (state.rows.empty()) return std::nullopt;
  return state.rows[state.preCellIdx];
}

void LogicChangeItemStatus(Node& cell, bool selected) {
  const auto row = cell.ChildByTag(mTaskCellTag);
  row->ChildByTag(kUnselectedTag)->SetVisible(!selected);
  row->ChildByTag(kSelectedTag)->SetVisible(selected);
}

// Serves new cells and refilled ones alike, so it sets the selection mark too. Otherwise a
// refilled cell could keep the mark of the row it showed before.
void FillRow(Node& cell, int index) {
  const View row(cell.ChildByTag(mTaskCellTag).As<engine::Layout>());
  SetLabelTTFString(row.Root()->ChildByTag(kNameTag).As<Label>(), TaskHeadline(state.rows[index]));
  FillTaskBadge(row, state.rows[index]);
  LogicChangeItemStatus(cell, index == state.preCellIdx);
}

void SysTaskListItemInit(Node& cell, int index) {
  View::Load("ccbitem/UITaskSub1", cell).Root()->SetTag(mTaskCellTag);
  FillRow(cell, index);
}

std::string Details(const TaskEntry& entry) {
  return entry.task.Description + "\n任务目标:" + LogicGetTaskObjectDescription(entry.goal);
}

// Draws the details of the selected row, or the empty notice with both action buttons disabled
// when there is none.
void LogicTaskOnTouchList() {
  const auto row = LogicGetSelectedTask();
  screen.SetVisible("TaskHeadings", row.has_value());
  screen.SetVisible("TaskNothing", !row);
  screen.SetText("UITaskDescribeTTF", row ? Details(*row) : "");
  // Emptied in either case, so the rewards of the task shown before do not linger.
  const auto rewards = screen.Emptied("UITaskRewardLayer");
  if (row) SysTaskAwardViewShow(*rewards, row->task);
  screen.SetEnabled("UITaskAwardBtn", row && row->Finished());
  screen.SetEnabled("UITaskAutoWayBtn",
                    row && row->State == mNpcTaskStatus::UNDER_WAY && LogicIsAutoWayTask(row->goal.Type));
}

void SelectRow(Node& cell, int index, Vec2 /*point*/) {
  // The mark is taken off first, so that tapping the selected row again leaves it marked. The
  // earlier row may have no cell at the moment; FillRow then draws it by the new index.
  if (const auto before = state.list->CellAt(state.preCellIdx)) LogicChangeItemStatus(*before, false);
  LogicChangeItemStatus(cell, true);
  state.preCellIdx = index;
  LogicTaskOnTouchList();
}

// The callbacks read state.rows whenever they run, so new rows need a reload but no new table.
void SysTaskInit() {
  state.list = AddTable(*screen.Node("UITaskListLayer"), engine::Direction::kVertical,
                        {.cell_size = kRowSize,
                         .count = [] { return static_cast<int>(state.rows.size()); },
                         .build = SysTaskListItemInit,
                         .tap = SelectRow,
                         .refill = FillRow});
}

void UITaskInitTaskTableView(std::vector<TaskEntry> rows) {
  // Rows and index change together, before the reload that draws from both. An old index of 4 kept
  // over two new rows would read past their end.
  state.rows = std::move(rows);
  state.preCellIdx = 0;
  state.list->Reload();
  state.list->ScrollToStart();
  LogicTaskOnTouchList();
}

void SysSetShowPageIndex(mTaskIndex tab) {
  state.mTaskCurShowIndex = tab;
  // Tabs count from 1 and the buttons from 0: HAS_RECEIVE is 2, so it selects button 1,
  // UITaskOwnBtn.
  SelectOneOf(screen, {"UITaskCanBtn", "UITaskOwnBtn", "UITaskExerciseBtn"}, static_cast<int>(tab) - 1);
}

void LogicTaskChangePageIndex(mTaskIndex tab) {
  // The tab is stored first, because the refresh reads it to choose the rows, the layers and the
  // caption.
  SysSetShowPageIndex(tab);
  SysTaskRefresh();
}

std::vector<TaskEntry> TasksOf(mTaskIndex tab) {
  if (tab == mTaskIndex::NOT_RECEIVE) return GetAcceptableTasks();
  if (tab == mTaskIndex::HAS_RECEIVE) return GetAcceptedTaskList();
  // The activity tab has no list of its own and shows only its caption.
  return {};
}

std::string_view EmptyCaption(mTaskIndex tab) {
  if (tab == mTaskIndex::NOT_RECEIVE) return "眼下没有新的委托\n先把手头的事办妥吧";
  if (tab == mTaskIndex::HAS_RECEIVE) return "手头一件差事也没有\n找头顶感叹号的人聊聊吧";
  return "近来江湖太平\n暂时没有活动";
}

void SysTaskHide() { screen.Hide(); }

void UITaskTakeinTaskClick() {
  // The request goes out before the screen hides, since its removal clears the rows and with them
  // the selection.
  if (const auto row = LogicGetSelectedTask()) AcceptTask(row->TaskID);
  SysTaskHide();
  PlayerGuideShowOnce(PlayerGuideKey::FinishTask);
}

// The screen stays open; the row goes when a successful answer refreshes the lists and the screen.
void UITaskDorpClick() {
  if (const auto row = LogicGetSelectedTask()) AbandonTask(*row);
}

void UITaskCloseClick() {
  SysTaskHide();
  PlayerGuideShowOnce(PlayerGuideKey::GoBag);
}

void UITaskAwardClick() {
  // As with accepting, the selection is needed before the screen closes.
  if (const auto row = LogicGetSelectedTask()) HandInTask(*row);
  UITaskCloseClick();
}

void UITaskAutoWayClick() {
  const auto row = LogicGetSelectedTask();
  if (!row) return;
  LogicTaskAutoWay(row->goal);
  SysTaskHide();
}

// Only the answers to the screen's own requests redraw it.
void RefreshUITaskCallBack() {}

}  // namespace

void InitTaskScreen() {
  state = {};
  // Drops the rows and the table handle with the screen, so the next showing starts afresh.
  screen.OnRemoved([] { state = {}; });
  screen.Bind({{"UITaskCanClick", [] { LogicTaskChangePageIndex(mTaskIndex::NOT_RECEIVE); }},
               {"UITaskOwnClick", [] { LogicTaskChangePageIndex(mTaskIndex::HAS_RECEIVE); }},
               {"UITaskExerciseClick", [] { LogicTaskChangePageIndex(mTaskIndex::ACTIVITY_TASK); }},
               {"UITaskTakeinTaskClick", UITaskTakeinTaskClick},
               {"UITaskDorpClick", UITaskDorpClick},
               {"UITaskAwardClick", UITaskAwardClick},
               {"UITaskAutoWayClick", UITaskAutoWayClick},
               {"UITaskCloseClick", UITaskCloseClick}});
  native::Offer("RefreshUITaskCallBack", RefreshUITaskCallBack);
}

void SysTaskShow(mTaskIndex tab) {
  // Going on while the screen is already shown would add a second table over the first.
  if (!screen.Show()) return;
  // The table must exist before the tab is chosen, as the refresh reloads it at once.
  SysTaskInit();
  LogicTaskChangePageIndex(tab);
}

// Draws the current tab again from the lists. The selection returns to the first row and the list
// to its start, even when the tasks are the same.
void SysTaskRefresh() {
  if (!screen.Shown()) return;
  const mTaskIndex tab = state.mTaskCurShowIndex;
  screen.SetVisible("UITaskTakeinTaskLayer", tab == mTaskIndex::NOT_RECEIVE);
  screen.SetVisible("UITaskDorpLayer", tab == mTaskIndex::HAS_RECEIVE);
  screen.SetVisible("UITaskFinishLayer", tab == mTaskIndex::HAS_RECEIVE);
  screen.SetText("TaskNothingTxt", EmptyCaption(tab));
  UITaskInitTaskTableView(TasksOf(tab));
}

// Prefers the accepted tasks, finished ones included, and falls back to the acceptable ones when
// there are none.
mTaskIndex LogicTaskGetDefaultMenuIndex() {
  return GetAcceptedTaskList().empty() ? mTaskIndex::NOT_RECEIVE : mTaskIndex::HAS_RECEIVE;
}

}  // namespace game
