#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/control.h"
#include "engine/label.h"

namespace engine {

// Clicks when a touch goes down and up inside it. Pressed, it shrinks a little with its children and darkens;
// disabled, it dims and lets touches through. Without pictures it is an unseen touch area.
class Button : public Control {
 public:
  struct Images {
    std::string normal;
    std::string selected;  // the normal one when empty
    std::string disabled;  // likewise
  };

  Button();
  explicit Button(const Images& images);
  std::string_view Type() const override;

  // The picture it shows now.
  const std::string& Image() const;
  void SetImages(const Images& images);
  // The caption, made on first use.
  Label& Title();
  // Gives the caption a colour for each state.
  void SetTitleColors(Color normal, Color selected);
  // Raises the caption above the centre.
  void SetTitleOffset(float y);
  // Without a size of its own it takes its normal picture's. With one, its pictures are nine-patches.
  void SetContentSize(Size size) override;
  void SetInsets(Size insets) { Change(insets_, std::optional(insets)); }

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool Selected() const { return selected_; }
  void SetSelected(bool selected);

  // Off, it does not show that it is pressed: for a backdrop that takes taps.
  void SetFeedback(bool feedback) { feedback_ = feedback; }

  // `on_click` is given the button's tag. The name is how tools find the button.
  void SetHandler(std::string name, std::function<void(int)> on_click);
  const std::string& HandlerName() const { return handler_name_; }

 protected:
  void Draw(Canvas& canvas, const Pen& pen) const override;
  void Removed() override { CancelPress(); }

  bool TakesTouches() const override { return enabled_; }
  void TouchBegan(Vec2 point) override;
  bool TouchMoved(Vec2 point) override;
  void TouchEnded(Vec2 point) override;
  void CancelPress() override;

 private:
  struct TitleColors {
    Color normal;
    Color selected;
  };

  const Frame* Face() const;
  void UpdateTitle();

  const Frame* normal_face_ = nullptr;
  const Frame* selected_face_ = nullptr;
  const Frame* disabled_face_ = nullptr;
  std::optional<Size> insets_;
  Handle<Label> title_;
  std::optional<TitleColors> title_colors_;
  float title_offset_ = 0;
  std::string handler_name_;
  std::function<void(int)> on_click_;
  bool sized_ = false;
  bool enabled_ = true;
  bool selected_ = false;
  bool feedback_ = true;
  bool held_ = false;     // a touch began on it and may still click
  bool pressed_ = false;  // and is inside it now
};

}  // namespace engine
