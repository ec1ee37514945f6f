// Talking to an NPC: one window lists its tasks, a second offers one of them.
#include "hub/npc_dialogue.h"

#include <fmt/format.h>

#include <ranges>

#include "core/static_tables.h"
#include "engine/skeleton.h"
#include "hub/modules.h"
#include "hub/npc_tasks.h"
#include "hub/task_progress.h"
#include "hub/task_requests.h"
#include "hub/task_screen.h"
#include "hub/task_widgets.h"
#include "native/entry_points.h"

namespace game {
namespace {

constexpr int kSlotCount = 4;

Screen chat{"ccbtask/UITaskChat", "UITaskChatLayer"};
Screen offer{"ccbtask/UITaskChatAccept", "UITaskChatAcceptLayer"};

// Ids only: the lists may change while a window is open.
struct State {
  int firstMenuNpcID = 0;
  // In slot order: slot 1 is at index 0.
  std::vector<int> firstMenuTaskID;
  int secMenuNpcID = 0;
  int secMenuTaskID = 0;
} state;

// Reads the NPC's tasks afresh, so the result is empty once the task no longer belongs to this
// NPC. The entry is returned as a copy because the list ends with this call.
std::optional<TaskEntry> FindTask(int npc_id, int task_id) {
  const TaskList tasks = GetNpcTaskList(npc_id);
  const auto found = tasks.find(task_id);
  return found == tasks.end() ? std::nullopt : std::optional(found->second);
}

// An NPC without a row gets a default one, so the window can still be filled.
NpcRow Speaker(int npc_id) { return First(SysGetNPCRows(kNpc.ID, npc_id)).value_or(NpcRow()); }

void ShowSpeaker(const View& window, const NpcRow& npc) {
  window.SetText("SpeakerName", npc.Name);
  const auto stand = window.Emptied("SpeakerFigure");
  if (engine::Skeleton::Exists(npc.Lookface)) stand->Add<engine::Skeleton>(npc.Lookface)->Play("stand");
}

struct StatusLook {
  std::string_view text;
  std::string_view mark;
};

// Every status but the two tested here counts as in progress.
StatusLook LookOf(mNpcTaskStatus status) {
  if (status == mNpcTaskStatus::NOT_START) return {"尚未开始", "tanhao_huang.png"};
  if (status == mNpcTaskStatus::OVER_NOT_COMMIT) return {"任务完成", "wenhao_huang.png"};
  return {"进行中。。。", "wenhao_hui.png"};
}

void FillSlot(int slot, const TaskEntry& entry) {
  const StatusLook look = LookOf(entry.State);
  chat.SetText(Numbered("UITaskChatTextBoxTTF{}", slot), fmt::format("{}({})", entry.task.Name, look.text));
  chat.Node<Sprite>(Numbered("SlotMark{}", slot))->SetImage(look.mark);
}

// The slots that are used come to rest on the speech box.
void HideSlotsAfter(int used) {
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    chat.SetVisible(Numbered("UITaskChatTextBoxTTF{}", slot), slot <= used);
    chat.SetVisible(Numbered("UITaskChatTextBoxBtn{}", slot), slot <= used);
  }
  const auto slots = chat.Node("Slots");
  // The slots share the height evenly and move down by one pitch for each unused slot. With a
  // height of 200 and three slots used, the pitch is 50 and the group moves down 50.
  const float pitch = slots->ContentSize().height / kSlotCount;
  slots->SetPosition({0, -pitch * static_cast<float>(kSlotCount - used)});
}

// Lists at most the first four tasks and records their ids in the same order as the slots, which
// is what `UITaskChatTextClick` relies on.
void SysNpcChatRefresh(int npc_id, const TaskList& tasks) {
  state.firstMenuNpcID = npc_id;
  state.firstMenuTaskID.clear();
  int used = 0;
  for (const auto& [id, entry] : tasks | std::views::take(kSlotCount)) {
    FillSlot(++used, entry);
    state.firstMenuTaskID.push_back(id);
  }
  HideSlotsAfter(used);
  const NpcRow npc = Speaker(npc_id);
  ShowSpeaker(chat, npc);
  chat.SetText("Greeting", npc.DoingMessage);
}

void SysNpcChatShow() { chat.Show(); }
void SysNpcChatHide() { chat.Hide(); }

void SysNpcChatAcceptRefresh(int npc_id, const TaskEntry& entry) {
  state.secMenuNpcID = npc_id;
  state.secMenuTaskID = entry.TaskID;
  ShowSpeaker(offer, Speaker(npc_id));
  offer.SetText("UITaskChatAcceptTitleTTF", entry.task.Description);
  offer.SetText("OfferGoal", LogicGetTaskObjectDescription(entry.goal));
  FillTaskBadge(offer, entry);
  SysTaskAwardViewShow(*offer.Emptied("OfferRewards"), entry.task);
}

// The window has to be shown first, since the refresh writes into its nodes.
void SysNpcChatAcceptShow(int npc_id, const TaskEntry& entry) {
  offer.Show();
  SysNpcChatAcceptRefresh(npc_id, entry);
}

// Hiding the window leaves the stored ids alone, so they can still be read afterwards.
// `HideSlotsAfter` hides the buttons of unused slots, which keeps the index within the list.
void UITaskChatTextClick(int slot) {
  SysNpcChatHide();
  const auto entry = FindTask(state.firstMenuNpcID, state.firstMenuTaskID.at(slot - 1));
  // The task may have gone since the window was filled; then the click just closes it.
  if (!entry) return;
  // A task not yet started leads to its offer; one in progress or finished leads to the task
  // screen.
  if (entry->State == mNpcTaskStatus::NOT_START) {
    SysNpcChatAcceptShow(state.firstMenuNpcID, *entry);
  } else {
    SysTaskShow(LogicTaskGetDefaultMenuIndex());
  }
}

// The window stays until the answer, so that a refusal can be tried again.
void UITaskChatTextBoxClick() {
  // The status is looked up again at each click. A task that is gone closes the window, and one
  // already accepted is not asked for twice.
  const auto entry = FindTask(state.secMenuNpcID, state.secMenuTaskID);
  if (!entry) return SysNpcChatAcceptHide();
  if (entry->State == mNpcTaskStatus::NOT_START) AcceptTask(entry->TaskID);
}

void Click_NpcCallBack(int npc_id) {
  // Runs even for an NPC without tasks, and before the list is read, so that the window shows any
  // change it makes.
  LogicTaskFindNPC(npc_id);
  const TaskList tasks = GetNpcTaskList(npc_id);
  if (tasks.empty()) return;
  SysNpcChatShow();
  SysNpcChatRefresh(npc_id, tasks);
}

}  // namespace

void InitNpcDialogue() {
  state = {};
  // These are the numbered names, with slots from 1 to 4; the same name without a number belongs
  // to the offer window's button.
  chat.BindNumbered("UITaskChatTextBoxClick{}", kSlotCount, UITaskChatTextClick);
  chat.Bind({{"UITaskChatCloseClick", SysNpcChatHide}});
  offer.Bind({{"UITaskChatTextBoxClick", UITaskChatTextBoxClick},
              {"UITaskChatAcceptCloseClick", SysNpcChatAcceptHide}});
  native::Offer("Click_NpcCallBack", Click_NpcCallBack);
}

void SysNpcChatAcceptHide() { offer.Hide(); }

}  // namespace game
