/*
 * Plain value types, each holding one record of a static table. Decoded in static_tables.cpp
 * default-constructs a row and has Decode fill it, and the lookups return rows by value, so
 * changing one does not touch the table. Every int and double starts at 0, which keeps a row that
 * was never decoded well defined, as ItemOrBlank relies on. Links between rows are bare ids that
 * nothing here resolves.
 */
#pragma once

#include <string>

#include "core/attributes.h"
#include "core/definitions.h"

// The rows of the static tables, with the columns that the game reads. Members are named as the column keys.
namespace game {

struct AttributeRow {
  int ID = 0;
  AttrValues values;
};

struct FormationRow {
  int ID = 0;
  std::string Name;
  std::string Lookface;
  AttrValues bonus;
};

struct ItemRow {
  int ID = 0;
  std::string Name;
  std::string Lookface;
  gItemType Type{};
  gItemSort Sort{};
  int Quality = 0;
  int Property = 0;
  int Level = 0;
  std::string Describe;
};

struct ShopRow {
  int ID = 0;
  std::string Name;
  std::string Lookface;
  int Type = 0;
  int Sort = 0;
  int Item = 0;
  double Number = 0;
  double Rebate = 0;  // the percentage of `Number` that is charged

  // Rebate is a percentage, not a fraction or a discount: 200 at 80 gives 200 * 80 / 100 = 160,
  // and 100 leaves the price unchanged. In a row left at its defaults the result is 0.
  double RebatedPrice() const { return Number * Rebate / 100; }
};

struct StageRow {
  int ID = 0;
  int Copy = 0;
  // SysGetMaxCopyStageInfo ranks the stages of one copy by this and treats a greatest value of 0
  // or less as no stage.
  int Place = 0;
  int Monster1 = 0;
  int Monster2 = 0;
  int Monster3 = 0;
  std::string Icon;
};

struct CopyRow {
  int ID = 0;
  std::string Name;
  int MapID = 0;
  gCopyType Type{};
  int Place = 0;
  std::string Desc;
};

struct MapRow {
  int ID = 0;
  std::string Name;
  int StageID = 0;
};

struct TimerRow {
  int ID = 0;
  int Result = 0;
};

struct RewardRow {
  int ID = 0;
  gRewardType Type{};
  // Also serves as a group key: FirstRewardOf selects rows by this column, so it need not be
  // unique as ID is.
  int Reward = 0;
  int Num = 0;
};

struct FlipHeroRow {
  int ID = 0;
  int ItemType = 0;
  int Level = 0;
  int CatapultItem = 0;
  int CatapultPower = 0;
  int PowerItem = 0;
  int PowerFormula = 0;
  int ProofItem = 0;
  int Formula = 0;
  double Gold = 0;
  int CoinFormula = 0;
  double Coin = 0;
  int RewardFormula = 0;
};

struct SignInRow {
  int ID = 0;
  int Reward_id = 0;
  int Reward_itemid = 0;
  int Reward_diamond = 0;
};

struct TaskRow {
  int ID = 0;
  gTaskType Type{};
  std::string Name;
  std::string Description;
  int Reward = 0;
  // The ID of an EventRow, which SysGetEventByTaskID follows.
  int Event = 0;
};

struct EventRow {
  int ID = 0;
  gTaskEventType Type{};
  int Sort = 0;
  int Num = 0;
};

struct ReceiveRow {
  int ID = 0;
  int NpcID = 0;
  int Task = 0;
  int Front = 0;
  int Level = 0;
};

struct NpcRow {
  int ID = 0;
  std::string Name;
  std::string Lookface;
  int SceneID = 0;
  std::string DoingMessage;  // its greeting
};

struct SynthesisRow {
  int ID = 0;
  std::string Explanation;
  int ItemType1 = 0;
  int Num1 = 0;
  int ItemType2 = 0;
  int Num2 = 0;
  int ItemType3 = 0;
  int Num3 = 0;
  int Money = 0;
  int Rmb = 0;
  int Shop = 0;
};

struct BattleEffectRow {
  int ID = 0;
  int Hero = 0;
  int Type = 0;
  std::string Effect;
  int Location = 0;
  int BoomEffect = 0;
  std::string Oneself;
};

}  // namespace game
