#include "hub/friend_help.h"

#include <fmt/format.h>

#include "core/overlays.h"
#include "core/screen.h"
#include "core/static_tables.h"
#include "core/status.h"
#include "core/text.h"
#include "core/texts.h"
#include "hub/friends.h"
#include "hub/modules.h"
#include "native/calls.h"
#include "native/entry_points.h"

namespace game {
namespace {

enum class HelpKind { kGold = 0, kDiamonds = 1 };

Screen question{"ccbitem/UIFriendSubBossBomb", "UIFriendSubBossBombLayer"};
Screen prices{"ccbitem/UIFriendSubBossBomb2", "UIFriendSubBossBomb2Layer"};

struct State {
  std::string mCurHelpFriendName;
  int mCurHelpFriendTanID = 0;
} state;

void SysHelpFriendBossItem1Hide() { question.Hide(); }

void SysHelpFriendBossItem2Hide() { prices.Hide(); }

void SysHelpFriendBossItem2Show(double gold, double diamonds) {
  prices.Replace();
  prices.SetText("UIFriendSubBossBombGoldTTF", fmt::format(gFriendBossCostGoldStr, NumberText(gold)));
  prices.SetText("UIFriendSubBossBombGemTTF", fmt::format(gFriendBossCostGemStr, NumberText(diamonds)));
}

void UIFriendSubBossBombDetermineClick() {
  const auto capture = SysGetFlipHeroRow(state.mCurHelpFriendTanID);
  if (!capture) return;
  SysHelpFriendBossItem2Show(capture->Gold, capture->Coin);
  SysHelpFriendBossItem1Hide();
}

// Whether the player can pay is for the server to say.
void Help(HelpKind kind) {
  native::CSysNetHelpFriendBoss(state.mCurHelpFriendName, static_cast<int>(kind));
  NetLoadingShow();
  SysHelpFriendBossItem2Hide();
  UIFriendChooseClick();
}

void HelpFriendBossCallBack(int status) { Succeeded(status); }

}  // namespace

void InitFriendHelp() {
  state = {};
  question.Bind({{"UIFriendSubBossBombDetermineClick", UIFriendSubBossBombDetermineClick},
                 {"UIFriendSubBossBombCancleClick", SysHelpFriendBossItem1Hide},
                 {"UIFriendSubBossBombCloseClick", SysHelpFriendBossItem1Hide}});
  prices.Bind({{"UIFriendSubBossBombGoldClick", [] { Help(HelpKind::kGold); }},
               {"UIFriendSubBossBombGemClick", [] { Help(HelpKind::kDiamonds); }},
               {"UIFriendSubBossBomb2CloseClick", SysHelpFriendBossItem2Hide}});
  native::Offer("HelpFriendBossCallBack", HelpFriendBossCallBack);
}

void SysHelpFriendBossItem1Show(std::string_view name, int catapult_id) {
  if (question.Show()) state = {std::string(name), catapult_id};
}

}  // namespace game
