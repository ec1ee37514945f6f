/*
 * Asks the installed layer for rows of the static tables, one function per query. Each passes
 * `__func__`, its own name, as the name of the call, so renaming a function changes what the layer
 * is asked. Arguments travel by position, without their parameter names, and nothing is checked or
 * cached here: every call is a new query, and decoding the JSON text is left to the caller.
 */
#pragma once

#include <string>
#include <string_view>

#include "native/seam.h"

// The static tables. A query answers a JSON text, or the empty text when nothing matches.
namespace native {

// One row, by its id.
inline std::string CSysGetItemInfo(int id) { return AskText(__func__, {id}); }
// CSysGetAttribute(7) asks for "CSysGetAttribute" with [7]. `__func__` has to stay in each body:
// moved into a shared helper, it would give the helper's name instead.
inline std::string CSysGetAttribute(int id) { return AskText(__func__, {id}); }
inline std::string CSysGetShopRow(int id) { return AskText(__func__, {id}); }
inline std::string CSysGetSceneRow(int id) { return AskText(__func__, {id}); }
inline std::string CSysGetBattleArrayRow(int id) { return AskText(__func__, {id}); }
inline std::string CSysGetTimerRow(int id) { return AskText(__func__, {id}); }
inline std::string CSysGetFlipHeroRow(int id) { return AskText(__func__, {id}); }
inline std::string CSysGetSignInRow(int id) { return AskText(__func__, {id}); }
inline std::string CSysGetTaskRow(int id) { return AskText(__func__, {id}); }
inline std::string CSysGetEventRow(int id) { return AskText(__func__, {id}); }
inline std::string CSysGetSynthesisRow(int id) { return AskText(__func__, {id}); }
inline std::string CSysGetRewardRow(int id) { return AskText(__func__, {id}); }
inline std::string CSysGetReceiveRow(int id) { return AskText(__func__, {id}); }
inline std::string CSysGetBattleEffectRow(int id) { return AskText(__func__, {id}); }

// The rows whose column holds the value.
inline std::string CSysGetItemInfos(std::string_view column, int value) {
  // The column goes first as a text, then the value as a number: ("type", 3) is sent as
  // ["type",3]. The column's characters are copied into the JSON, so the view need only last for
  // the call.
  return AskText(__func__, {column, value});
}
inline std::string CSysGetBattleSceneInfos(std::string_view column, int value) {
  return AskText(__func__, {column, value});
}
inline std::string CSysGetShopRows(std::string_view column, int value) {
  return AskText(__func__, {column, value});
}
inline std::string CSysGetRewardRows(std::string_view column, int value) {
  return AskText(__func__, {column, value});
}
inline std::string CSysGetFlipHeroRows(std::string_view column, int value) {
  return AskText(__func__, {column, value});
}
inline std::string CSysGetTaskRows(std::string_view column, int value) {
  return AskText(__func__, {column, value});
}
inline std::string CSysGetReceiveRows(std::string_view column, int value) {
  return AskText(__func__, {column, value});
}
inline std::string CSysGetNPCRows(std::string_view column, int value) {
  return AskText(__func__, {column, value});
}
inline std::string CSysGetEventRows(std::string_view column, int value) {
  return AskText(__func__, {column, value});
}
inline std::string CSysGetSignInRows(std::string_view column, int value) {
  return AskText(__func__, {column, value});
}
inline std::string CSysGetBattleEffectRows(std::string_view column, int value) {
  return AskText(__func__, {column, value});
}

// Whole tables.
inline std::string CSysGetFlipHeroAllRows() { return AskText(__func__); }
// With no arguments the layer receives [], and the name alone selects the table.
inline std::string CSysGetTaskAllRows() { return AskText(__func__); }
inline std::string CSysGetEventAllRows() { return AskText(__func__); }
inline std::string CSysGetReceiveAllRows() { return AskText(__func__); }
inline std::string CSysGetNPCAllRows() { return AskText(__func__); }

// Rows by other keys.
inline std::string CSysGetBattleScenes(int copy_id) { return AskText(__func__, {copy_id}); }
// Sends the same argument as the query above, so only the name tells the two apart.
inline std::string CSysGetCopyScene(int copy_id) { return AskText(__func__, {copy_id}); }
// Takes a type, not a copy id. Both are plain ints, so the compiler does not notice a mix-up.
inline std::string CSysGetCopyScenes(int copy_type) { return AskText(__func__, {copy_type}); }
inline std::string CSysGetShopRowsByTypeAndSort(int type, int sort) {
  // The order is part of the call: type 2 and sort 5 go out as [2,5], and swapping them would ask
  // for something else.
  return AskText(__func__, {type, sort});
}
inline std::string CSysGetFlipHeroRowsByItemTypeAndLevel(int item_id, int level) {
  return AskText(__func__, {item_id, level});
}
inline std::string CSysGetSynthesisRowsBetweenIDs(int first_id, int last_id) {
  // The bounds are passed on as given, without being put in order; whether the end ids themselves
  // count is up to the layer.
  return AskText(__func__, {first_id, last_id});
}
inline std::string CSysGetBattleEffectRowsByHeroAndType(int hero_item, int type) {
  return AskText(__func__, {hero_item, type});
}

// The strengthen-expense id, and the `Shop` row that it names.
inline std::string CSysGetShopIDFromStrengthenExponseTable(int type, int level) {
  // The name goes out letter for letter, so it has to match the layer's spelling exactly. The id
  // arrives as a text, unlike the plain numbers at the end of this header.
  return AskText(__func__, {type, level});
}
// Takes the same pair directly; the id from the query above is not needed first.
inline std::string CSysStrengthenInfo(int type, int level) { return AskText(__func__, {type, level}); }

// Between slots and ids. These answer a plain number, 0 for none.
inline int SysGetCopySceneIDByIndex(int slot, int map_id) { return AskInt(__func__, {slot, map_id}); }
// The slot comes first and the id that it belongs to second. AskInt turns a missing answer into 0,
// so a caller cannot tell that from an answer of 0.
inline int SysGetCheckPointIDByIndex(int slot, int copy_id) { return AskInt(__func__, {slot, copy_id}); }
// Takes a single id and no slot, here of a stage and in the next query of a copy.
inline int SysGetUnlockCheckPointIndex(int stage_id) { return AskInt(__func__, {stage_id}); }
inline int SysGetUnlockCopySceneIndex(int copy_id) { return AskInt(__func__, {copy_id}); }

}  // namespace native
