/*
 * Shows a role in a popup and turns the popup's buttons into requests to the server. A role's
 * popup opens through ShowForRole, which stores the role; the click handlers take no arguments and
 * read it from there. The search popup has no role and sends the text of its own edit box instead.
 * The answers are not handled here.
 */
#include "hub/friend_popups.h"

#include "core/bridge.h"
#include "core/definitions.h"
#include "core/overlays.h"
#include "core/widgets.h"
#include "hub/friend_help.h"
#include "hub/modules.h"

namespace game {
namespace {

constexpr float kBadgeInset = 8;

Screen mUIFriendItemLayer{"ccbitem/UIFriendSub1", "UIFriendSub1Layer"};     // a friend or a stranger
Screen mUIFriendAddItemLayer{"ccbitem/UIFriendSub3", "UIFriendSub3Layer"};  // an applicant
Screen mUIFriendSearchLayer{"ccbitem/UIFriendSub4", "UIFriendSub4Layer"};
Screen mUIFriendDeleteItemLayer{"ccbitem/UIFriendSub5", "UIFriendSub5Layer"};

// A copy rather than a reference, because the friend panel replaces its rows whenever it
// refreshes, even while a popup is open.
FriendEntry mUIFriendCurShowRoleInfo;
Handle<engine::EditBox> mUISysFriendEditBox;

// Says whether the popup was built; one that is shown keeps its contents.
bool ShowForRole(Screen& popup, const FriendEntry& role) {
  mUIFriendCurShowRoleInfo = role;
  if (!popup.Show()) return false;
  AddFriendHead(*popup.Node("RoleHead"), role);
  return true;
}

// A handler that sends a request about the current role and closes its popup.
auto Requesting(void (&request)(std::string_view), Screen& popup) {
  return [&request, &popup] {
    // A role without a name sends nothing; its popup just closes.
    if (const auto& name = mUIFriendCurShowRoleInfo.Name) {
      request(*name);
      NetLoadingShow();
    }
    popup.Hide();
  };
}

auto Closing(Screen& popup) {
  return [&popup] { popup.Hide(); };
}

void UISysFriendItemShow(const FriendEntry& role, bool is_friend) {
  if (ShowForRole(mUIFriendItemLayer, role)) {
    mUIFriendItemLayer.SetEnabled("UIFriendSub1BombBtn", LogicCanHelpFriendBoss(role));
  }
  // One layout serves both cases: a friend gets the delete layer, a stranger the add layer.
  mUIFriendItemLayer.SetVisible("UIFriendSub1AddLayer", !is_friend);
  mUIFriendItemLayer.SetVisible("UIFriendSub1DeleteLayer", is_friend);
}

void UISysFriendDeleteItemShow(const FriendEntry& role) {
  if (!ShowForRole(mUIFriendDeleteItemLayer, role)) return;
  mUIFriendDeleteItemLayer.SetText("UIFriendSub5NameTTF", role.Name.value_or(""));
}

void UIFriendSub1BombClick() {
  SysHelpFriendBossItem1Show(mUIFriendCurShowRoleInfo.Name.value_or(""), mUIFriendCurShowRoleInfo.CatapultID);
  UISysFriendItemHide();
}

void UIFriendSub1DeleteClick() {
  UISysFriendItemHide();
  // Hiding the first popup leaves the stored role alone, so it can be handed on to the
  // confirmation.
  UISysFriendDeleteItemShow(mUIFriendCurShowRoleInfo);
}

void UIFriendSub4SearchClick() {
  // An empty field sends nothing and keeps the popup open for typing.
  if (mUISysFriendEditBox->Value().empty()) return;
  SysNetSearchFriends(mUISysFriendEditBox->Value());
  NetLoadingShow();
  mUIFriendSearchLayer.Hide();
}

}  // namespace

void InitFriendPopups() {
  mUIFriendCurShowRoleInfo = {};
  mUIFriendItemLayer.Bind({{"UIFriendSub1BombClick", UIFriendSub1BombClick},
                           {"UIFriendSub1DeleteClick", UIFriendSub1DeleteClick},
                           {"UIFriendSub1AddClick", Requesting(SysNetAddFriend, mUIFriendItemLayer)},
                           {"UIFriendSub1CloseClick", UISysFriendItemHide}});
  mUIFriendAddItemLayer.Bind(
      {{"UIFriendSub3AcceptClick", Requesting(SysConfirmAddFriend, mUIFriendAddItemLayer)},
       {"UIFriendSub3RefuseClick", Requesting(SysNetRefuseFriendRequest, mUIFriendAddItemLayer)},
       {"UIFriendSub3CloseClick", Closing(mUIFriendAddItemLayer)}});
  mUIFriendSearchLayer.Bind({{"UIFriendSub4SearchClick", UIFriendSub4SearchClick},
                             {"UIFriendSub4CloseClick", Closing(mUIFriendSearchLayer)}});
  mUIFriendDeleteItemLayer.Bind(
      {{"UIFriendSub5ConfirmClick", Requesting(SysNetRemoveFriend, mUIFriendDeleteItemLayer)},
       {"UIFriendSub5CancleClick", Closing(mUIFriendDeleteItemLayer)},
       {"UIFriendSub5CloseClick", Closing(mUIFriendDeleteItemLayer)}});
}

void UISysMyFriendItemShow(const FriendEntry& role) { UISysFriendItemShow(role, /*is_friend=*/true); }

void UISysFriendNearbyItemShow(const FriendEntry& role) { UISysFriendItemShow(role, /*is_friend=*/false); }

void UISysFriendItemHide() { mUIFriendItemLayer.Hide(); }

void UISysFriendAddItemShow(const FriendEntry& role) {
  if (!ShowForRole(mUIFriendAddItemLayer, role)) return;
  mUIFriendAddItemLayer.SetText("UIFriendSub3NameTTF", role.Name.value_or(""));
}

void UISysFriendSearchShow() {
  // Only a newly built popup needs an edit box; going on with one already shown would lay a second
  // box over the first.
  if (!mUIFriendSearchLayer.Show()) return;
  const Node& field = *mUIFriendSearchLayer.Node("UIFriendSub4NameImg");
  Node& parent = *mUIFriendSearchLayer.Node("UIFriendSub4Node");
  mUISysFriendEditBox = parent.AddChild(createWithSprite(field, gEditBoxFontSize, gEditBoxFontColor));
}

void AddFriendHead(Node& holder, const FriendEntry& role) {
  const engine::Size size = holder.ContentSize();
  const FramedIcon head = CreateItemAndQualitySprite(role.ModelID, size.Centre(), holder);
  if (!LogicCanHelpFriendBoss(role)) return;
  // Drawn one step above the icon so that the head does not cover it. On a holder 100 wide the
  // badge sits at (92, 8), near the lower right corner.
  holder.AddChild(engine::Make<Sprite>("ResIcon/Bomb.png"), head.icon->ZOrder() + 1)
      ->SetPosition({size.width - kBadgeInset, kBadgeInset});
}

}  // namespace game
