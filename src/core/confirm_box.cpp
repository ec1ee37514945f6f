/*
 * Asks the player before a request goes out, with one box shared by all questions. Each public tip
 * function builds a text and a closure and gives both to `UISysGameTipShow`, which replaces those
 * of an earlier question. OK runs the closure and hides the box; Cancel just hides it.
 * `InitConfirmBox` has to bind the buttons and the clean-up first, so that a request doesn't
 * outlast its box.
 */
#include "core/confirm_box.h"

#include <fmt/format.h>

#include "core/bridge.h"
#include "core/features.h"
#include "core/modules.h"
#include "core/overlays.h"
#include "core/screen.h"
#include "core/static_tables.h"
#include "core/texts.h"

namespace game {
namespace {

Screen box{"ccbbag/UIGameTips", "UIGameTipLayer"};
// Empty while nothing is asked. Calling an empty `std::function` throws, hence the test before the
// call.
std::function<void()> pending;

// Text and request are set together, so OK never sends anything but what the box says.
void UISysGameTipShow(std::string_view text, std::function<void()> request) {
  box.Show();
  box.SetText("UIGameTipTTF", text);
  pending = std::move(request);
}

void LogicGameTipClearCache() { pending = nullptr; }

void UISysGameTipHide() { box.Hide(); }

void UIGameTipConfirmClick() {
  // Runs before the box is hidden, since its removal clears `pending` and the request would be
  // lost.
  if (pending) pending();
  NetLoadingShow();
  UISysGameTipHide();
}

// Without a row the name is empty and the question is still asked.
std::string NameOf(const std::optional<ItemRow>& item) { return item ? item->Name : ""; }

void AskToSell(const UnitId& unit, const std::optional<ItemRow>& row) {
  // `[=]` copies the id. The click comes after this function has returned, when a captured
  // reference could dangle.
  UISysGameTipShow("是否卖出\n" + NameOf(row), [=] { SysNetEquipSell(unit); });
}

}  // namespace

void InitConfirmBox() {
  LogicGameTipClearCache();
  box.Bind({{"UIGameTipConfirmClick", UIGameTipConfirmClick}, {"UIGameTipCancleClick", UISysGameTipHide}});
  box.OnRemoved(LogicGameTipClearCache);
}

// Heroes and items lie in separate collections, so they need different lookups for the name; the
// sale request is the same.
void UISysBagSaleTipShow(const UnitId& item) { AskToSell(item, SysGetItemStaticByEquipID(item)); }
void UISysHeroSaleTipShow(const UnitId& hero) { AskToSell(hero, SysGetItemStaticByHeroID(hero)); }

void UISysInlayConfirmTipShow(const UnitId& equipment, const UnitId& gem, int socket) {
  UISysGameTipShow(gInlayConfirmStr, [=] { SysNetMosaic(equipment, gem, socket); });
}

// Sends the same request as the tip above. Just the question differs, so the caller must know
// whether the socket is taken.
void UISysInlayReplaceTipShow(const UnitId& equipment, const UnitId& gem, int socket) {
  UISysGameTipShow(gInlayReplaceStr, [=] { SysNetMosaic(equipment, gem, socket); });
}

void UISysMohunConfirmTipShow(const UnitId& hero, const UnitId& soul, int socket) {
  UISysGameTipShow(gMohunConfirmStr, [=] { SysNetSoulMosaicHero(hero, soul, socket); });
}

// `present_soul_item` is an item id and serves only for the name, which fills both places in the
// text. `soul` is the new soul's own bag id and is what gets sent.
void UISysMohunReplaceTipShow(const UnitId& hero, int present_soul_item, const UnitId& soul, int socket) {
  const std::string name = NameOf(SysGetItemInfo(present_soul_item));
  UISysGameTipShow(fmt::format(gMohunReplaceStr, name, name),
                   [=] { SysNetSoulMosaicHero(hero, soul, socket); });
}

// `cost` is only shown. The request carries the equipment, type and level.
void UISysStrengthenConfirmTipShow(const UnitId& equipment, gItemType type, int level, double cost) {
  UISysGameTipShow(fmt::format(gStrengthenConfirmStr, cost),
                   [=] { LogicConfirmStrengthen(equipment, type, level); });
}

// `kind` chooses the wording and nothing else; what is carried out depends on `shop_id`, so the
// two must agree.
void UISysCultivateConfirmTipShow(enumCultivateType kind, int shop_id, const UnitId& hero, double cost) {
  const std::string text = kind == enumCultivateType::GOLD ? fmt::format(gGoldCultivateConfirmStr, cost)
                                                           : fmt::format(gGemCultivateConfirmStr, cost);
  UISysGameTipShow(text, [=] { LogicConfirmCultivate(shop_id, hero); });
}

void UISysFriendCaptureBossTipShow(int flip_hero_id) {
  UISysGameTipShow(gFriendCaptureBossStr, [=] { native::CSysNetInviteFriendBoss(flip_hero_id); });
}

}  // namespace game
