#pragma once

#include <optional>
#include <vector>

#include "core/columns.h"
#include "core/rows.h"

// The static tables. Nothing is cached: every call asks the native layer, and the result is the caller's.
namespace game {

template <class Row>
using Rows = std::vector<Row>;

template <class Row>
std::optional<Row> First(Rows<Row> rows) {
  if (rows.empty()) return std::nullopt;
  return std::move(rows.front());
}

// For showing an item: one that the table lacks has no name and no picture.
ItemRow ItemOrBlank(int id);
std::optional<RewardRow> FirstRewardOf(int group);

std::optional<ItemRow> SysGetItemInfo(int id);
std::optional<AttributeRow> SysGetAttrStatic(int id);
std::optional<ShopRow> SysGetShopRow(int id);
std::optional<MapRow> SysGetMapRow(int id);
std::optional<FormationRow> SysGetBattleArrayRow(int id);
std::optional<TimerRow> SysGetTimerRow(int id);
std::optional<FlipHeroRow> SysGetFlipHeroRow(int id);
std::optional<SignInRow> SysGetSignInRow(int id);
std::optional<TaskRow> SysGetTaskRow(int id);
std::optional<EventRow> SysGetEventRow(int id);
std::optional<SynthesisRow> SysGetSynthesisRow(int id);
std::optional<RewardRow> SysGetRewardRow(int id);
std::optional<ReceiveRow> SysGetReceiveRow(int id);
std::optional<BattleEffectRow> SysGetBattleEffectRow(int id);

// Lists are empty when nothing matches.
Rows<ItemRow> SysGetItemStatic(Column column, int value);
Rows<StageRow> SysGetCopyStageInfos(Column column, int value);
Rows<ShopRow> SysGetShopRows(Column column, int value);
Rows<RewardRow> SysGetRewardRows(Column column, int value);
Rows<FlipHeroRow> SysGetCatapultRow(Column column, int value);
Rows<TaskRow> SysGetTaskRows(Column column, int value);
Rows<ReceiveRow> SysGetReceiveRows(Column column, int value);
Rows<NpcRow> SysGetNPCRows(Column column, int value);
Rows<EventRow> SysGetEventRows(Column column, int value);
Rows<SignInRow> SysGetSignInRows(Column column, int value);
Rows<BattleEffectRow> SysGetBattleEffectRows(Column column, int value);
Rows<StageRow> SysGetCopyStageStatic(int copy_id);
Rows<CopyRow> SysGetCopyStatic(int copy_id);
Rows<ShopRow> SysGetShopRowsByTypeAndSort(int type, int sort);
Rows<FlipHeroRow> SysGetFlipHeroRowsByItemTypeAndLevel(int item_id, int level);
Rows<SynthesisRow> SysGetSynthesisRowsBetweenIDs(int first_id, int last_id);
Rows<BattleEffectRow> SysGetBattleEffectRowsByHeroAndType(int hero_item, int type);
Rows<FlipHeroRow> SysGetFlipHeroAllRows();
Rows<TaskRow> SysGetTaskAllRows();
Rows<EventRow> SysGetEventAllRows();
Rows<ReceiveRow> SysGetReceiveAllRows();
Rows<NpcRow> SysGetNPCAllRows();
Rows<CopyRow> SysGetCopyScenes(gCopyType type);

// Names the `Shop` row of a cost and, for equipment, the `Attribute` row of its strengthen bonus.
std::optional<int> SysGetShopIDFromStrengthenExponseTable(int type, int level);
std::optional<ShopRow> SysGetShopInfo(int type, int level);

// The stage with the greatest place.
std::optional<StageRow> SysGetMaxCopyStageInfo(int copy_id);
std::optional<EventRow> SysGetEventByTaskID(int task_id);

// Between slots, counted from 1, and ids. They answer 0 for none.
int SysGetCopyIDByIdx(int slot, int map_id);
int SysGetCopyStageIDByIdx(int slot, int copy_id);
int SysGetStageIdxByID(int stage_id);
int SysGetCopyIdxByID(int copy_id);

}  // namespace game
