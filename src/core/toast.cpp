#include <deque>
#include <string>

#include "core/modules.h"
#include "core/overlays.h"
#include "core/screen.h"
#include "native/entry_points.h"

namespace game {
namespace {

// A text is playing exactly while the layer is shown.
Screen toast{"ccblogin/UIToast", "UIToastLayer", kToastZ};
std::deque<std::string> waiting;

void ToastUpdate() {
  if (waiting.empty()) return toast.Hide();
  toast.SetText("UIToastTTF", waiting.front());
  toast.Play("RunToast", "RunToastCallback");
  waiting.pop_front();
}

}  // namespace

void InitToast() {
  waiting.clear();
  toast.OnRemoved([] { waiting.clear(); });
  native::Offer("RunToastCallback", ToastUpdate);
}

void ToastShow(std::string_view text) {
  waiting.emplace_back(text);
  if (toast.Show()) ToastUpdate();
}

}  // namespace game
