/*
 * Turns the JSON of a static-table row into its typed struct. The row type picks the Decode
 * overload, which copies one column after another through Read, and the type of each field decides
 * how its cell is converted. Rows with attributes take them from ReadAttributes. Nothing here
 * checks ranges or links between tables, so that is left to the readers of the rows.
 */
#include "core/row_decoding.h"

#include <type_traits>

#include "core/columns.h"

namespace game {
namespace {

using native::Content;

// The branch follows the member's type, so changing a field from int to double in the row struct
// also changes how its cell is read. The last branch takes whole numbers and enums alike: a 2 in a
// gItemType field becomes EQUIP.
template <class Member>
void Read(const Content& json, Column column, Member& member) {
  // This has to be if constexpr, which discards the branches not taken: assigning a text to an int
  // would not compile.
  if constexpr (std::is_same_v<Member, std::string>) {
    member = json.Text(column);
  } else if constexpr (std::is_same_v<Member, double>) {
    member = json.Number(column);
  } else {
    // The cast accepts a number that has no enumerator, so an enum field can hold a value that no
    // case of a switch names.
    member = static_cast<Member>(json.Int(column));
  }
}

// Walks kAttrs, so attribute rows and formations read the same set of attributes. The values are
// optionals, which Power reads with value_or(0).
AttrValues ReadAttributes(const Content& json) {
  AttrValues values;
  for (const Attr attr : kAttrs) values[attr] = json[AttrColumn(attr)].Number();
  return values;
}

}  // namespace

void Decode(const Content& json, AttributeRow& row) {
  Read(json, kAttr.ID, row.ID);
  row.values = ReadAttributes(json);
}

void Decode(const Content& json, FormationRow& row) {
  Read(json, kFormation.ID, row.ID);
  Read(json, kFormation.Name, row.Name);
  Read(json, kFormation.Lookface, row.Lookface);
  // A formation carries its bonuses in its own columns, where an item only names an attribute row.
  row.bonus = ReadAttributes(json);
}

void Decode(const Content& json, ItemRow& row) {
  Read(json, kItem.ID, row.ID);
  Read(json, kItem.Name, row.Name);
  Read(json, kItem.Lookface, row.Lookface);
  Read(json, kItem.Type, row.Type);
  Read(json, kItem.Sort, row.Sort);
  Read(json, kItem.Quality, row.Quality);
  // Property is the id of an `Attribute` row; Parts::Item in power.cpp looks it up to get the
  // values.
  Read(json, kItem.Property, row.Property);
  Read(json, kItem.Level, row.Level);
  Read(json, kItem.Describe, row.Describe);
}

void Decode(const Content& json, ShopRow& row) {
  Read(json, kShop.ID, row.ID);
  Read(json, kShop.Name, row.Name);
  Read(json, kShop.Lookface, row.Lookface);
  Read(json, kShop.Type, row.Type);
  Read(json, kShop.Sort, row.Sort);
  Read(json, kShop.Item, row.Item);
  Read(json, kShop.Number, row.Number);
  Read(json, kShop.Rebate, row.Rebate);
}

void Decode(const Content& json, StageRow& row) {
  Read(json, kBattle.ID, row.ID);
  // Copy is the id of the CopyRow the stage belongs to. LastCommonStage in progress.cpp takes the
  // highest stage id as the last, so later stages need higher ids.
  Read(json, kBattle.Copy, row.Copy);
  Read(json, kBattle.Place, row.Place);
  Read(json, kBattle.Monster1, row.Monster1);
  Read(json, kBattle.Monster2, row.Monster2);
  Read(json, kBattle.Monster3, row.Monster3);
  Read(json, kBattle.Icon, row.Icon);
}

void Decode(const Content& json, CopyRow& row) {
  Read(json, kCopy.ID, row.ID);
  Read(json, kCopy.Name, row.Name);
  Read(json, kCopy.MapID, row.MapID);
  Read(json, kCopy.Type, row.Type);
  Read(json, kCopy.Place, row.Place);
  Read(json, kCopy.Desc, row.Desc);
}

void Decode(const Content& json, MapRow& row) {
  Read(json, kMap.ID, row.ID);
  Read(json, kMap.Name, row.Name);
  // SysIsMapOpen opens the map once the unlocked stage reaches this id: with 12 here, the map is
  // closed at 11 and open at 12.
  Read(json, kMap.StageID, row.StageID);
}

void Decode(const Content& json, TimerRow& row) {
  Read(json, kTimer.ID, row.ID);
  Read(json, kTimer.Result, row.Result);
}

void Decode(const Content& json, RewardRow& row) {
  Read(json, kAward.ID, row.ID);
  Read(json, kAward.Type, row.Type);
  Read(json, kAward.Reward, row.Reward);
  Read(json, kAward.Num, row.Num);
}

void Decode(const Content& json, FlipHeroRow& row) {
  Read(json, kCatapult.ID, row.ID);
  Read(json, kCatapult.ItemType, row.ItemType);
  Read(json, kCatapult.Level, row.Level);
  Read(json, kCatapult.CatapultItem, row.CatapultItem);
  Read(json, kCatapult.CatapultPower, row.CatapultPower);
  Read(json, kCatapult.PowerItem, row.PowerItem);
  Read(json, kCatapult.PowerFormula, row.PowerFormula);
  Read(json, kCatapult.ProofItem, row.ProofItem);
  Read(json, kCatapult.Formula, row.Formula);
  Read(json, kCatapult.Gold, row.Gold);
  Read(json, kCatapult.CoinFormula, row.CoinFormula);
  Read(json, kCatapult.Coin, row.Coin);
  Read(json, kCatapult.RewardFormula, row.RewardFormula);
}

void Decode(const Content& json, SignInRow& row) {
  Read(json, kSignIn.ID, row.ID);
  Read(json, kSignIn.Reward_id, row.Reward_id);
  Read(json, kSignIn.Reward_itemid, row.Reward_itemid);
  Read(json, kSignIn.Reward_diamond, row.Reward_diamond);
}

void Decode(const Content& json, TaskRow& row) {
  Read(json, kTask.ID, row.ID);
  Read(json, kTask.Type, row.Type);
  Read(json, kTask.Name, row.Name);
  Read(json, kTask.Description, row.Description);
  Read(json, kTask.Reward, row.Reward);
  Read(json, kTask.Event, row.Event);
}

void Decode(const Content& json, EventRow& row) {
  Read(json, kEvent.ID, row.ID);
  Read(json, kEvent.Type, row.Type);
  Read(json, kEvent.Sort, row.Sort);
  Read(json, kEvent.Num, row.Num);
}

void Decode(const Content& json, ReceiveRow& row) {
  Read(json, kReceive.ID, row.ID);
  Read(json, kReceive.NpcID, row.NpcID);
  Read(json, kReceive.Task, row.Task);
  Read(json, kReceive.Front, row.Front);
  Read(json, kReceive.Level, row.Level);
}

void Decode(const Content& json, NpcRow& row) {
  Read(json, kNpc.ID, row.ID);
  Read(json, kNpc.Name, row.Name);
  Read(json, kNpc.Lookface, row.Lookface);
  Read(json, kNpc.SceneID, row.SceneID);
  Read(json, kNpc.DoingMessage, row.DoingMessage);
}

void Decode(const Content& json, SynthesisRow& row) {
  Read(json, kCombine.ID, row.ID);
  Read(json, kCombine.Explanation, row.Explanation);
  // Read pairs any column with any field, so a slip such as Num2 into Num1 would still compile.
  // Keep the numbers matched on both sides.
  Read(json, kCombine.ItemType1, row.ItemType1);
  Read(json, kCombine.Num1, row.Num1);
  Read(json, kCombine.ItemType2, row.ItemType2);
  Read(json, kCombine.Num2, row.Num2);
  Read(json, kCombine.ItemType3, row.ItemType3);
  Read(json, kCombine.Num3, row.Num3);
  Read(json, kCombine.Money, row.Money);
  Read(json, kCombine.Rmb, row.Rmb);
  Read(json, kCombine.Shop, row.Shop);
}

void Decode(const Content& json, BattleEffectRow& row) {
  Read(json, kBattleEffect.ID, row.ID);
  Read(json, kBattleEffect.Hero, row.Hero);
  Read(json, kBattleEffect.Type, row.Type);
  Read(json, kBattleEffect.Effect, row.Effect);
  Read(json, kBattleEffect.Location, row.Location);
  Read(json, kBattleEffect.BoomEffect, row.BoomEffect);
  // A new field needs its own Read line: without one it keeps whatever the row held before, and no
  // error is raised.
  Read(json, kBattleEffect.Oneself, row.Oneself);
}

}  // namespace game
