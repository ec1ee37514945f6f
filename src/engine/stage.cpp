/*
 * Runs the scene: passes input to the keyboard and the touch router, moves timers and nodes on,
 * and fills the draw list. Work that can call back into game code goes through Dispatch, which
 * catches errors and delays the release of removed nodes. A frame is an Update, then a Draw if
 * NeedsDraw says so, and IdleSeconds tells how long the loop may wait.
 */
#include "engine/stage.h"

#include <algorithm>
#include <utility>

#include "engine/canvas.h"
#include "engine/edit_box.h"
#include "engine/error.h"
#include "engine/log.h"
#include "engine/touch_router.h"

namespace engine {
namespace {

constexpr std::string_view kKitAtlas = "kit/kit.plist";

Stage* current_stage = nullptr;

// Visits a parent before its children. The visitor must not add or remove nodes, since the child
// lists are being walked.
template <class Visit>
void ForEachNode(const Ref<Node>& node, const Visit& visit) {
  if (!node) return;
  visit(node);
  for (const Ref<Node>& child : node->Children()) ForEachNode(child, visit);
}

void LogError(std::string_view message, std::string_view traceback) {
  log::Write(log::Level::kError, fmt::format("{}\n{}", message, traceback));
}

}  // namespace

Stage::Stage(std::vector<std::filesystem::path> resource_folders, const FontMetrics& font)
    : font_(font), assets_(std::move(resource_folders)), touches_(std::make_unique<TouchRouter>()) {
  if (current_stage != nullptr) throw Error("there is a stage already");
  if (assets_.Locate(kKitAtlas)) assets_.AddAtlas(kKitAtlas);
  // Set last, so a constructor that throws leaves no pointer to a half-built stage.
  current_stage = this;
}

Stage::~Stage() {
  if (scene_) scene_->SetInScene(false);
  scene_.reset();
  ReleaseRemovedNodes();
  // Cleared last, because nodes that die above may still ask for the current stage.
  current_stage = nullptr;
}

Stage& Stage::Current() {
  if (current_stage == nullptr) throw Error("there is no stage");
  return *current_stage;
}

void Stage::RunScene(Ref<Node> scene) {
  if (scene == scene_) return;
  if (scene && scene->parent_ != nullptr) scene->Unlink();
  // The new scene is in place before the old one is retired, so code that runs on the way out
  // already finds the new one.
  Ref<Node> old = std::exchange(scene_, std::move(scene));
  if (scene_) scene_->SetInScene(true);
  needs_draw_ = true;
  if (old) Node::Retire(std::move(old));
}

// Events

void Stage::Dispatch(const std::function<void()>& event) {
  ++event_depth_;
  try {
    if (event) event();
  } catch (const std::exception& error) {
    Report(error.what());
  } catch (...) {
    Report("an exception of unknown type");
  }
  // Only the outermost event releases nodes: one removed by a callback inside a touch lives until
  // the touch is done. The depth is still 1 here, so an event started by a dying node counts as
  // nested and does not begin a release of its own.
  if (event_depth_ == 1) ReleaseRemovedNodes();
  --event_depth_;
}

void Stage::SetErrorHandler(ErrorHandler handler) { error_handler_ = std::move(handler); }

void Stage::Report(std::string_view message) const {
  const std::string traceback = Traceback();
  // A copy, as the handler may set another one while it runs.
  const ErrorHandler handler = error_handler_ ? error_handler_ : LogError;
  try {
    handler(message, traceback);
  } catch (...) {
    LogError(fmt::format("the error handler failed on: {}", message), traceback);
  }
}

// What a dying node's callbacks own may remove further nodes as it goes.
void Stage::ReleaseRemovedNodes() {
  while (!graveyard_.empty()) std::exchange(graveyard_, {}).clear();
}

// Frames

void Stage::Update(float seconds, float stall) {
  ++frame_number_;
  // Collected before the timers run, so a node that a timer sets going waits for the next frame.
  // Weak pointers let nodes die in between.
  std::vector<std::weak_ptr<Node>> busy;
  ForEachNode(scene_, [&busy](const Ref<Node>& node) {
    if (node->Busy() && !node->Held()) busy.push_back(node);
  });

  Dispatch([this] { keyboard_.LeaveHiddenBox(); });
  // With 0.02 seconds and a stall of 1, timers move by 1.02 and nodes by 0.02.
  scheduler_.Update(seconds + stall);
  for (const auto& weak : busy) {
    const Ref<Node> node = weak.lock();
    // An earlier node or a timer may have taken this one out of the scene. Each has its own event,
    // so one that throws does not stop the rest.
    if (node && node->InScene()) Dispatch([&] { node->Advance(seconds); });
  }
}

const DrawList& Stage::Draw() {
  draw_list_.clear();
  Canvas canvas(draw_list_, RectOf(kDesignSize));
  if (scene_) {
    scene_->MarkCovered();
    scene_->Render(canvas, {});
  }
  // Cleared after rendering, so a change flagged while drawing does not ask for another frame.
  needs_draw_ = false;
  return draw_list_;
}

float Stage::IdleSeconds() const {
  float idle = scheduler_.IdleSeconds();
  ForEachNode(scene_, [&idle](const Ref<Node>& node) {
    // Once the wait is down to 0 no node can shorten it, and the rest are not asked.
    if (idle > 0 && node->Busy() && !node->Held()) idle = std::min(idle, node->IdleSeconds());
  });
  return std::max(idle, 0.F);
}

// Input

void Stage::TouchBegan(Vec2 point) {
  Dispatch([&] {
    // A touch elsewhere takes the keyboard from the edit box before the touch itself is delivered.
    if (const auto box = keyboard_.Box(); box && TouchTarget(point).Get() != box.Get()) keyboard_.Focus({});
    touches_->Began(scene_, point);
  });
}

void Stage::TouchMoved(Vec2 point) {
  Dispatch([&] { touches_->Moved(point); });
}

void Stage::TouchEnded(Vec2 point) {
  Dispatch([&] { touches_->Ended(point); });
}

void Stage::CancelPresses() { touches_->CancelPresses(); }

void Stage::ClaimTouch() { touches_->ClaimTouch(); }

Handle<Node> Stage::TouchTarget(Vec2 point) const { return TouchRouter::Target(scene_, point); }

bool Stage::Blocked(Vec2 point) const { return TouchRouter::Blocked(scene_, point); }

void Stage::Wheel(Vec2 point, float notches) {
  Dispatch([&] { TouchRouter::Wheel(scene_, point, notches); });
}

void Stage::SetKeyHandler(std::function<void(Key)> handler) { key_handler_ = std::move(handler); }

// The edit box comes first, then the node to dismiss on back, then the handler. If that node has
// already gone, its handle is empty and the back key reaches the handler.
void Stage::PressKey(Key key) {
  Dispatch([&] {
    if (keyboard_.Press(key)) return;
    if (key == Key::kBack && dismissed_on_back_) {
      // The handle is emptied before the removal, so a back key pressed from within it does not
      // find the node again.
      return std::exchange(dismissed_on_back_, {})->RemoveFromParent();
    }
    if (const auto handler = key_handler_) handler(key);
  });
}

void Stage::InputText(std::string_view text) {
  Dispatch([&] { keyboard_.Input(text); });
}

void Stage::ComposeText(std::string_view text) { keyboard_.Compose(text); }

std::optional<Rect> Stage::TextInputBox() const {
  const Handle<EditBox> box = keyboard_.Box();
  return box ? std::optional(box->ScreenBox()) : std::nullopt;
}

}  // namespace engine
