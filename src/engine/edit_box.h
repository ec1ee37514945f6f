#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/node.h"

namespace engine {

// One line of input. A tap gives it the keyboard; Return or a tap elsewhere takes it away. Its text is never
// drawn smaller than is legible for its height, and scrolls to keep the caret in view.
class EditBox : public Node {
 public:
  enum class Event { kBegan, kChanged, kEnded, kReturn };

  explicit EditBox(Size size);
  std::string_view Type() const override;
  // As it is shown: a masked box gives one "*" a character.
  std::optional<std::string> Text() const override;

  const std::string& Value() const;
  // Cut to the limit.
  void SetValue(std::string_view text);
  // In characters.
  void SetMaxLength(int length);
  void SetMasked(bool masked);
  void SetFontSize(float size);
  void SetFontColor(Color color);
  void SetPlaceholder(std::string_view text);
  void SetPlaceholderColor(Color color);
  void SetEnabled(bool enabled);
  void SetHandler(std::function<void(Event)> handler);
};

}  // namespace engine
