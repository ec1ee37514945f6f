#pragma once

#include <string_view>

#include "engine/handle.h"

namespace engine {

class EditBox;

enum class Key { kBack, kMenu, kReturn, kTab, kBackspace, kDelete, kLeft, kRight, kHome, kEnd };

// Knows which edit box has the keyboard, and hands it keys and text.
class Keyboard {
 public:
  // Absent when no box that is showing has it.
  Handle<EditBox> Box() const;
  // An absent box takes the keyboard away.
  void Focus(const Handle<EditBox>& box);
  void LeaveHiddenBox();

  // Returns whether an edit box took the key.
  bool Press(Key key);
  void Input(std::string_view text) const;
  void Compose(std::string_view text) const;

 private:
  bool FocusNext();

  Handle<EditBox> box_;
};

}  // namespace engine
