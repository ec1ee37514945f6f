/*
 * Sends the accept, abandon and hand-in requests and deals with their answers. Abandoning and
 * handing in each keep a queue of task ids, so that an answer is matched to the oldest request of
 * its kind. Success takes that task out of the finished list and redraws the task screen.
 */
#include "hub/task_requests.h"

#include <deque>

#include "core/bridge.h"
#include "core/overlays.h"
#include "core/status.h"
#include "hub/modules.h"
#include "hub/npc_dialogue.h"
#include "hub/task_screen.h"
#include "native/entry_points.h"

namespace game {
namespace {

// An answer does not name its task, but answers come in the order of their requests.
struct Unanswered {
  std::deque<int> abandoned;
  std::deque<int> handed_in;
} unanswered;

void Settle(std::deque<int>& task_ids, int status) {
  const bool succeeded = Succeeded(status);
  if (!task_ids.empty()) {
    if (succeeded) SetFinishNotCommitTaskListAndRefreshUI(task_ids.front(), std::nullopt);
    // The id goes even after a failure, or the next answer would be matched to it. An answer that
    // finds the queue empty removes no task.
    task_ids.pop_front();
  }
  if (succeeded) SysTaskRefresh();
}

void UIAcceptTaskCallBack(int status) {
  if (!Succeeded(status)) return;
  SysNpcChatAcceptHide();
  SysTaskRefresh();
}

void UICancleTaskCallBack(int status) { Settle(unanswered.abandoned, status); }
void UICommitTaskCallBack(int status) { Settle(unanswered.handed_in, status); }
void UISynchronizeTaskCallBack(int status) { Succeeded(status); }

}  // namespace

void InitTaskRequests() {
  unanswered = {};
  native::Offer("UIAcceptTaskCallBack", UIAcceptTaskCallBack);
  native::Offer("UICancleTaskCallBack", UICancleTaskCallBack);
  native::Offer("UICommitTaskCallBack", UICommitTaskCallBack);
  native::Offer("UISynchronizeTaskCallBack", UISynchronizeTaskCallBack);
}

void AcceptTask(int task_id) {
  SysNetAcceptTask(task_id);
  NetLoadingShow();
}

void AbandonTask(const TaskEntry& entry) {
  // The id is queued before the request is sent, so that it is there whenever the answer comes.
  unanswered.abandoned.push_back(entry.TaskID);
  SysNetAbandonTask(entry.EntityID);
  NetLoadingShow();
}

void HandInTask(const TaskEntry& entry) {
  unanswered.handed_in.push_back(entry.TaskID);
  SysNetCommitTask(entry.EntityID, entry.Num);
  NetLoadingShow();
}

void ForgetTaskRequests() { unanswered = {}; }

}  // namespace game
