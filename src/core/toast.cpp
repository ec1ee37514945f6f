#include <deque>
#include <string>

#include "core/modules.h"
#include "core/overlays.h"
#include "core/screen.h"
#include "native/entry_points.h"

namespace game {
namespace {

constexpr float kBandPadding = 28;

// A text is playing exactly while the layer is shown.
Screen toast{"ccblogin/UIToast", "UIToastLayer", kToastZ};
std::deque<std::string> waiting;

// The band is as high as the lines need. An empty text takes its turn without one.
void UISetToastString(std::string_view text) {
  const auto label = toast.Node<Label>("UIToastTTF");
  label->SetText(text);
  const auto band = toast.Node("Band");
  band->SetVisible(!text.empty());
  band->SetContentSize({band->ContentSize().width, label->ContentSize().height + kBandPadding});
}

void CleanUP() { waiting.clear(); }

void ToastUpdate() {
  if (waiting.empty()) return toast.Hide();
  UISetToastString(waiting.front());
  toast.Play("RunToast", "RunToastCallback");
  waiting.pop_front();
}

}  // namespace

void InitToast() {
  CleanUP();
  toast.OnRemoved(CleanUP);
  native::Offer("RunToastCallback", ToastUpdate);
}

void ToastShow(std::string_view text) {
  waiting.emplace_back(text);
  if (toast.Show()) ToastUpdate();
}

bool IsToastPlaying(std::string_view text) {
  return toast.Shown() && toast.Node("UIToastTTF")->Text() == text;
}

}  // namespace game
