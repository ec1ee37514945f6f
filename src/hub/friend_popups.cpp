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

Screen detail{"ccbitem/UIFriendSub1", "UIFriendSub1Layer"};
Screen applicant{"ccbitem/UIFriendSub3", "UIFriendSub3Layer"};
Screen search{"ccbitem/UIFriendSub4", "UIFriendSub4Layer"};
Screen removal{"ccbitem/UIFriendSub5", "UIFriendSub5Layer"};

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
  if (ShowForRole(detail, role)) detail.SetEnabled("UIFriendSub1BombBtn", LogicCanHelpFriendBoss(role));
  detail.SetVisible("UIFriendSub1AddLayer", !is_friend);
  detail.SetVisible("UIFriendSub1DeleteLayer", is_friend);
}

void UISysFriendDeleteItemShow(const FriendEntry& role) {
  if (ShowForRole(removal, role)) removal.SetText("UIFriendSub5NameTTF", role.Name.value_or(""));
}

void UIFriendSub1BombClick() {
  SysHelpFriendBossItem1Show(mUIFriendCurShowRoleInfo.Name.value_or(""), mUIFriendCurShowRoleInfo.CatapultID);
  UISysFriendItemHide();
}

void UIFriendSub1DeleteClick() {
  UISysFriendItemHide();
  UISysFriendDeleteItemShow(mUIFriendCurShowRoleInfo);
}

void UIFriendSub4SearchClick() {
  if (mUISysFriendEditBox->Value().empty()) return;
  SysNetSearchFriends(mUISysFriendEditBox->Value());
  NetLoadingShow();
  search.Hide();
}

}  // namespace

void InitFriendPopups() {
  mUIFriendCurShowRoleInfo = {};
  detail.Bind({{"UIFriendSub1BombClick", UIFriendSub1BombClick},
               {"UIFriendSub1DeleteClick", UIFriendSub1DeleteClick},
               {"UIFriendSub1AddClick", Requesting(SysNetAddFriend, detail)},
               {"UIFriendSub1CloseClick", UISysFriendItemHide}});
  applicant.Bind({{"UIFriendSub3AcceptClick", Requesting(SysConfirmAddFriend, applicant)},
                  {"UIFriendSub3RefuseClick", Requesting(SysNetRefuseFriendRequest, applicant)},
                  {"UIFriendSub3CloseClick", Closing(applicant)}});
  search.Bind(
      {{"UIFriendSub4SearchClick", UIFriendSub4SearchClick}, {"UIFriendSub4CloseClick", Closing(search)}});
  removal.Bind({{"UIFriendSub5ConfirmClick", Requesting(SysNetRemoveFriend, removal)},
                {"UIFriendSub5CancleClick", Closing(removal)},
                {"UIFriendSub5CloseClick", Closing(removal)}});
}

void UISysMyFriendItemShow(const FriendEntry& role) { UISysFriendItemShow(role, /*is_friend=*/true); }

void UISysFriendNearbyItemShow(const FriendEntry& role) { UISysFriendItemShow(role, /*is_friend=*/false); }

void UISysFriendItemHide() { detail.Hide(); }

void UISysFriendAddItemShow(const FriendEntry& role) {
  if (ShowForRole(applicant, role)) applicant.SetText("UIFriendSub3NameTTF", role.Name.value_or(""));
}

void UISysFriendSearchShow() {
  if (!search.Show()) return;
  const auto box = createWithSprite(*search.Node("UIFriendSub4NameImg"), gEditBoxFontSize, gEditBoxFontColor);
  mUISysFriendEditBox = search.Node("UIFriendSub4Node")->AddChild(box);
}

void AddFriendHead(Node& holder, const FriendEntry& role) {
  const engine::Size size = holder.ContentSize();
  const FramedIcon head = CreateItemAndQualitySprite(role.ModelID, size.Centre(), holder);
  if (!LogicCanHelpFriendBoss(role)) return;
  holder.AddChild(engine::Make<Sprite>("ResIcon/Bomb.png"), head.icon->ZOrder() + 1)
      ->SetPosition({size.width - kBadgeInset, kBadgeInset});
}

}  // namespace game
