#pragma once

#include "core/bag.h"

// The box that asks before something is spent or destroyed. OK sends the preset's request and shows the
// spinner. A second preset replaces both the text and the request. Sockets count from 1.
namespace game {

enum class enumCultivateType { GOLD = 1, GEM = 2 };

void UISysBagSaleTipShow(const UnitId& item);
void UISysHeroSaleTipShow(const UnitId& hero);
void UISysInlayConfirmTipShow(const UnitId& equipment, const UnitId& gem, int socket);
void UISysInlayReplaceTipShow(const UnitId& equipment, const UnitId& gem, int socket);
void UISysMohunConfirmTipShow(const UnitId& hero, const UnitId& soul, int socket);
void UISysMohunReplaceTipShow(const UnitId& hero, int present_soul_item, const UnitId& soul, int socket);
void UISysStrengthenConfirmTipShow(const UnitId& equipment, gItemType type, int level, double cost);
void UISysCultivateConfirmTipShow(enumCultivateType kind, int shop_id, const UnitId& hero, double cost);
void UISysFriendCaptureBossTipShow(int flip_hero_id);

}  // namespace game
