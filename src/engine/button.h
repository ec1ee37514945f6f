#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/label.h"
#include "engine/node.h"

namespace engine {

// Clicks when a touch goes down and up inside it. Pressed, it shrinks a little with its children and darkens;
// disabled, it dims and lets touches through. Without pictures it is an unseen touch area.
class Button : public Node {
 public:
  struct Images {
    std::string normal;
    std::string selected;  // the normal one when empty
    std::string disabled;  // likewise
  };

  Button() = default;
  explicit Button(Images images);
  std::string_view Type() const override;

  // The picture it shows now.
  const std::string& Image() const;
  void SetImages(Images images);
  // The caption, made on first use.
  Label& Title();

  bool Enabled() const;
  void SetEnabled(bool enabled);
  bool Selected() const;
  void SetSelected(bool selected);

  // `on_click` is given the button's tag. The name is how tools find the button.
  void SetHandler(std::string name, std::function<void(int)> on_click);
  const std::string& HandlerName() const;
};

}  // namespace engine
