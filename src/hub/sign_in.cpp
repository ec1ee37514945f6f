// The daily sign-in: one reward for each day of a seven-day cycle.
#include "hub/sign_in.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/bridge.h"
#include "core/features.h"
#include "core/overlays.h"
#include "core/static_tables.h"
#include "core/status.h"
#include "core/text.h"
#include "core/widgets.h"
#include "hub/modules.h"
#include "hub/rewards.h"
#include "native/entry_points.h"

namespace game {
namespace {

enum class kSignInState { MISS, RECEIVED, CUT_ACTIVE, UNRECEIVED };

constexpr int kDayCount = 7;

Screen screen{"ccblogin/UISignIn", "UISignInLayer"};

struct State {
  std::vector<kSignInState> kSignInFlag;  // day 1 first
  int kCurrentDay = 0;                    // the claimable one, or 0
} state;

kSignInState DecodeDay(std::string_view text) {
  using enum kSignInState;
  const auto number = native::ReadNumber(text);
  for (const kSignInState known : {MISS, RECEIVED, CUT_ACTIVE}) {
    if (number == static_cast<int>(known)) return known;
  }
  return UNRECEIVED;
}

void UISetSingleDay(int day, int diamonds, const ItemRow& item) {
  screen.SetText(Numbered("UISignInGemNum{}", day), fmt::format("{}钻石", diamonds));
  screen.Emptied(Numbered("UISignInShopNode{}", day))->AddChild(CreateSpriteIcon(IconName(item.Lookface)));
  screen.Node<Sprite>(Numbered("SignInQuality{}", day))->SetImage(gQuality(item.Quality));
  screen.SetText(Numbered("UISignInShopName{}", day), item.Name);
}

void HighlightDay(int day) {
  Node& highlight = *screen.Node("UISignInEmittingLayerSprite");
  const float x = screen.Node(Numbered("UISignInWeek{}Sprite", day))->Position().x;
  highlight.SetPosition({x, highlight.Position().y});
  highlight.SetVisible(true);
  screen.SetVisible(Numbered("UISignInEmittingLayerSprite{}", day), true);
  screen.SetEnabled("UISignInGetBtn", true);
}

void UIRefleshSignInState() {
  screen.SetVisible("UISignInEmittingLayerSprite", false);
  screen.SetEnabled("UISignInGetBtn", false);
  for (int day = 1; day <= std::min<int>(kDayCount, std::ssize(state.kSignInFlag)); ++day) {
    switch (state.kSignInFlag[day - 1]) {
      case kSignInState::MISS:
        screen.SetVisible(Numbered("UISignInExpiredSprite{}", day), true);
        break;
      case kSignInState::RECEIVED:
        screen.SetVisible(Numbered("UISignInHaveReceivedSprite{}", day), true);
        break;
      case kSignInState::CUT_ACTIVE:
        HighlightDay(day);
        break;
      case kSignInState::UNRECEIVED:
        break;
    }
  }
}

void SetSignInDataUI() {
  for (int day = 1; day <= kDayCount; ++day) {
    const auto row = SysGetSignInRow(day);
    const auto item = row ? First(SysGetItemStatic(kItem.ID, row->Reward_itemid)) : std::nullopt;
    if (item) UISetSingleDay(day, row->Reward_diamond, *item);
  }
  UIRefleshSignInState();
}

void UISysSignInHide() { screen.Hide(); }

// The spinner goes with the bag answer that the reward brings, or with the refusal.
void UISignInGetClick() {
  NetLoadingShow();
  const int day = state.kCurrentDay;
  if (const auto row = day >= 1 && day <= kDayCount ? SysGetSignInRow(day) : std::nullopt) {
    SysNetGetReward(row->Reward_id, static_cast<int>(RewardSource::kDailySignIn));
  }
  UISysSignInHide();
  MainPageShow();
}

void UISignInCloseClick() {
  MainPageShow();
  UISysSignInHide();
}

void UISignInShopClick(int day) {
  if (const auto row = SysGetSignInRow(day)) UISysCommonItemShow(row->Reward_itemid);
}

void UINetSignInCallBack(int status, const std::optional<std::string>& states) {
  if (status != SUCCESS_CODE) return ToastShow(fmt::format("领取签到数据失败code:{}", status));
  if (!states) return;
  state = {};
  for (const std::string_view text : split(*states, ":")) {
    state.kSignInFlag.push_back(DecodeDay(text));
    if (state.kSignInFlag.back() == kSignInState::CUT_ACTIVE) {
      state.kCurrentDay = static_cast<int>(state.kSignInFlag.size());
    }
  }
  // Markers are only ever made visible, so an open screen starts again from the layout.
  const bool open = screen.Shown();
  if (open) screen.Hide();
  if (open || state.kCurrentDay != 0) UISysSignInShow();
}

}  // namespace

void ForgetSignIn() { state = {}; }

void InitSignIn() {
  state = {};
  screen.Bind({{"UISignInGetClick", UISignInGetClick}, {"UISignInCloseClick", UISignInCloseClick}});
  screen.BindNumbered("UISignInShopClick{}", kDayCount, UISignInShopClick);
  native::Offer("UINetSignInCallBack", UINetSignInCallBack);
}

void UISysSignInShow() {
  screen.Show();
  SetSignInDataUI();
}

// The day may have turned since the states were asked: the claim waits for today's.
void UISysSignInShowToday() {
  UISysSignInShow();
  screen.SetEnabled("UISignInGetBtn", false);
  SysNetDailyLoginInfo();
}

void SignInSetRewardState() {
  if (state.kCurrentDay != 0) state.kSignInFlag[state.kCurrentDay - 1] = kSignInState::RECEIVED;
}

}  // namespace game
