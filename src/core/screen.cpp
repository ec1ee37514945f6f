/*
 * Ties named layout files to code: handlers are registered by owner and name, and views look up
 * nodes by name. A Screen loads its layout, checks the owner, installs a removal hook and only
 * then joins g_GameLayer. That hook drops the root handle however the layer goes, and the handle
 * is the only record of whether the screen is shown.
 */
#include "core/screen.h"

#include <fmt/format.h>

#include "core/bridge.h"
#include "core/globals.h"
#include "core/text.h"
#include "engine/error.h"

namespace game {

void Bind(std::string_view owner, std::initializer_list<Binding> bindings) {
  for (const Binding& binding : bindings) engine::BindHandler(owner, binding.name, binding.click);
}

void BindNumbered(std::string_view owner, std::string_view pattern, int count,
                  const std::function<void(int)>& handler) {
  for (int number = 1; number <= count; ++number) {
    // The lambda copies the handler and the number, because it is kept after this call and the
    // loop variable are gone. The button's tag is ignored in favour of the number.
    engine::BindHandler(owner, Numbered(pattern, number), [handler, number](int) { handler(number); });
  }
}

std::string Numbered(std::string_view pattern, int number) {
  // The pattern is known only at run time, so a malformed one throws from fmt here and is not
  // caught by the compiler.
  return fmt::format(fmt::runtime(pattern), number);
}

View View::Load(std::string_view layout, engine::Node& parent) {
  return View(parent.AddChild(engine::Layout::Load(layout)));
}

void View::SetText(std::string_view label, std::string_view text) const {
  if (layout_) Node<Label>(label)->SetText(text);
}

void View::SetNumber(std::string_view label, double number) const { SetText(label, NumberText(number)); }

void View::SetVisible(std::string_view node, bool visible) const {
  if (layout_) Node(node)->SetVisible(visible);
}

void View::SetEnabled(std::string_view button, bool enabled) const {
  if (layout_) Node<Button>(button)->SetEnabled(enabled);
}

void View::SetSelected(std::string_view button, bool selected) const {
  if (layout_) Node<Button>(button)->SetSelected(selected);
}

Handle<Node> View::Emptied(std::string_view node) const {
  auto holder = Node(node);
  // The holder is empty only when the layout is gone; a name that the layout lacks has already
  // thrown.
  if (holder) holder->RemoveAllChildren();
  return holder;
}

void View::Play(std::string_view timeline, std::string_view on_end) const {
  if (layout_) SysPlayAction(*layout_, timeline, on_end);
}

void View::ThrowMissing(std::string_view name) const {
  throw engine::Error(fmt::format("{}: no node {} of the expected kind", layout_->Path(), name));
}

bool Screen::Show() { return Show(path_); }

bool Screen::Show(std::string_view layout) {
  if (Shown()) return false;
  const auto layer = engine::Layout::Load(layout);
  // Checked before the layer is added, so a mismatch leaves nothing on screen and Shown() stays
  // false.
  if (layer->OwnerName() != owner_) {
    throw engine::Error(fmt::format("{}: its owner is not {}", layout, owner_));
  }
  if (z_order_ != 0) layer->SetTag(z_order_);
  // The hook captures this, so the Screen must outlive its layer. The root is cleared first, so
  // on_removed_ already finds Shown() false and the setters idle.
  layer->OnRemoved([this] {
    SetRoot({});
    if (on_removed_) on_removed_();
  });
  SetRoot(g_GameLayer->AddChild(layer, z_order_));
  return true;
}

void Screen::Replace() {
  // Hiding must come first, since Show does nothing while the root is set. The new layer uses
  // path_, even if another layout was up.
  Hide();
  Show();
}

void Screen::Hide() {
  // The root is not cleared here: the removal hook set in Show does that.
  if (Shown()) Root()->RemoveFromParent();
}

}  // namespace game
