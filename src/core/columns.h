/*
 * Gives each table one constant object whose members hold the column keys, so code writes
 * `kItem.Name` and a misspelt member fails to compile, where a misspelt text would not. The keys
 * are exact texts, and their case and underscores differ from table to table. Take a key from the
 * object of its own table, even where another has a member of the same name. The views point at
 * string literals, so they stay valid for the whole run.
 */
#pragma once

#include <string_view>

// The column keys: for each table, the name that the data gives each of its columns.
namespace game {

using Column = std::string_view;

inline constexpr struct ItemColumns {
  // The level key is lower-case here and in `kCatapult`, but `Level` in the battle, copy, map and
  // receive tables.
  Column ID = "ID", Name = "Name", Lookface = "Lookface", Type = "Type", Sort = "Sort", Quality = "Quality",
         Num = "Num", Property = "Property", Level = "level", Describe = "Describe";
} kItem;

inline constexpr struct AttrColumns {
  // The magic columns stand in the reverse of their order in `Attr`. That does no harm in
  // attributes.cpp, which picks the members by name.
  Column ID = "ID", Exclusive = "Exclusive", Blood = "Blood", Attack = "Attack", Defence = "Defence",
         MagicDefence = "MagicDefence", MagicAttack = "MagicAttack", Speed = "Speed",
         DoubleAttack = "DoubleAttack", Fight = "Fight";
} kAttr;

inline constexpr struct ShopColumns {
  // The id key is `Id` here and in the sign-in, task, event and receive tables; the others write
  // `ID`.
  Column ID = "Id", Name = "Name", Lookface = "Lookface", Describe = "Describe", Type = "Type", Sort = "Sort",
         Item = "Item", Number = "Number", Rebate = "Rebate", Premiums = "Premiums", Backpack = "Backpack",
         Task = "Task";
} kShop;

inline constexpr struct BattleColumns {
  Column ID = "ID", Level = "Level", Copy = "Copy", Physical = "Physical", Place = "Place",
         Monster1 = "Monster1", Monster2 = "Monster2", Monster3 = "Monster3", Reward = "Reward",
         StartTime = "StartTime", EndTime = "EndTime", BGMusic = "BGMusic", Icon = "Icon",
         CCBStage = "CCBStage";
} kBattle;

inline constexpr struct CopyColumns {
  // `MapID` reads the column `SceneID`, the same key that `kNpc` has under the name `SceneID`.
  Column ID = "ID", Name = "Name", MapID = "SceneID", Type = "Type", Level = "Level", Place = "Place",
         StartTime = "StartTime", EndTime = "EndTime", CCB = "CCB", Desc = "Desc";
} kCopy;

inline constexpr struct MapColumns {
  Column ID = "ID", Name = "Name", Icon = "Icon", Level = "Level", SrcName = "SrcName", StageID = "StageID";
} kMap;

inline constexpr struct FormationColumns {
  // The attribute keys match those of `kAttr`, so `AttrColumn` names the right column here too,
  // except for `Fight`, which this table lacks.
  Column ID = "ID", Name = "Name", Blood = "Blood", Attack = "Attack", Defence = "Defence",
         MagicAttack = "MagicAttack", MagicDefence = "MagicDefence", Speed = "Speed",
         DoubleAttack = "DoubleAttack", Lookface = "Lookface";
} kFormation;

inline constexpr struct TimerColumns {
  Column ID = "ID", Name = "Name", Time = "Time", Type = "Type", Result = "Result", Receive = "Receive",
         Consume = "Consume", ConsumeNum = "Consume_num";
} kTimer;

inline constexpr struct AwardColumns {
  Column ID = "ID", Type = "Type", Reward = "Reward", Num = "Num", Absolute = "Absolute", MaxNum = "Max_num",
         Probability = "Probability", Broadcasting = "Broadcasting";
} kAward;

inline constexpr struct CatapultColumns {
  // Gold reads `Money` and Coin reads `Rmb_money`; likewise `CoinFormula` reads `Rmb_Formula`. The
  // member names don't show this.
  Column ID = "ID", ItemType = "Itemtype", Level = "level", CatapultItem = "Catapult_item",
         CatapultPower = "Catapult_power", PowerItem = "Power_item", PowerFormula = "Power_Formula",
         ProofItem = "Proof_item", Formula = "Formula", Gold = "Money", CoinFormula = "Rmb_Formula",
         Coin = "Rmb_money", Friend = "Friend", RewardFormula = "Reward_Formula";
} kCatapult;

inline constexpr struct SignInColumns {
  // The keys mix cases: `name` and `sort` are lower-case, `Id` and `Describe` are not.
  Column ID = "Id", Name = "name", Sort = "sort", Describe = "Describe", Reward_id = "reward_id",
         Reward_itemid = "reward_itemid", Reward_diamond = "reward_diamond";
} kSignIn;

inline constexpr struct TaskColumns {
  // The item key is `itemtype` here but `Itemtype` in `kCatapult`, and `RMB` is spelled `Rmb` in
  // `kCombine`.
  Column ID = "Id", Type = "Type", Name = "Name", Description = "Description", Reward = "Reward",
         ItemType = "itemtype", Money = "Money", RMB = "RMB", Event = "Event", Deduction = "Deduction",
         DoingMessage = "DoingMessage", ChatMessage = "ChatMessage";
} kTask;

inline constexpr struct EventColumns { Column ID = "Id", Type = "Type", Sort = "Sort", Num = "Num"; } kEvent;

inline constexpr struct ReceiveColumns {
  Column ID = "Id", NpcID = "NPCid", Task = "Task", Front = "Front", Level = "Level";
} kReceive;

inline constexpr struct NpcColumns {
  Column ID = "ID", Name = "Name", Lookface = "Lookface", SceneID = "SceneID", DoingMessage = "DoingMessage";
} kNpc;

inline constexpr struct CombineColumns {
  // An item column and a number column belong together by their digit: `Itemtype2` goes with
  // `Num2`.
  Column ID = "ID", Name = "Name", Explanation = "Explanation", ItemType1 = "Itemtype1", Num1 = "Num1",
         ItemType2 = "Itemtype2", Num2 = "Num2", ItemType3 = "Itemtype3", Num3 = "Num3", Money = "Money",
         Rmb = "Rmb", Probability = "Probability", Shop = "Shop";
} kCombine;

inline constexpr struct BattleEffectColumns {
  Column ID = "ID", Hero = "Hero", Type = "Type", Effect = "Effect", Location = "Location",
         BoomEffect = "BoomEffect", Oneself = "Oneself";
} kBattleEffect;

}  // namespace game
