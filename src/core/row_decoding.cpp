#include "core/row_decoding.h"

#include <type_traits>

#include "core/columns.h"

namespace game {
namespace {

using native::Content;

// Takes pairs of a column and the member that it fills.
template <class Member, class... Rest>
void Read(const Content& json, Column column, Member& member, Rest&... rest) {
  if constexpr (std::is_same_v<Member, std::string>) {
    member = json.Text(column);
  } else if constexpr (std::is_same_v<Member, double>) {
    member = json.Number(column);
  } else {
    member = static_cast<Member>(json.Int(column));
  }
  if constexpr (sizeof...(rest) > 0) Read(json, rest...);
}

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
  Read(json, kFormation.ID, row.ID, kFormation.Name, row.Name, kFormation.Lookface, row.Lookface);
  row.bonus = ReadAttributes(json);
}

void Decode(const Content& json, ItemRow& row) {
  Read(json, kItem.ID, row.ID, kItem.Name, row.Name, kItem.Lookface, row.Lookface, kItem.Type, row.Type,
       kItem.Sort, row.Sort, kItem.Quality, row.Quality, kItem.Property, row.Property, kItem.Level, row.Level,
       kItem.Describe, row.Describe);
}

void Decode(const Content& json, ShopRow& row) {
  Read(json, kShop.ID, row.ID, kShop.Name, row.Name, kShop.Lookface, row.Lookface, kShop.Type, row.Type,
       kShop.Sort, row.Sort, kShop.Item, row.Item, kShop.Number, row.Number, kShop.Rebate, row.Rebate);
}

void Decode(const Content& json, StageRow& row) {
  Read(json, kBattle.ID, row.ID, kBattle.Copy, row.Copy, kBattle.Place, row.Place, kBattle.Monster1,
       row.Monster1, kBattle.Monster2, row.Monster2, kBattle.Monster3, row.Monster3, kBattle.Icon, row.Icon);
}

void Decode(const Content& json, CopyRow& row) {
  Read(json, kCopy.ID, row.ID, kCopy.Name, row.Name, kCopy.MapID, row.MapID, kCopy.Type, row.Type,
       kCopy.Place, row.Place, kCopy.Desc, row.Desc);
}

void Decode(const Content& json, MapRow& row) {
  Read(json, kMap.ID, row.ID, kMap.Name, row.Name, kMap.StageID, row.StageID);
}

void Decode(const Content& json, TimerRow& row) { Read(json, kTimer.ID, row.ID, kTimer.Result, row.Result); }

void Decode(const Content& json, RewardRow& row) {
  Read(json, kAward.ID, row.ID, kAward.Type, row.Type, kAward.Reward, row.Reward, kAward.Num, row.Num);
}

void Decode(const Content& json, FlipHeroRow& row) {
  Read(json, kCatapult.ID, row.ID, kCatapult.ItemType, row.ItemType, kCatapult.Level, row.Level,
       kCatapult.CatapultItem, row.CatapultItem, kCatapult.CatapultPower, row.CatapultPower,
       kCatapult.PowerItem, row.PowerItem, kCatapult.PowerFormula, row.PowerFormula, kCatapult.ProofItem,
       row.ProofItem, kCatapult.Formula, row.Formula, kCatapult.Gold, row.Gold, kCatapult.CoinFormula,
       row.CoinFormula, kCatapult.Coin, row.Coin, kCatapult.RewardFormula, row.RewardFormula);
}

void Decode(const Content& json, SignInRow& row) {
  Read(json, kSignIn.ID, row.ID, kSignIn.Reward_id, row.Reward_id, kSignIn.Reward_itemid, row.Reward_itemid,
       kSignIn.Reward_diamond, row.Reward_diamond);
}

void Decode(const Content& json, TaskRow& row) {
  Read(json, kTask.ID, row.ID, kTask.Type, row.Type, kTask.Name, row.Name, kTask.Description, row.Description,
       kTask.Reward, row.Reward, kTask.Event, row.Event);
}

void Decode(const Content& json, EventRow& row) {
  Read(json, kEvent.ID, row.ID, kEvent.Type, row.Type, kEvent.Sort, row.Sort, kEvent.Num, row.Num);
}

void Decode(const Content& json, ReceiveRow& row) {
  Read(json, kReceive.ID, row.ID, kReceive.NpcID, row.NpcID, kReceive.Task, row.Task, kReceive.Front,
       row.Front, kReceive.Level, row.Level);
}

void Decode(const Content& json, NpcRow& row) {
  Read(json, kNpc.ID, row.ID, kNpc.Name, row.Name, kNpc.Lookface, row.Lookface, kNpc.SceneID, row.SceneID,
       kNpc.DoingMessage, row.DoingMessage);
}

void Decode(const Content& json, SynthesisRow& row) {
  Read(json, kCombine.ID, row.ID, kCombine.Explanation, row.Explanation, kCombine.ItemType1, row.ItemType1,
       kCombine.Num1, row.Num1, kCombine.ItemType2, row.ItemType2, kCombine.Num2, row.Num2,
       kCombine.ItemType3, row.ItemType3, kCombine.Num3, row.Num3, kCombine.Money, row.Money, kCombine.Rmb,
       row.Rmb, kCombine.Shop, row.Shop);
}

void Decode(const Content& json, BattleEffectRow& row) {
  Read(json, kBattleEffect.ID, row.ID, kBattleEffect.Hero, row.Hero, kBattleEffect.Type, row.Type,
       kBattleEffect.Effect, row.Effect, kBattleEffect.Location, row.Location, kBattleEffect.BoomEffect,
       row.BoomEffect, kBattleEffect.Oneself, row.Oneself);
}

}  // namespace game
