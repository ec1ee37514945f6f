// The daily sign-in: one reward for each day of a seven-day cycle.
#include "hub/sign_in.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/bridge.h"
#include "core/features.h"
#include "core/globals.h"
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

struct Days {
  std::vector<kSignInState> kSignInFlag;  // day 1 first
  int kCurrentDay = 0;                    // the claimable one, or 0
  int date = 0;                           // the day they are of, counted from 1970
};

struct Question {
  int day = 0;
  std::int64_t at = 0;  // microseconds
};

struct State {
  Days days;
  // The requests under way, oldest first: an answer is of the day it was asked on, which midnight may have
  // ended before it came. One that is never answered leaves its day in front, so that later answers are
  // dated earlier than they are, never later: a day taken for gone is asked for again.
  std::deque<Question> asked;
  bool claim_waits = false;  // tapped after the day turned: sent once today's states are known
  engine::TimerId watch = engine::TimerId::kNone;
} state;

// The realm turns its days at midnight in China.
int Today() {
  constexpr std::int64_t kMicroseconds = 1'000'000;
  constexpr std::int64_t kChina = 8 * 3600LL;
  constexpr std::int64_t kDay = 24 * 3600LL;
  return static_cast<int>((SysCurrentTime() / kMicroseconds + kChina) / kDay);
}

enum class Ask { kOnce, kAgain };

// Today's question is asked once while its answer may still come, unless it is asked again for a reason.
void AskForToday(Ask ask = Ask::kOnce) {
  // An answer comes at the next frame, or within a second or two over a network.
  constexpr std::int64_t kPatience = 3'000'000;
  // States of a day gone by offer nothing; today's stay claimable while they are asked again.
  if (state.days.date != Today()) screen.SetEnabled("UISignInGetBtn", false);
  const std::int64_t now = SysCurrentTime();
  if (ask == Ask::kOnce && !state.asked.empty() && state.asked.back().day == Today() &&
      now - state.asked.back().at < kPatience) {
    return;
  }
  state.asked.push_back({.day = Today(), .at = now});
  SysNetDailyLoginInfo();
}

// An answer that nobody asked for is taken to be of today.
int TakeAskedDay() {
  if (state.asked.empty()) return Today();
  const int day = state.asked.front().day;
  state.asked.pop_front();
  return day;
}

// An open window follows the day, so that what it offers is what the realm grants.
void FollowTheDay() {
  if (Today() != state.days.date) AskForToday();
}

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

// The filling only ever shows them.
void HideDayMarkers() {
  for (int day = 1; day <= kDayCount; ++day) {
    for (const char* marker :
         {"UISignInExpiredSprite{}", "UISignInHaveReceivedSprite{}", "UISignInEmittingLayerSprite{}"}) {
      screen.SetVisible(Numbered(marker, day), false);
    }
  }
}

void UIRefleshSignInState() {
  screen.SetVisible("UISignInEmittingLayerSprite", false);
  screen.SetEnabled("UISignInGetBtn", false);
  for (int day = 1; day <= std::min<int>(kDayCount, std::ssize(state.days.kSignInFlag)); ++day) {
    switch (state.days.kSignInFlag[day - 1]) {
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
  if (Today() != state.days.date) {
    state.claim_waits = true;
    return AskForToday(Ask::kAgain);
  }
  const int day = state.days.kCurrentDay;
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
  const int date = TakeAskedDay();
  const bool claim = std::exchange(state.claim_waits, false);
  if (claim) NetLoadingHide();
  if (status != SUCCESS_CODE) return ToastShow(fmt::format("领取签到数据失败code:{}", status));
  if (!states) return;
  state.days = {.date = date};
  for (const std::string_view text : split(*states, ":")) {
    state.days.kSignInFlag.push_back(DecodeDay(text));
    if (state.days.kSignInFlag.back() == kSignInState::CUT_ACTIVE) {
      state.days.kCurrentDay = static_cast<int>(state.days.kSignInFlag.size());
    }
  }
  const bool today = date == Today();
  // An open window is filled again where it lies, beneath whatever was opened from it.
  if (screen.Shown()) {
    HideDayMarkers();
    SetSignInDataUI();
  } else if (today && state.days.kCurrentDay != 0) {
    UISysSignInShow();
  }
  // A day gone by offers nothing now; today's states may, and a waiting claim waits for them. They are asked
  // again at once, as this answer may have been theirs, taken for an earlier one that was never answered.
  if (claim && (state.days.kCurrentDay != 0 || !today)) return UISignInGetClick();
  if (!today) AskForToday(Ask::kAgain);
}

}  // namespace

void InitSignIn() {
  state = {};
  screen.OnRemoved([] { Timers().Cancel(std::exchange(state.watch, engine::TimerId::kNone)); });
  screen.Bind({{"UISignInGetClick", UISignInGetClick}, {"UISignInCloseClick", UISignInCloseClick}});
  screen.BindNumbered("UISignInShopClick{}", kDayCount, UISignInShopClick);
  native::Offer("UINetSignInCallBack", UINetSignInCallBack);
}

void UISysSignInShow() {
  if (screen.Show()) state.watch = Timers().Every(1, [](float) { FollowTheDay(); });
  SetSignInDataUI();
}

// The day may have turned since the states were asked: the claim waits for today's.
void UISysSignInShowToday() {
  UISysSignInShow();
  AskForToday();
}

void AskForSignInDays() { AskForToday(); }

void ForgetSignIn() { state.days = {}; }

void ForgetSignInRequests() {
  state.asked.clear();
  state.claim_waits = false;
}

void SignInSetRewardState() {
  auto& [flags, day, date] = state.days;
  if (day != 0) flags[day - 1] = kSignInState::RECEIVED;
}

}  // namespace game
