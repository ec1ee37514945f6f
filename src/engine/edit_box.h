#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/control.h"
#include "engine/keyboard.h"

namespace engine {

// One line of input. A tap gives it the keyboard; Return or a tap elsewhere takes it away. Its text is never
// drawn smaller than is legible for its height, and scrolls to keep the caret in view.
class EditBox : public Control {
 public:
  enum class Event { kBegan, kChanged, kEnded, kReturn };

  explicit EditBox(Size size);
  std::string_view Type() const override;
  // As it is shown: a masked box gives one "*" a character.
  std::optional<std::string> Text() const override;

  const std::string& Value() const { return value_; }
  // Cut to the limit.
  void SetValue(std::string_view text);
  // In characters.
  void SetMaxLength(int length);
  void SetMasked(bool masked);
  void SetFontSize(float size) { Change(font_size_, size); }
  void SetFontColor(Color color) { SetColor(color); }
  std::string Placeholder() const;
  void SetPlaceholder(std::string_view text);
  void SetPlaceholderColor(Color color) { Change(placeholder_color_, color); }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  void SetHandler(std::function<void(Event)> handler) { handler_ = std::move(handler); }
  // Takes the keyboard, as a tap does.
  void Focus();

 protected:
  void Draw(Canvas& canvas, const Pen& pen) const override;
  void Tick(float seconds) override;
  float SecondsToNextTick() const override;
  void Removed() override;

  bool TakesTouches() const override { return enabled_; }
  void TouchBegan(Vec2 /*point*/) override { held_ = true; }
  void TouchEnded(Vec2 point) override;
  void CancelPress() override { held_ = false; }

 private:
  friend class Keyboard;

  void SetFocused(bool focused);
  void Insert(std::string_view text);
  void Compose(std::string_view text);
  // Returns whether it is an editing key.
  bool Edit(Key key);
  void Erase(std::size_t index);
  void MoveCaret(std::size_t index);
  void Store(std::u32string characters, std::size_t caret);
  void Notify(Event event);

  float DrawnFontSize() const;
  // From the box's left edge to the gap before that character of what is shown.
  float GapX(std::size_t index) const;
  void DrawCaret(Canvas& canvas, const Pen& pen) const;

  std::u32string characters_;
  std::string value_;
  std::u32string composing_;
  std::u32string shown_;  // masked, and with what is being composed at the caret
  std::u32string placeholder_;
  std::size_t caret_ = 0;
  std::size_t max_length_ = std::u32string::npos;
  float font_size_ = 0;
  Color placeholder_color_{150, 135, 115};
  std::function<void(Event)> handler_;
  float scroll_ = 0;
  float blink_clock_ = 0;
  bool caret_lit_ = false;
  bool masked_ = false;
  bool enabled_ = true;
  bool focused_ = false;
  bool held_ = false;
};

}  // namespace engine
