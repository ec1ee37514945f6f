/*
 * Lets a player without a role pick one of three hero cards, name the role and have it created on
 * the chosen server. CreatRoleShow builds the name box and the figures on a fresh screen, and card
 * taps then move the pick kept in `state`. CreatRoleClick sends the name with the picked hero's
 * id, and the answer arrives in ConnectCreatRoleCallback. Success goes on into the server, while a
 * refusal leaves the screen up for another try.
 */
#include <array>

#include "core/bridge.h"
#include "core/globals.h"
#include "core/overlays.h"
#include "core/widgets.h"
#include "engine/skeleton.h"
#include "launch/login.h"
#include "launch/modules.h"
#include "launch/screens.h"
#include "native/entry_points.h"

namespace game {
namespace {

enum class CreateRoleStatus {
  RETCODE_FAILED,
  RETCODE_SUCCESS,
  RETCODE_TOOLONGNAME,
  RETCODE_ILLEGAL_CHAR,
  RETCODE_OCCUPIED_NAME,
};

struct Card {
  int hero_id;
  std::string_view armature;
};

constexpr int kCards = 3;
constexpr std::array<Card, kCards> RoleList{{{115, "fangzhang"}, {169, "qingshuang"}, {175, "chijiang"}}};
// Counted from 1, so this is RoleList[1], hero 169.
constexpr int kDefaultCard = 2;

constexpr std::string_view ANIMATION_NAME_FIGHTSTAND = "fightstand";
constexpr std::string_view ANIMATION_NAME_ATTACK = "attack";

constexpr int kCreateSequence = 10086;
constexpr float kNameFontSize = 24;
constexpr engine::Color kNameColor{255, 0, 0};
constexpr engine::Color kPlaceholderColor{255, 255, 255};

Screen mUICreatRoleLayer{"ccblogin/UICreateRole", "UICreatRoleLayer"};

// Cards are numbered from 1 as in the node names, but `figures` is indexed from 0, hence the `card
// - 1` throughout.
struct State {
  Handle<engine::EditBox> mIdEditBox;
  std::array<Handle<Node>, kCards> figures;
  int picked_card = kDefaultCard;  // from 1; it outlives the screen
  bool IsRunAction = false;        // the die is rolling
} state;

void DrawRandomName() {
  if (state.mIdEditBox) state.mIdEditBox->SetValue(LoginGetRandomName("M"));
}

void ShowPicked(int card, bool picked) {
  mUICreatRoleLayer.SetSelected(Numbered("UICreatRole{}Card", card), picked);
  const auto scroll = mUICreatRoleLayer.Node<engine::Layout>(Numbered("Card{}", card));
  scroll->SetZOrder(picked ? 1 : 0);  // the attack reaches over the neighbours
  scroll->Play(picked ? "Pick" : "Rest");
}

// With card 2 picked, a tap on 3 rests card 2, raises card 3, and makes figure 3 attack while the
// others stand. A tap on the card already picked skips the raising but starts its attack again.
void UICreatRoleCardClick(int picked) {
  if (picked != state.picked_card) {
    ShowPicked(state.picked_card, false);
    ShowPicked(picked, true);
    state.picked_card = picked;
  }
  for (int card = 1; card <= kCards; ++card) {
    // Empty for a card whose skeleton could not be created; the card itself can still be picked.
    if (const auto& figure = state.figures[card - 1]) {
      SysPlayAnimation(*figure, card == picked ? ANIMATION_NAME_ATTACK : ANIMATION_NAME_FIGHTSTAND);
      // The cast is by reference, so a figure that is not a Skeleton would throw std::bad_cast.
      if (card == picked) dynamic_cast<engine::Skeleton&>(*figure).Repeat();
    }
  }
}

void UICreatRoleRandomNameBtnClick() {
  // Further taps are ignored until CreatRoleRandNameCallback, or the removal of the screen, clears
  // the flag.
  if (state.IsRunAction) return;
  mUICreatRoleLayer.Play("RandName", "CreatRoleRandNameCallback");
  state.IsRunAction = true;
}

void CreatRoleRandNameCallback() {
  // The name box belongs to the screen, so a callback that comes after the screen has gone only
  // clears the flag.
  if (mUICreatRoleLayer.Shown()) DrawRandomName();
  state.IsRunAction = false;
}

void CreatRoleClick() {
  const std::string& name = state.mIdEditBox->Value();
  // Only emptiness is tested here; length, characters and duplicates come back as statuses in
  // ConnectCreatRoleCallback.
  if (name.empty()) return ToastShow("昵称不能为空啊");
  NetLoadingShow();
  native::CSysNetCreateRole(kCreateSequence, name, RoleList[state.picked_card - 1].hero_id, gTempServerID);
}

void CreatRoleHide() { mUICreatRoleLayer.Hide(); }

void ConnectCreatRoleCallback(CreateRoleStatus status) {
  NetLoadingHide();
  // This also cancels the menu's rebuild timer, which could otherwise clear this screen and bring
  // the menu back.
  LoginMenuHide();
  switch (status) {
    case CreateRoleStatus::RETCODE_SUCCESS:
      CreatRoleHide();
      return EnterChosenServer();
    case CreateRoleStatus::RETCODE_TOOLONGNAME:
      return ToastShow("名字过长");
    case CreateRoleStatus::RETCODE_ILLEGAL_CHAR:
      return ToastShow("名字包含不合法字符");
    case CreateRoleStatus::RETCODE_OCCUPIED_NAME:
      return ToastShow("角色名已被占用");
    // Covers RETCODE_FAILED and any number outside the enum.
    default:
      return ToastShow("创建失败");
  }
}

void AddNameBox() {
  const auto box = createWithSprite(*mUICreatRoleLayer.Node("nameEditorBoxBack"), kNameFontSize, kNameColor,
                                    "游戏昵称: ", kPlaceholderColor);
  state.mIdEditBox = mUICreatRoleLayer.Node("UICreatRoleNode")->AddChild(box);
  DrawRandomName();
}

void AddFigures() {
  for (int card = 1; card <= kCards; ++card) {
    const auto figure = SysCreateActionNode(RoleList[card - 1].armature);
    if (!figure) continue;
    SysPlayAnimation(*figure, ANIMATION_NAME_FIGHTSTAND);
    state.figures[card - 1] =
        mUICreatRoleLayer.Node(Numbered("mCreateRole{}ArmatureLayer", card))->AddChild(figure);
  }
}

}  // namespace

void InitCreateRole() {
  // Puts the pick back to the default card; closing and reopening the screen does not.
  state = {};
  mUICreatRoleLayer.BindNumbered("UICreatRole{}CardClick", kCards, UICreatRoleCardClick);
  mUICreatRoleLayer.Bind(
      {{"UICreatRoleRandomNameBtnClick", UICreatRoleRandomNameBtnClick}, {"CreatRoleClick", CreatRoleClick}});
  // The timeline's end never comes once the screen is gone.
  mUICreatRoleLayer.OnRemoved([] { state.IsRunAction = false; });
  native::Offer("ConnectCreatRoleCallback", ConnectCreatRoleCallback);
  native::Offer("CreatRoleRandNameCallback", CreatRoleRandNameCallback);
}

void CreatRoleShow() {
  if (!mUICreatRoleLayer.Show()) return;
  AddNameBox();
  AddFigures();
  // Raises the card alone. Its figure keeps standing until a tap, because only
  // UICreatRoleCardClick starts the attack.
  ShowPicked(state.picked_card, true);
}

}  // namespace game
