/*
 * Runs the friend panel of the main page: its slide, its tabs and the role lists behind them.
 * Answers from the server fill the kept lists, and UISysFriendRefresh copies the current page's
 * list into the drawn rows and brings table, title and empty text into line with it. A tap on a
 * row opens the popup that suits the page. The slide is a chain of animations, each naming the
 * function that follows it, so the order of menu and panel lies in those names.
 */
#include "hub/friends.h"

#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "core/bridge.h"
#include "core/overlays.h"
#include "core/seat.h"
#include "core/status.h"
#include "core/table.h"
#include "hub/friend_popups.h"
#include "hub/main_page.h"
#include "hub/modules.h"
#include "native/entry_points.h"

namespace game {
namespace {

using native::Content;
using Roles = std::vector<FriendEntry>;

constexpr engine::Size kCellSize{155, 125};
constexpr int kCardTag = 10;
constexpr int kIconTag = 1;
constexpr int kNameTag = 2;

enum class enumFriendPage { MY_FRIEND = 1, AROUND, SEARCH, APPLY };
using enum enumFriendPage;

// What the run keeps of the panel is the role's.
struct RoleLists {
  Roles gFriends;
  Roles gNearbyRoles;
  Roles gSerarchRoles;  // at most one
  Roles gApplyRoles;
  std::optional<enumFriendPage> mUIFriendCurShowPage;  // absent until the panel first opens
};

struct State {
  Kept<RoleLists> kept;
  bool panel_out = false;  // changes as a slide starts, not as it ends

