#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/assets.h"
#include "engine/draw_list.h"
#include "engine/keyboard.h"
#include "engine/node.h"
#include "engine/owner_tables.h"
#include "engine/scheduler.h"

namespace engine {

class TouchRouter;

// The running scene with everything that drives it. One exists at a time, and nodes find it as `Current`.
class Stage {
 public:
  using ErrorHandler = std::function<void(std::string_view message, std::string_view traceback)>;

  // The frame cache starts with the control kit, "kit/kit.plist", if the folders have it.
  Stage(std::vector<std::filesystem::path> resource_folders, const FontMetrics& font);
  // Lets the scene go without running any on-removed hook.
  ~Stage();
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;
  static Stage& Current();

  Assets& GetAssets() { return assets_; }
  Scheduler& GetScheduler() { return scheduler_; }
  Keyboard& GetKeyboard() { return keyboard_; }
  OwnerTables& GetOwnerTables() { return owner_tables_; }
  const FontMetrics& Font() const { return font_; }

  void RunScene(Ref<Node> scene);
  Handle<Node> Scene() const { return scene_; }
  // Gets the keys that no edit box takes.
  void SetKeyHandler(std::function<void(Key)> handler);
  // While this node is there, the back key removes it and does not reach the key handler.
  void DismissOnBack(const Handle<Node>& node) { dismissed_on_back_ = node; }

  // Runs one event: what it throws goes to the error handler, and the nodes it removed are released when it
  // ends. Every touch, key, timer, action callback and end notification runs through here. Events may nest.
  void Dispatch(const std::function<void()>& event);
  void SetErrorHandler(ErrorHandler handler);

  // Moves timers, actions, timelines and skeletons on.
  // `stall` is further time that has passed, which timers count and animations do not.
  void Update(float seconds, float stall = 0);
  // Counts the calls of `Update`. What is started during one of them first moves in the next.
  std::uint64_t FrameNumber() const { return frame_number_; }
  // Whether anything seen has changed since the last `Draw`.
  bool NeedsDraw() const { return needs_draw_; }
  const DrawList& Draw();
  // How long the loop may sleep if no input comes: 0 while something moves, a 30th of a second while only
  // ambient loops move, and at most a second.
  float IdleSeconds() const;

  // One finger, in screen points.
  void TouchBegan(Vec2 point);
  void TouchMoved(Vec2 point);
  void TouchEnded(Vec2 point);
  // Buttons that the finger holds let go without a click: for a listener that has begun a drag of its own.
  void CancelPresses();
  // The same, and lists stop following the finger too: the rest of the touch goes to raw listeners alone.
  void ClaimTouch();
  // The node that would swallow or block a touch there, leaving raw listeners aside. Changes nothing.
  Handle<Node> TouchTarget(Vec2 point) const;
  // Whether a blocking layer lies there, with or without a control over it.
  bool Blocked(Vec2 point) const;
  // Positive notches scroll the list under the point towards its start.
  void Wheel(Vec2 point, float notches);
  void PressKey(Key key);
  // Typed or pasted UTF-8, and what the input method is still composing.
  void InputText(std::string_view text);
  void ComposeText(std::string_view text);
  // The screen box of the edit box that has the keyboard.
  std::optional<Rect> TextInputBox() const;

 private:
  friend class Node;

  void Report(std::string_view message) const;
  void ReleaseRemovedNodes();

  const FontMetrics& font_;
  Assets assets_;
  Scheduler scheduler_;
  Keyboard keyboard_;
  OwnerTables owner_tables_;
  std::unique_ptr<TouchRouter> touches_;
  std::function<void(Key)> key_handler_;
  Handle<Node> dismissed_on_back_;
  ErrorHandler error_handler_;

  Ref<Node> scene_;
  std::vector<Ref<Node>> graveyard_;
  DrawList draw_list_;
  std::uint64_t frame_number_ = 0;
  int event_depth_ = 0;
  bool needs_draw_ = true;
};

}  // namespace engine
