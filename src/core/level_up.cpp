/*
 * Celebrates a level gain: the server's answer toasts the new level and opens a screen whose
 * animation names the callback that closes it.
 */
#include "core/bridge.h"
#include "core/modules.h"
#include "core/overlays.h"
#include "core/screen.h"
#include "engine/log.h"
#include "native/entry_points.h"

namespace game {
namespace {

Screen celebration{"ccbbattle/UIUpgrade", "UIUpgradeLayer", kLevelUpZ};

void UIUpgradeShow() {
  if (celebration.Show()) celebration.Play("AutoEffect", "RunUpgradeActionCallback");
}

void UIUpgradeHide() { celebration.Hide(); }

void NetResponseUpgradeCallBack(std::optional<int> code) {
  engine::log::Debug("Level up, code {}", code.value_or(0));
  ToastShow(fmt::format("恭喜您成功升级至{}级", SysGetMySelfLevel()));
  UIUpgradeShow();
}

}  // namespace

void InitLevelUp() {
  // The background click is bound to an empty handler, so a tap does not close the screen; only
  // the animation callback calls UIUpgradeHide.
  celebration.Bind({{"UIUpgradeBgClick", [] {}}});
  native::Offer("NetResponseUpgradeCallBack", NetResponseUpgradeCallBack);
  native::Offer("RunUpgradeActionCallback", UIUpgradeHide);
}

}  // namespace game
