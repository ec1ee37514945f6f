/*
 * Typed lookups over the native table queries. Each function passes the text of a native query to
 * One or Many, which parse it and decode records into rows. One answers nullopt and Many an empty
 * list when there is nothing to return. Lookups wrapped in Expected also log a miss; the others
 * leave it to the caller to notice. No state is held between calls, so a repeated lookup repeats
 * the query and the decoding.
 */
#include "core/static_tables.h"

#include <algorithm>

#include "core/row_decoding.h"
#include "engine/log.h"
#include "native/table_queries.h"

namespace game {
namespace {

using namespace native;  // NOLINT(google-build-using-namespace): this file is the wrapper of its queries

// Gives Decode a fresh row, so nothing carries over from an earlier record. It also has the shape
// that DecodeList needs for converting one element.
template <class Row>
Row Decoded(const Content& json) {
  Row row;
  Decode(json, row);
  return row;
}

template <class Row>
std::optional<Row> One(std::string_view text) {
  const Content json = GetContentTable(text);
  // Anything but a record counts as no row, and Decode is not called on it.
  if (!json.IsRecord()) return std::nullopt;
  return Decoded<Row>(json);
}

template <class Row>
Rows<Row> Many(std::string_view text) {
  // When DecodeList yields no value the caller gets an empty list, the same as for no match, so
  // the two cannot be told apart here.
  return DecodeList(GetContentTable(text), Decoded<Row>).value_or(Rows<Row>());
}

// The two Found overloads give Expected one test for both kinds of result, a single optional row
// and a list.
template <class Row>
bool Found(const std::optional<Row>& row) {
  return row.has_value();
}

template <class Row>
bool Found(const Rows<Row>& rows) {
  return !rows.empty();
}

// Key 0 is how the data says "none", as in an empty socket, so it is not worth a warning.
template <class Result>
Result Expected(Result result, std::string_view query, int key) {
  // The result is returned unchanged either way; the warning does not turn a miss into an error.
  // Callers pass __func__, so the log names the lookup that missed and not this helper.
  if (key != 0 && !Found(result)) engine::log::Warning("{}: no row for {}", query, key);
  return result;
}

}  // namespace

// A blank row has ID 0, so a caller can still tell it from a real item. A miss is logged by
// SysGetItemInfo unless the id is 0.
ItemRow ItemOrBlank(int id) { return SysGetItemInfo(id).value_or(ItemRow{}); }
// Takes the first row in the order in which the native layer lists the group, and nullopt for a
// group without rows.
std::optional<RewardRow> FirstRewardOf(int group) { return First(SysGetRewardRows(kAward.Reward, group)); }

std::optional<ItemRow> SysGetItemInfo(int id) {
  return Expected(One<ItemRow>(CSysGetItemInfo(id)), __func__, id);
}
std::optional<AttributeRow> SysGetAttrStatic(int id) {
  return Expected(One<AttributeRow>(CSysGetAttribute(id)), __func__, id);
}
// Unlike the item and attribute lookups above, a miss here is silent.
std::optional<ShopRow> SysGetShopRow(int id) { return One<ShopRow>(CSysGetShopRow(id)); }
// The native layer calls a map a scene; likewise its battle scenes are the stages here, and its
// copy scenes the copies.
std::optional<MapRow> SysGetMapRow(int id) { return One<MapRow>(CSysGetSceneRow(id)); }
std::optional<FormationRow> SysGetBattleArrayRow(int id) {
  return One<FormationRow>(CSysGetBattleArrayRow(id));
}
std::optional<TimerRow> SysGetTimerRow(int id) { return One<TimerRow>(CSysGetTimerRow(id)); }
std::optional<FlipHeroRow> SysGetFlipHeroRow(int id) { return One<FlipHeroRow>(CSysGetFlipHeroRow(id)); }
std::optional<SignInRow> SysGetSignInRow(int id) { return One<SignInRow>(CSysGetSignInRow(id)); }
std::optional<TaskRow> SysGetTaskRow(int id) { return One<TaskRow>(CSysGetTaskRow(id)); }
std::optional<EventRow> SysGetEventRow(int id) { return One<EventRow>(CSysGetEventRow(id)); }
std::optional<SynthesisRow> SysGetSynthesisRow(int id) { return One<SynthesisRow>(CSysGetSynthesisRow(id)); }
std::optional<RewardRow> SysGetRewardRow(int id) { return One<RewardRow>(CSysGetRewardRow(id)); }
std::optional<ReceiveRow> SysGetReceiveRow(int id) { return One<ReceiveRow>(CSysGetReceiveRow(id)); }
std::optional<BattleEffectRow> SysGetBattleEffectRow(int id) {
  return One<BattleEffectRow>(CSysGetBattleEffectRow(id));
}

Rows<ItemRow> SysGetItemStatic(Column column, int value) {
  // The key tested and logged is the column's value, not an id, so a search for value 0 in
  // whichever column does not warn.
  return Expected(Many<ItemRow>(CSysGetItemInfos(column, value)), __func__, value);
}
Rows<StageRow> SysGetCopyStageInfos(Column column, int value) {
  return Many<StageRow>(CSysGetBattleSceneInfos(column, value));
}
Rows<ShopRow> SysGetShopRows(Column column, int value) {
  return Many<ShopRow>(CSysGetShopRows(column, value));
}
Rows<RewardRow> SysGetRewardRows(Column column, int value) {
  return Many<RewardRow>(CSysGetRewardRows(column, value));
}
Rows<FlipHeroRow> SysGetCatapultRow(Column column, int value) {
  return Many<FlipHeroRow>(CSysGetFlipHeroRows(column, value));
}
Rows<TaskRow> SysGetTaskRows(Column column, int value) {
  return Expected(Many<TaskRow>(CSysGetTaskRows(column, value)), __func__, value);
}
Rows<ReceiveRow> SysGetReceiveRows(Column column, int value) {
  return Many<ReceiveRow>(CSysGetReceiveRows(column, value));
}
Rows<NpcRow> SysGetNPCRows(Column column, int value) { return Many<NpcRow>(CSysGetNPCRows(column, value)); }
Rows<EventRow> SysGetEventRows(Column column, int value) {
  return Many<EventRow>(CSysGetEventRows(column, value));
}
Rows<SignInRow> SysGetSignInRows(Column column, int value) {
  return Many<SignInRow>(CSysGetSignInRows(column, value));
}
Rows<BattleEffectRow> SysGetBattleEffectRows(Column column, int value) {
  return Many<BattleEffectRow>(CSysGetBattleEffectRows(column, value));
}
Rows<StageRow> SysGetCopyStageStatic(int copy_id) { return Many<StageRow>(CSysGetBattleScenes(copy_id)); }
// Returns a list although it is asked for one copy, so callers must handle an empty result before
// taking the first row.
Rows<CopyRow> SysGetCopyStatic(int copy_id) { return Many<CopyRow>(CSysGetCopyScene(copy_id)); }
Rows<ShopRow> SysGetShopRowsByTypeAndSort(int type, int sort) {
  return Many<ShopRow>(CSysGetShopRowsByTypeAndSort(type, sort));
}
Rows<FlipHeroRow> SysGetFlipHeroRowsByItemTypeAndLevel(int item_id, int level) {
  return Many<FlipHeroRow>(CSysGetFlipHeroRowsByItemTypeAndLevel(item_id, level));
}
Rows<SynthesisRow> SysGetSynthesisRowsBetweenIDs(int first_id, int last_id) {
  return Many<SynthesisRow>(CSysGetSynthesisRowsBetweenIDs(first_id, last_id));
}
Rows<BattleEffectRow> SysGetBattleEffectRowsByHeroAndType(int hero_item, int type) {
  return Many<BattleEffectRow>(CSysGetBattleEffectRowsByHeroAndType(hero_item, type));
}
Rows<FlipHeroRow> SysGetFlipHeroAllRows() { return Many<FlipHeroRow>(CSysGetFlipHeroAllRows()); }
Rows<TaskRow> SysGetTaskAllRows() { return Many<TaskRow>(CSysGetTaskAllRows()); }
Rows<EventRow> SysGetEventAllRows() { return Many<EventRow>(CSysGetEventAllRows()); }
Rows<ReceiveRow> SysGetReceiveAllRows() { return Many<ReceiveRow>(CSysGetReceiveAllRows()); }
Rows<NpcRow> SysGetNPCAllRows() { return Many<NpcRow>(CSysGetNPCAllRows()); }
Rows<CopyRow> SysGetCopyScenes(gCopyType type) {
  // The native query takes a plain number, so the enum's numeric values must agree with the
  // table's data.
  return Many<CopyRow>(CSysGetCopyScenes(static_cast<int>(type)));
}

std::optional<int> SysGetShopIDFromStrengthenExponseTable(int type, int level) {
  // This query answers a bare number and not a record, so it skips One, which would turn it into
  // nullopt.
  return GetContentTable(CSysGetShopIDFromStrengthenExponseTable(type, level)).Int();
}

std::optional<ShopRow> SysGetShopInfo(int type, int level) {
  // Fetches the shop row itself in one native query, where the function above yields only an id.
  return One<ShopRow>(CSysStrengthenInfo(type, level));
}

// Reads all stages of the copy and picks the greatest Place; places 1, 3 and 2 give the stage at
// 3. Among equal places the first listed wins.
std::optional<StageRow> SysGetMaxCopyStageInfo(int copy_id) {
  const auto stages = SysGetCopyStageInfos(kBattle.Copy, copy_id);
  // An iterator into the local list, so the list needs a name of its own and the stage is copied
  // out on return.
  const auto last = std::ranges::max_element(stages, {}, &StageRow::Place);
  // The test for the end must come first, because a copy without stages leaves nothing to
  // dereference.
  if (last == stages.end() || last->Place <= 0) return std::nullopt;
  return *last;
}

// Goes from task to event in two lookups. A missing task is logged under this function's name,
// unless its id is 0; a missing event is silent. Both give nullopt.
std::optional<EventRow> SysGetEventByTaskID(int task_id) {
  const auto task = Expected(SysGetTaskRow(task_id), __func__, task_id);
  return task ? SysGetEventRow(task->Event) : std::nullopt;
}

// These four pass plain numbers straight through, with no JSON and no warning. The native layer
// says check point for a stage and copy scene for a copy. The first two turn a slot within a
// parent into an id, and the last two turn an id back into a slot.
int SysGetCopyIDByIdx(int slot, int map_id) { return SysGetCopySceneIDByIndex(slot, map_id); }
int SysGetCopyStageIDByIdx(int slot, int copy_id) { return SysGetCheckPointIDByIndex(slot, copy_id); }
int SysGetStageIdxByID(int stage_id) { return SysGetUnlockCheckPointIndex(stage_id); }
int SysGetCopyIdxByID(int copy_id) { return SysGetUnlockCopySceneIndex(copy_id); }

}  // namespace game