  // Empty while the panel holds no list: UISysFriendRefresh builds one when needed, and
  // UISysFriendHide takes it away.
  Handle<engine::TableView> FriendTableView;
  // What the list was last drawn from. It lags behind the current page until that page's answer arrives.
  Roles rows;
  enumFriendPage rows_page = MY_FRIEND;
} state;

struct Page {
  std::string_view button;
  std::string_view layer;
  // A pointer to member, so that the constant table can pick a list out of whichever role's lists
  // are current.
  Roles RoleLists::*roles;
  std::string_view title;
  std::string_view when_empty;
};

constexpr std::array<Page, 4> kPages{{
    {"UIFriendMyfriendBtn", "UIFriendMyfriendLayer", &RoleLists::gFriends, "我的好友",
     "还没有好友\n去附近看看吧"},
    {"UIFriendAroundBtn", "UIFriendAroundLayer", &RoleLists::gNearbyRoles, "附近侠客",
     "四下无人\n稍后再来吧"},
    {"UIFriendSearchBtn", "UIFriendSearchLayer", &RoleLists::gSerarchRoles, "查找结果",
     "没有找到\n换个名字试试"},
    {"UIFriendApplyBtn", "UIFriendApplyLayer", &RoleLists::gApplyRoles, "好友申请", "暂时没有\n新的申请"},
}};

// Pages count from 1 and the table from 0, so APPLY, which is 4, finds entry 3. The table must
// keep the order of the enum.
const Page& PageOf(enumFriendPage page) { return kPages.at(static_cast<std::size_t>(page) - 1); }

// The list

void BuildCell(Node& cell, int index) {
  const FriendEntry& role = state.rows.at(index);
  const auto card = View::Load("ccbitem/UIFriendSub2", cell).Root()->ChildByTag(kCardTag);
  AddFriendHead(*card->ChildByTag(kIconTag), role);
  card->ChildByTag(kNameTag).As<Label>()->SetText(role.Name.value_or(""));
}

void UISysFriendTableViewCellClick(int index) {
  const FriendEntry& role = state.rows.at(index);
  switch (*state.kept->mUIFriendCurShowPage) {
    case MY_FRIEND:
      return UISysMyFriendItemShow(role);
    // Found and nearby roles are both treated as strangers, whose popup offers to add them.
    case AROUND:
    case SEARCH:
      return UISysFriendNearbyItemShow(role);
    case APPLY:
      return UISysFriendAddItemShow(role);
  }
}

Handle<engine::TableView> AddList(Node& holder) {
  return AddTable(holder, engine::Direction::kVertical,
                  {.cell_size = kCellSize,
                   .count = [] { return static_cast<int>(state.rows.size()); },
                   .build = BuildCell,
                   .tap = [](Node&, int index, engine::Vec2) { UISysFriendTableViewCellClick(index); }});
}

void UISysFriendRefresh() {
  // An answer may come when the main page is gone or before the panel was ever opened. Its roles
  // are then kept but not drawn.
  if (!MainPage() || !state.kept->mUIFriendCurShowPage) return;
  const enumFriendPage current = *state.kept->mUIFriendCurShowPage;
  const Page& page = PageOf(current);
  // A copy, because the kept lists can change without a redraw, and the table's count and cells
  // must agree with each other. It has to be made before the reload, which reads it.
  state.rows = (*state.kept).*page.roles;
  if (state.FriendTableView) {
    state.FriendTableView->Reload();
  } else {
    state.FriendTableView = AddList(*MainPage().Node("UIFriendViewLayer"));
  }
  // The exchange returns the page drawn before. Going from MY_FRIEND to AROUND scrolls to the
  // start; refreshing AROUND again does not.
  if (std::exchange(state.rows_page, current) != current) state.FriendTableView->ScrollToStart();

  MainPage().SetText("FriendTitle", page.title);
  MainPage().SetText("FriendEmptyText", page.when_empty);
  MainPage().SetVisible("FriendEmpty", state.rows.empty());
}

// The tabs

void ShowTabs(bool visible) {
  for (const Page& page : kPages) MainPage().SetVisible(page.layer, visible);
}

void SelectTab(enumFriendPage chosen) {
  // Both addresses point into the same table, so they are equal for the chosen page alone and
  // exactly one tab is selected.
  for (const Page& page : kPages) MainPage().SetSelected(page.button, &page == &PageOf(chosen));
}

void TurnTo(enumFriendPage page) {
  SelectTab(page);
  // A tab that is already current does nothing, except SEARCH, which can be pressed again to look
  // for another name.
  if (page == state.kept->mUIFriendCurShowPage && page != SEARCH) return;
  state.kept->mUIFriendCurShowPage = page;
  // Nearby and search roles have to be asked for, so their callbacks do the redrawing. Friends and
  // applicants are already held and can be drawn at once.
  if (page == AROUND) {
    SysNetFindNearby();
    NetLoadingShow();
  } else if (page == SEARCH) {
    UISysFriendSearchShow();
  } else {
    UISysFriendRefresh();
  }
  UISysFriendItemHide();
}

// The slide. The menu leaves before the panel comes out, and returns after it has gone.

void LogicFriendSetUIState(bool out) { state.panel_out = out; }

void UISysFriendShow() {
  if (!MainPage()) return;
  // A rebuilt main page has its tabs anew, while the page is kept.
  SelectTab(state.kept->mUIFriendCurShowPage.value_or(MY_FRIEND));
  if (!state.kept->mUIFriendCurShowPage) state.kept->mUIFriendCurShowPage = MY_FRIEND;
  ShowTabs(true);
  UISysFriendRefresh();
}

void friendOut() {
  if (!MainPage()) return;
  MainPage().Play("friendOut", "UISysFriendShow");
  LogicFriendSetUIState(true);
}

void aMenuIn() {
  // With the menu already spread there is nothing to bring in, and UISysFriendHide is not started
  // from here.
  if (UIGameScene.mIsStretch) return;
  MainPage().Play("aMenuIn", "UISysFriendHide");
  UIGameScene.mIsStretch = true;
}

// The answers

FriendEntry DecodeRole(const Content& record) {
  FriendEntry role{.Name = record["Name"].Text(),
                   .ModelID = record.Int("ModelID"),
                   .CatapultID = record.Int("CatapultID")};
  // Without a code the state stays absent, which is different from NO, the mark of an applicant.
  if (const auto code = record["State"].Int()) role.State = static_cast<FriendState>(*code);
  return role;
}

Roles DecodeRoles(const Content& list) { return native::DecodeList(list, DecodeRole).value_or(Roles()); }

void RequestAllFriendCallBack(int status, const Content& list) {
  // A failed answer leaves both lists as they were; a good one replaces both, since a role may
  // have moved from applicant to friend.
  if (status != SUCCESS_CODE) return;
  state.kept->gFriends.clear();
  state.kept->gApplyRoles.clear();
  for (const FriendEntry& role : DecodeRoles(list)) {
    // A role whose state is absent, or is neither 0 nor 1, goes into neither list.
    if (role.State == FriendState::YES) state.kept->gFriends.push_back(role);
    if (role.State == FriendState::NO) state.kept->gApplyRoles.push_back(role);
  }
}

// The friend list that an action changed has arrived before the action's answer.
void OnActionAnswered(int status) {
  if (Succeeded(status)) UISysFriendRefresh();
}

void FindNearbyCallBack(int status, const Content& list) {
  // A failure empties the list, so the page shows its empty text rather than roles from an earlier
  // request.
  state.kept->gNearbyRoles = status == SUCCESS_CODE ? DecodeRoles(list) : Roles();
  UISysFriendRefresh();
  NetLoadingHide();
}

void SearchRoleCallBack(int status, const Content& record) {
  // A success without a record means that nobody was found and empties the result, while a failure
  // keeps the last one. The page is redrawn in both cases.
  if (Succeeded(status)) state.kept->gSerarchRoles = record.IsRecord() ? Roles{DecodeRole(record)} : Roles();
  UISysFriendRefresh();
}

void OfferEntryPoints() {
  native::Offer("UIFriendChooseClick", UIFriendChooseClick);
  native::Offer("friendOut", friendOut);
  native::Offer("aMenuIn", aMenuIn);
  native::Offer("UISysFriendShow", UISysFriendShow);
  native::Offer("UISysFriendHide", UISysFriendHide);
  native::Offer("UISysFriendRefresh", UISysFriendRefresh);

  native::Offer("RequestAllFriendCallBack", RequestAllFriendCallBack);
  native::Offer("FindNearbyCallBack", FindNearbyCallBack);
  native::Offer("SearchRoleCallBack", SearchRoleCallBack);
  native::Offer("UIFriendAddRencentCallBack", NetLoadingHide);
  for (const char* answer : {"UIFriendAddFriendCallBack", "UIFriendRemoveFriendCallBack",
                             "UIFriendConfirmFriendCallBack", "UIFriendRefuseCallBack"}) {
    native::Offer(answer, OnActionAnswered);
  }
}

}  // namespace

void InitFriends() {
  state = {};
  // The panel disappears with the main page. If the flag stayed set, the next tap would slide away
  // a panel that is not out.
  OnMainPageRemoved([] { LogicFriendSetUIState(false); });
  Bind("UIFriendLayer", {{"UIFriendChooseClick", UIFriendChooseClick},
                         {"UIFriendMyfriendClick", [] { TurnTo(MY_FRIEND); }},
                         {"UIFriendAroundClick", [] { TurnTo(AROUND); }},
                         {"UIFriendSearchClick", [] { TurnTo(SEARCH); }},
                         {"UIFriendApplyClick", [] { TurnTo(APPLY); }}});
  OfferEntryPoints();
}

// With the panel out the chain is friendIn, aMenuIn, UISysFriendHide. With the menu spread it is
// aMenuOut, friendOut, UISysFriendShow. With neither, it starts at friendOut. As the flag changes
// when a slide starts, a tap during the slide already counts as a wish to reverse it.
void UIFriendChooseClick() {
  if (state.panel_out) {
    MainPage().Play("friendIn", "aMenuIn");
    LogicFriendSetUIState(false);
  } else if (UIGameScene.mIsStretch) {
    MainPage().Play("aMenuOut", "friendOut");
    UIGameScene.mIsStretch = false;
  } else {
    friendOut();
  }
}

void UISysFriendHide() {
  // With no list there is nothing to take down, so a repeated call ends here.
  if (!state.FriendTableView) return;
  ShowTabs(false);
  MainPage().SetVisible("FriendEmpty", false);
  // The exchange empties the handle as the list is removed, so that the next refresh builds a new
  // one.
  std::exchange(state.FriendTableView, {})->RemoveFromParent();
  LogicFriendSetUIState(false);
}

}  // namespace game
