#pragma once

#include <concepts>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/button.h"
#include "engine/label.h"
#include "engine/layout.h"
#include "engine/sprite.h"

namespace game {

using engine::Button;
using engine::Handle;
using engine::Label;
using engine::Node;
using engine::Sprite;

// A click handler under the name that layouts use. It may take the button's tag.
struct Binding {
  template <std::invocable Handler>
  Binding(std::string handler_name, Handler handler)
      : name(std::move(handler_name)), click([handler](int) { handler(); }) {}
  template <std::invocable<int> Handler>
  Binding(std::string handler_name, Handler handler)
      : name(std::move(handler_name)), click(std::move(handler)) {}

  std::string name;
  std::function<void(int)> click;
};

void Bind(std::string_view owner, std::initializer_list<Binding> bindings);
// Binds one handler to a run of names: "UICopy{}Click" for 1 to `count`. It is given the number.
void BindNumbered(std::string_view owner, std::string_view pattern, int count,
                  const std::function<void(int)>& handler);

// "UICopy{}Btn" and 3 give "UICopy3Btn".
std::string Numbered(std::string_view pattern, int number);

// The named nodes of a loaded layout. Once the layout is gone its nodes are absent and the setters do
// nothing, so a late answer needs no check. While it is there, a name that it lacks is a bug and throws.
class View {
 public:
  View() = default;
  explicit View(Handle<engine::Layout> layout) : layout_(std::move(layout)) {}
  // Loads a layout as a child of `parent`: a list row, a pane, a page.
  static View Load(std::string_view layout, engine::Node& parent);

  explicit operator bool() const { return static_cast<bool>(layout_); }
  const Handle<engine::Layout>& Root() const { return layout_; }

  template <class T = engine::Node>
  Handle<T> Node(std::string_view name) const {
    if (!layout_) return {};
    Handle<T> node = layout_->Find<T>(name);
    if (!node) ThrowMissing(name);
    return node;
  }

  void SetText(std::string_view label, std::string_view text) const;
  void SetNumber(std::string_view label, double number) const;
  void SetVisible(std::string_view node, bool visible) const;
  void SetEnabled(std::string_view button, bool enabled) const;
  void SetSelected(std::string_view button, bool selected) const;
  // Takes the children out of a node that the code fills, and returns it.
  Handle<engine::Node> Emptied(std::string_view node) const;
  // Plays a timeline; `on_end` names an entry point.
  void Play(std::string_view timeline, std::string_view on_end) const;

 protected:
  void SetRoot(Handle<engine::Layout> layout) { layout_ = std::move(layout); }

 private:
  [[noreturn]] void ThrowMissing(std::string_view name) const;

  Handle<engine::Layout> layout_;
};

// A layout that is shown as a child of `g_GameLayer`. It is shown exactly while its layer is there.
class Screen : public View {
 public:
  // Feature screens lie at z-order 0, each above those shown before it. Another z-order is the layer's tag
  // too.
  Screen(std::string_view layout, std::string_view owner, int z_order = 0)
      : path_(layout), owner_(owner), z_order_(z_order) {}

  void Bind(std::initializer_list<Binding> bindings) const { game::Bind(owner_, bindings); }
  void BindNumbered(std::string_view pattern, int count, const std::function<void(int)>& handler) const {
    game::BindNumbered(owner_, pattern, count, handler);
  }
  // For state that must die with the screen, whether it is hidden or cleared away.
  void OnRemoved(std::function<void()> hook) { on_removed_ = std::move(hook); }

  // Builds the screen unless it is shown, and says whether it did.
  bool Show();
  // The same, for a screen that has several layouts.
  bool Show(std::string_view layout);
  // Builds it anew, above the others.
  void Replace();
  void Hide();
  bool Shown() const { return static_cast<bool>(*this); }

 private:
  std::string_view path_;
  std::string_view owner_;
  int z_order_;
  std::function<void()> on_removed_;
};

}  // namespace game
