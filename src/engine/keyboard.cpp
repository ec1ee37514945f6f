/*
 * Routes keys and text to the one edit box that has the focus. Press, Input and Compose all ask
 * Box, which filters the remembered handle, so a box that is gone, unfocused or not showing gets
 * nothing. Focus stores the new box, then tells the old one, then the new one.
 */
#include "engine/keyboard.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/edit_box.h"
#include "engine/stage.h"

namespace engine {
namespace {

// In tree order, the edit boxes that a finger could reach.
void CollectBoxes(const Handle<Node>& node, std::vector<Handle<EditBox>>& boxes) {
  if (!node || !node->Visible()) return;
  const Handle<EditBox> box = node.As<EditBox>();
  // A box whose centre is covered by another touch target is left out.
  if (box && Stage::Current().TouchTarget(box->ScreenBox().Centre()) == node) boxes.push_back(box);
  for (const Ref<Node>& child : node->Children()) CollectBoxes(child, boxes);
}

}  // namespace

Handle<EditBox> Keyboard::Box() const {
  return box_ && box_->focused_ && box_->Showing() ? box_ : Handle<EditBox>();
}

void Keyboard::Focus(const Handle<EditBox>& box) {
  if (box && box == Box()) return;
  if (const Handle<EditBox> old = std::exchange(box_, box)) old->SetFocused(false);
  // The old box's handler may have passed the keyboard on, or removed the new one.
  if (box && box == box_ && box->InScene()) box->SetFocused(true);
}

void Keyboard::LeaveHiddenBox() {
  if (box_ && !Box()) Focus({});
}

bool Keyboard::Press(Key key) {
  if (key == Key::kTab) return FocusNext();
  const Handle<EditBox> box = Box();
  if (!box) return false;
  if (key != Key::kReturn) return box->Edit(key);
  Focus({});
  // Giving up the focus may have run a handler that removed the box, so it is tested again.
  if (box && box->InScene()) box->Notify(EditBox::Event::kReturn);
  return true;
}

void Keyboard::Input(std::string_view text) const {
  if (const Handle<EditBox> box = Box()) box->Insert(text);
}

void Keyboard::Compose(std::string_view text) const {
  if (const Handle<EditBox> box = Box()) box->Compose(text);
}

bool Keyboard::FocusNext() {
  std::vector<Handle<EditBox>> boxes;
  CollectBoxes(Stage::Current().Scene(), boxes);
  if (boxes.empty()) return false;
  auto next = std::ranges::find(boxes, Box());
  // With A, B and C in the list and C focused, `++next` reaches the end and wraps to A. With none
  // focused, the search itself gives the end, and A is taken too.
  if (next == boxes.end() || ++next == boxes.end()) next = boxes.begin();
  (*next)->Focus();
  return true;
}

}  // namespace engine
