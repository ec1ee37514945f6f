/*
 * Shows one text in a popup screen whose confirm and close buttons both hide it; InitStringTip
 * must bind them first.
 */
#include "core/modules.h"
#include "core/overlays.h"
#include "core/screen.h"

namespace game {
namespace {

Screen tip{"ccbitem/UIStringTip", "UIStringTipLayer"};

}  // namespace

void InitStringTip() {
  tip.Bind({{"UIStringTipConfirmClick", SysStringTipHide}, {"UIStringTipCloseClick", SysStringTipHide}});
}

void SysStringTipShow(std::string_view text) {
  // While a tip is up, Show returns false and the new text is dropped.
  if (tip.Show()) tip.SetText("UIStringTipTxt", text);
}

void SysStringTipHide() { tip.Hide(); }

}  // namespace game
