/*
 * Leads the player through two popups to help with another role's capture: the first asks for
 * consent, the second shows the price in gold and in diamonds. The role's name and catapult id are
 * stored when the first popup opens; the id then finds the prices, and the name goes to the server
 * with the chosen way to pay.
 */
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

// The values are sent to the server as numbers, so they must not be reordered.
enum class HelpKind { kGold = 0, kDiamonds = 1 };

Screen mUIHelpFriendBoss1Layer{"ccbitem/UIFriendSubBossBomb", "UIFriendSubBossBombLayer"};
Screen mUIHelpFriendBoss2Layer{"ccbitem/UIFriendSubBossBomb2", "UIFriendSubBossBomb2Layer"};

struct State {
  std::string mCurHelpFriendName;
  int mCurHelpFriendTanID = 0;
} state;

void SysHelpFriendBossItem1Hide() { mUIHelpFriendBoss1Layer.Hide(); }

void SysHelpFriendBossItem2Hide() { mUIHelpFriendBoss2Layer.Hide(); }

void SysHelpFriendBossItem2Show(double gold, double diamonds) {
  mUIHelpFriendBoss2Layer.Replace();
  mUIHelpFriendBoss2Layer.SetText("UIFriendSubBossBombGoldTTF",
                                  fmt::format(gFriendBossCostGoldStr, NumberText(gold)));
  mUIHelpFriendBoss2Layer.SetText("UIFriendSubBossBombGemTTF",
                                  fmt::format(gFriendBossCostGemStr, NumberText(diamonds)));
}

void UIFriendSubBossBombDetermineClick() {
  // Without a table row there are no prices to show, so the click does nothing and the first popup
  // stays.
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
  // This is a toggle: with the friend panel out, it slides it away.
  UIFriendChooseClick();
}

// The result is dropped because nothing here depends on the outcome.
void HelpFriendBossCallBack(int status) { Succeeded(status); }

}  // namespace

void InitFriendHelp() {
  state = {};
  mUIHelpFriendBoss1Layer.Bind({{"UIFriendSubBossBombDetermineClick", UIFriendSubBossBombDetermineClick},
                                {"UIFriendSubBossBombCancleClick", SysHelpFriendBossItem1Hide},
                                {"UIFriendSubBossBombCloseClick", SysHelpFriendBossItem1Hide}});
  mUIHelpFriendBoss2Layer.Bind({{"UIFriendSubBossBombGoldClick", [] { Help(HelpKind::kGold); }},
                                {"UIFriendSubBossBombGemClick", [] { Help(HelpKind::kDiamonds); }},
                                {"UIFriendSubBossBomb2CloseClick", SysHelpFriendBossItem2Hide}});
  native::Offer("HelpFriendBossCallBack", HelpFriendBossCallBack);
}

void SysHelpFriendBossItem1Show(std::string_view name, int catapult_id) {
  // Stored only if the popup opens, so a refused call leaves the pending role as it was.
  if (mUIHelpFriendBoss1Layer.Show()) state = {std::string(name), catapult_id};
}

}  // namespace game
