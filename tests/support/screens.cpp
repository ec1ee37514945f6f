/*
 * Builds the list of screen visits that AllScreens hands out, as playtest commands joined by
 * newlines. Each Add function appends the visits of one part of the game, and a Group gives its
 * members the same way in, way out and start. A visit must leave the game as it found it, because
 * the next one with the same start may follow without a restart. For the same reason `close` has
 * to restore the state in which `open` works, even if that means repeating part of `reach`.
 */
#include "support/screens.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <vector>

namespace test {
namespace {

using nlohmann::json;
using Visits = std::vector<ScreenVisit>;

// Screens that open from one place.
struct Group {
  // Both are empty for screens that open straight from the start. `leave` has to undo `reach`,
  // beginning at the state that `close` restores.
  std::string reach;
  std::string leave;
  std::string_view start = kAtMainPage;

  struct Member {
    // Name and layout are views that end up in a list kept for the whole run, so they must point
    // at literals. The commands are copied and may be built on the fly.
    std::string_view name;
    std::string_view layout;
    std::string open;
    std::string close;
  };

  void AddTo(Visits& visits, std::initializer_list<Member> members) const {
    for (const auto& [name, layout, open, close] : members) {
      // The order follows ScreenVisit's fields: the group's `reach` and `leave` stand around the
      // member's own `open` and `close`.
      visits.push_back({name, layout, reach, open, close, leave, start});
    }
  }
};

// As the realm would answer, but at no cost in stamina and with a certain outcome.
std::string BeginBattle(int outcome) {
  // Puts three enemies, item types 7011 to 7013, in places 1 to 3. An outcome of 1 leads to the
  // victory screen and 0 to the defeat screen.
  json enemies = json::array();
  for (const int place : {1, 2, 3}) {
    const std::string number = std::to_string(place);
    enemies.push_back({{"ID", number}, {"ItemType", 7010 + place}, {"Position", 1}, {"Used", number}});
  }
  // Monsters and Rewards are JSON texts inside the JSON object, not nested values. The object is
  // itself dumped to a text below, so the call gets two arguments: the outcome and a string.
  const json answer{{"Monsters", enemies.dump()}, {"Rewards", R"({"2":120,"3":1012,"6":30})"}};
  return fmt::format("call EnterCopyStageBattleCallBack {}", json{outcome, answer.dump()}.dump());
}

// These visits start at the login menu, before there is a main page. Several screens here have no
// button that leads to them, so they are opened by calling the callback that would report the
// event.
void AddLaunch(Visits& visits) {
  Group{.start = kAtLoginMenu}.AddTo(
      visits, {{"announcement", "ccbbag/UIAnnouncement_21CN", "call ProgressLoadFinishCallBack",
                "tap UISysNotesCloseClick"},
               {"select_server", "ccblogin/UISelectServer", "tap UILoginMenuServiceBtnClick",
                "tap UISelectServerCloseBtnClick"},
               {"account_login", "ccblogin/UIAccountLogin", "tap UILoginMenuAccountBtnClick",
                "tap UIAccountLoginCloseBtnClick"},
               {"create_role", "ccblogin/UICreateRole", "call ConnectLoginCallback [1, 0]",
                "call ProgressLoadFinishCallBack\ntap UISysNotesCloseClick"},
               {"update", "ccblogin/UIUpdate", R"(call ConnectVersionCallback ["{\"StatusCode\":1}"])",
                "call ProgressLoadFinishCallBack\ntap UISysNotesCloseClick"},
               {"system_message", "system/MessageBox", "call DownRes_UpdateStateCallBack [2]",
                "tap SystemMessageBoxClick"}});
  // The login menu is already showing at the start, so no command could open it. The group first
  // covers it with the account dialog; closing that dialog then counts as opening the menu, and
  // `close` puts the dialog back for the register screen or for `leave`.
  Group{"tap UILoginMenuAccountBtnClick", "tap UIAccountLoginCloseBtnClick", kAtLoginMenu}.AddTo(
      visits, {{"login_menu", "ccblogin/UILoginMenu", "tap UIAccountLoginCloseBtnClick",
                "tap UILoginMenuAccountBtnClick"},
               {"account_register", "ccblogin/UIAccountRegister", "tap UIAccountLoginRegisterClick",
                "tap UIAccountCloseBtnClick"}});
}

void AddHub(Visits& visits) {
  // The main page is also there from the start, so it is visited by closing the copies screen that
  // `reach` opened over it.
  Group{"tap UIItemMenuActivePathClick", "tap UICopyCloseClick"}.AddTo(
      visits,
      {{"main_page", "ccblogin/UIGameScene", "tap UICopyCloseClick", "tap UIItemMenuActivePathClick"}});
  // The level-up and toast screens go away by themselves, so their `close` only waits.
  Group{}.AddTo(
      visits,
      {{"settings", "ccblogin/UISystem", "tap UIItemMenuFunctionSystemClick", "tap UISystemCloseClick"},
       {"exit_dialog", "ccbbag/UIBagBreak", "back", "tap UIBagBreakColseClick"},
       {"sign_in", "ccblogin/UISignIn", "tap UIItemMenuActiveRewardClick", "tap UISignInCloseClick"},
       {"tasks", "ccbtask/UITask", "tap UIItemMenuFunctionTaskClick", "tap UITaskCloseClick"},
       {"npc_dialogue", "ccbtask/UITaskChat", "call Click_NpcCallBack [101]", "tap UITaskChatCloseClick"},
       {"world_map", "ccbbag/UIMap", "tap UIItemMenuFunctionWorldClick", "tap UIMapCloseClick"},
       {"hang_up", "ccbbag/UIOffline", "tap UIItemMenuSystemSleepClick", "tap UIOfflineCloseClick"},
       {"level_up", "ccbbattle/UIUpgrade", "call NetResponseUpgradeCallBack [1]", "wait 4"},
       {"toast", "ccblogin/UIToast", "tap UIItemMenuActiveExchangeClick", "wait 4"},
       {"story", "ccbbattle/story_pictures", "call StartCgShow [1]",
        "tap UIStartCgSkipClick\nwait 0.1\ntap UISignInCloseClick"}});
  // Closing the offer does not bring back the dialogue it was opened from, so `close` calls the
  // NPC again. Without that, neither a second `open` nor the group's `leave` would find the
  // dialogue.
  Group{"call Click_NpcCallBack [101]", "tap UITaskChatCloseClick"}.AddTo(
      visits, {{"npc_offer", "ccbtask/UITaskChatAccept", "tap UITaskChatTextBoxClick1",
                "tap UITaskChatAcceptCloseClick\ncall Click_NpcCallBack [101]"}});
  // The tap that opens UIOffline for the hang_up visit shows UIOfflineAward here, because `reach`
  // has already started a hang-up with gems and closed its first award. `leave` harvests and
  // waits, so that the next visit finds no hang-up running.
  Group{"tap UIItemMenuSystemSleepClick\ntap UIOfflineGemStartClick\nwait 1.5\ntap UIOfflineAwardCloseClick",
        "tap UIItemMenuSystemSleepClick\ntap UIOfflineDiamondHarvestClick\nwait 12"}
      .AddTo(visits, {{"hang_up_harvest", "ccbbag/UIOfflineAward", "tap UIItemMenuSystemSleepClick",
                       "tap UIOfflineAwardCloseClick"}});
}

void AddHeroes(Visits& visits) {
  const std::string open_bag = "tap UIItemMenuSystemHeroClick";
  const std::string close_bag = "tap UIBagMenuCloseClick";
  // The bag's tabs have no close button of their own; going back to the first tab closes them and
  // keeps the bag open for the next member.
  const std::string first_tab = "tap UIBagBagClick";
  // Bag cells are touched by position on the screen, so this and the touches below depend on the
  // bag's layout and on the goods of the start script. The cells lie about 80 apart: 497, 578 and
  // 658.
  const std::string touch_sword = "touch 497 363";
  Group{}.AddTo(visits, {{"bag", "ccbbag/UIBag", open_bag, close_bag},
                         {"formation", "ccbbattle/UIFormation", "tap UIItemMenuSystemFormationClick",
                          "tap UIFormationCloseClick"},
                         {"souls_popup", "ccbbag/UIMuhon", "call UISysMuhonShow", "tap UIMuhonCloseClick"}});
  Group{open_bag, close_bag}.AddTo(
      visits, {{"bag_hero", "ccbitem/bag/attributes", "tap UIBagHeroClick", first_tab},
               {"bag_cultivation", "ccbitem/UIItemCultivate", "tap UIBagFosterClick", first_tab},
               {"bag_souls", "ccbitem/UIItemMuhon", "tap UIBagMuhonClick", first_tab},
               {"bag_inlay", "ccbitem/UIItemIay", "tap UIBagInlayClick", first_tab},
               {"guide", "ccbnewer/NewerMain", "tap UIBagMenuhelpClick", "tap NewplayerCloseClick"},
               {"equipment_popup", "ccbitem/UIItemEquip", touch_sword, "tap UIItemEquipmentCloseClick"},
               {"egg_popup", "ccbitem/UIItemHeroEgg", "touch 578 363", "tap UIItemHeroEggCloseClick"},
               {"gem_popup", "ccbitem/UIItemShopbuy", "touch 658 363", "tap UIItemShopbuyCloseClick"}});
  // One level deeper: the sword's popup must stay open under the box, so it belongs to `reach`.
  // `leave` closes the popup first and the bag after it.
  Group{open_bag + '\n' + touch_sword, "tap UIItemEquipmentCloseClick\n" + close_bag}.AddTo(
      visits, {{"confirm_box", "ccbbag/UIGameTips", "tap UIItemEquipmentStrengthenClick",
                "tap UIGameTipCancleClick"}});
  Group{"tap UIItemMenuSystemFormationClick", "tap UIFormationCloseClick"}.AddTo(
      visits, {{"hero_popup", "ccbitem/UIItemHero", "touch 80 44", "tap UIItemHeroCloseClick"}});
}

void AddCampaign(Visits& visits) {
  const std::string to_copies = "tap UIItemMenuActivePathClick";
  const std::string from_copies = "tap UICopyCloseClick";
  // Each way in extends the one before, and its way out lists the closings in reverse: the stages
  // first, then the copies.
  const std::string to_stages = to_copies + "\ntap UICopy1Click";
  const std::string from_stages = "tap UIStageCloseClick\n" + from_copies;
  Group{}.AddTo(visits, {{"copies", "ccbbattle/UICopy", to_copies, from_copies}});
  Group{to_copies, from_copies}.AddTo(
      visits, {{"stages", "ccbbattle/UIStage", "tap UICopy1Click", "tap UIStageCloseClick"}});

  const std::string skip = "tap UIBattleSkipClick";
  // The battle gets a second to run before it is skipped. Skipping leads to the result screen,
  // which has to be finished before the stages are back.
  const std::string victory = "wait 1\n" + skip + "\ntap UIBattleWinFinishClick";
  Group{to_stages, from_stages}.AddTo(
      visits, {{"sweep", "ccbbattle/UIMopup", "tap UIStageItemSweepClick 1", "tap UIMopupCloseClick"},
               {"battle", "ccbbattle/UIBattle", BeginBattle(1), victory}});

  // Skipping a battle is what opens a result screen, so `reach` must already have started the
  // fight. After finishing a result, `close` starts a new fight, or there would be nothing to skip
  // the next time. `leave` therefore has one more fight to skip and finish before it closes the
  // stages. For "victory" the whole visit runs: fight, skip, finish, fight, skip, finish, stages
  // closed, copies closed.
  const auto add_result = [&](std::string_view name, std::string_view layout, int outcome,
                              const std::string& finish) {
    const std::string fight = BeginBattle(outcome) + "\nwait 1";
    Group{to_stages + '\n' + fight, skip + '\n' + finish + '\n' + from_stages}.AddTo(
        visits, {{name, layout, skip, finish + '\n' + fight}});
  };
  add_result("victory", "ccbbattle/UIBattleWin", 1, "tap UIBattleWinFinishClick");
  add_result("defeat", "ccbbattle/UIBattlelose", 0, "tap UIBattleLoseFinishClick");
}

void AddStore(Visits& visits) {
  const std::string open_shop = "tap UIItemMenuActiveShopClick";
  const std::string close_shop = "tap UIAccountShopCloseClick";
  const std::string open_packs = "tap UIItemMenuActiveBuyClick";
  const std::string close_packs = "tap UIIAPCloseClick";
  const std::string choose_pack = "tap UIIAPBuy1Click";
  Group{}.AddTo(
      visits, {{"shop", "ccbShop/UIShop", open_shop, close_shop},
               {"recharge", "ccbShop/UIIap", open_packs, close_packs},
               {"go_shop_tip", "ccbtask/UIGoShopTip", R"(call UISysGoShopTipShow ["材料不足，去商城看看吧"])",
                "tap UIGoShopTipCloseClick"}});
  Group{open_shop, close_shop}.AddTo(visits, {{"buy_popup", "ccbitem/UIItemShopbuy",
                                               "tap UIAccountGoods1Click", "tap UIItemShopbuyCloseClick"}});
  Group{open_packs, close_packs}.AddTo(
      visits, {{"recharge_confirm", "ccbbag/UIRecharge", choose_pack, "tap UIRechargeCancelClick"}});
  // Cancelling the payment sheet also ends the confirmation under it, so `close` chooses the pack
  // again. `leave` can then cancel the confirmation and close the packs.
  Group{open_packs + '\n' + choose_pack, "tap UIRechargeCancelClick\n" + close_packs}.AddTo(
      visits, {{"payment_sheet", "system/PaymentSheet", "tap UIRechargeConfirmClick",
                "tap SandboxPayCancelClick\n" + choose_pack}});
}

// As the realm would answer, but without filling the bag.
std::string Draw(std::string_view items) {
  // The purchase is tapped between `hold on` and `hold off`, and its answer is then called by hand
  // with status 1 and the items as a quoted text. Draw("[5029]") ends in: call UIHeroEggCallBack
  // [1, "[5029]"].
  return fmt::format("hold on\ntap UIHeroEggBuy1Click\nhold off\ncall UIHeroEggCallBack [1, \"{}\"]", items);
}

void AddLottery(Visits& visits) {
  const std::string open_eggs = "tap UIItemMenuActiveHeroEggClick";
  const std::string close_eggs = "tap UIHeroEggCloseClick";
  Group{}.AddTo(visits, {{"lottery", "ccbbag/UIHeroEgg", open_eggs, close_eggs}});

  // The egg's opening animation is cut short by calling its end callback, and that is the command
  // that shows the award. Dismissing an award uses up the draw, so `close` draws again and `leave`
  // hatches that last draw before dismissing it. `dismiss` ends in a newline because another
  // command follows it in both places.
  const auto add_award = [&](std::string_view name, std::string_view layout, std::string_view items) {
    const std::string hatch = "call RunEggOpenActionCallBack";
    const std::string dismiss = "tap UIHeroEggAwardCloseClick\n";
    Group{open_eggs + '\n' + Draw(items), hatch + '\n' + dismiss + close_eggs}.AddTo(
        visits, {{name, layout, hatch, dismiss + Draw(items)}});
  };
  add_award("lottery_award", "ccbbag/UIHeroEggAward", "[5029]");
  add_award("lottery_ten_awards", "ccbbag/UIHeroEggTenAward",
            "[5007,1012,2011,3011,4001,6001,1023,2022,5013,5051]");
}

// The capture screen is opened by its entry point, not by a tap, and then serves as the way to the
// tip.
void AddCombining(Visits& visits) {
  const std::string open_capture = "call SysCaptureBossShow";
  const std::string close_capture = "tap UIBossCloseClick";
  Group{}.AddTo(visits, {{"combining", "ccblogin/UIAlchemyRoom", "tap UIItemMenuSystemCombingClick",
                          "tap UIAlchemyRoomCloseClick"},
                         {"capture", "ccbShop/UIBoss", open_capture, close_capture}});
  Group{open_capture, close_capture}.AddTo(
      visits,
      {{"string_tip", "ccbitem/UIStringTip", "tap UIBossOPerateClick1", "tap UIStringTipCloseClick"}});
}

void AddFriends(Visits& visits) {
  // The same tap slides the friends panel in and out. Many strings here end in a newline so that
  // they can be joined directly; a blank last line does no harm in Game::Do.
  const std::string slide = "tap UIFriendChooseClick\nwait 1\n";
  const std::string first_card = "touch 700 340";
  const std::string nearby = slide + "tap UIFriendAroundClick\nwait 0.2\n";
  const std::string own_friends = "tap UIFriendMyfriendClick\n";
  // Goes back to the own friends before sliding the panel away, so that the next visit does not
  // start on another tab.
  const std::string put_away = own_friends + slide;
  const std::string offer_help = "tap UIFriendSub1BombClick\n";
  Group{}.AddTo(visits, {{"chat", "ccbbag/UIChat", "tap UIItemMenuChatBtnClick", "tap UIChatLCloseClick"}});
  Group{slide, put_away}.AddTo(
      visits,
      {{"friend_list", "ccbitem/UIFriendSub2", "tap UIFriendApplyClick", own_friends},
       {"friend_search", "ccbitem/UIFriendSub4", "tap UIFriendSearchClick", "tap UIFriendSub4CloseClick"}});
  Group{slide + "tap UIFriendApplyClick", put_away}.AddTo(
      visits, {{"friend_applicant", "ccbitem/UIFriendSub3", first_card, "tap UIFriendSub3CloseClick"}});

  // The second card nearby is of a resident who asks for help.
  const std::string asker = "touch 700 215";
  const std::string close_card = "tap UIFriendSub1CloseClick\n";
  const std::string decline = "tap UIFriendSubBossBombCloseClick\n";
  Group{nearby, put_away}.AddTo(visits, {{"friend_card", "ccbitem/UIFriendSub1", asker, close_card}});
  // Declining closes the card together with the question, so `close` touches the asker again to
  // have a card with its help button. That card is what `leave` closes first.
  Group{nearby + asker, close_card + put_away}.AddTo(
      visits, {{"friend_help", "ccbitem/UIFriendSubBossBomb", "tap UIFriendSub1BombClick", decline + asker}});
  // Here `close` ends with the question open again, not just the card, so `leave` starts by
  // declining.
  Group{nearby + asker + '\n' + offer_help, decline + put_away}.AddTo(
      visits, {{"friend_help_prices", "ccbitem/UIFriendSubBossBomb2", "tap UIFriendSubBossBombDetermineClick",
                "tap UIFriendSubBossBomb2CloseClick\n" + asker + '\n' + offer_help}});

  const std::string ask_to_remove = "tap UIFriendSub1DeleteClick";
  // A friend is needed before one can be removed: `reach` adds the asker and then opens the first
  // card among the own friends. `close` only cancels the question and reopens the card. `leave`
  // confirms the removal, which takes the added friend out again for the visits that follow.
  Group{nearby + asker + "\ntap UIFriendSub1AddClick\nwait 0.2\n" + own_friends + first_card,
        ask_to_remove + "\ntap UIFriendSub5ConfirmClick\nwait 0.2\n" + slide}
      .AddTo(visits, {{"friend_removal", "ccbitem/UIFriendSub5", ask_to_remove,
                       "tap UIFriendSub5CloseClick\n" + first_card}});
}

// These screens show only while an answer is outstanding. `hold on` is therefore part of `reach`,
// and `close` ends the wait by calling the callback itself. `leave` must turn holding off, or
// later visits would get no answers.
void AddWaiting(Visits& visits) {
  Group{"tap UIItemMenuSystemHeroClick\nhold on", "hold off\ntap UIBagMenuCloseClick"}.AddTo(
      visits,
      {{"spinner", "ccblogin/UINetLoading", "tap UIItemBag1MenuSortoutClick", "call BagSortCallBack [1]"}});
  Group{"tap UIItemMenuActivePathClick\ntap UICopy1Click\nhold on",
        "hold off\nwait 4\ntap UIStageCloseClick\ntap UICopyCloseClick"}
      .AddTo(visits, {{"loading", "ccblogin/UILoading", "tap UIStageItemClick 1",
                       "call EnterCopyStageBattleCallBack [16]\nwait 4"}});
}

// These swap the bag for one with a captive's keepsake, for good, so they come last.
void AddCaptureBoxes(Visits& visits) {
  // The amount of item 10150 decides which box the capture screen leads to: 1 gives the question,
  // 99 the completed level. The bag is dumped once to a text and once more to quote it, since the
  // stubbed query answers with a string; the refresh callback then makes the game read it.
  const auto with_goodwill = [](int amount) {
    const json bag{
        {{"ID", "1"}, {"ItemType", 10101}, {"Position", 0}, {"Used", "0"}, {"Location", 101}, {"Amount", 1}},
        {{"ID", "2"},
         {"ItemType", 10150},
         {"Position", 0},
         {"Used", "0"},
         {"Location", 102},
         {"Amount", amount}}};
    return fmt::format("stub CSysGetGoods {}\ncall RefreshBagJsonCallBack [1]\n", json(bag.dump()).dump());
  };
  const std::string open_capture = "call SysCaptureBossShow";
  const std::string close_capture = "tap UIBossCloseClick";
  Group{with_goodwill(1) + open_capture, close_capture}.AddTo(
      visits,
      {{"capture_question", "ccbitem/UIItemBoss1", "tap UIBossOPerateClick1", "tap UIItemBoss1CloseClick"}});
  // With 99 the box appears as soon as the capture screen opens, so `close` has to shut both and
  // `open` starts from the main page again. Only the hold is left for `leave`.
  Group{"hold on\n" + with_goodwill(99), "hold off"}.AddTo(
      visits, {{"capture_level_complete", "ccbitem/UIItemBoss2", open_capture,
                "call BagSortCallBack [1]\ntap UIItemBoss2CloseClick\n" + close_capture}});
}

}  // namespace

std::span<const ScreenVisit> AllScreens() {
  // Built on the first call and never changed afterwards, so the returned span stays valid.
  static const Visits all = [] {
    Visits visits;
    // The order matters: the login menu's visits come first, and all later groups share the main
    // page, which keeps visits with the same start together.
    for (const auto add : {AddLaunch, AddHub, AddHeroes, AddCampaign, AddStore, AddLottery, AddCombining,
                           AddFriends, AddWaiting, AddCaptureBoxes}) {
      add(visits);
    }
    return visits;
  }();
  return all;
}

}  // namespace test
