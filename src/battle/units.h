#pragma once

#include <string>
#include <vector>

#include "core/bag.h"
#include "engine/node.h"

namespace game {

enum class SoldierType { mySoldier = 0, armySoldier = 1 };

inline constexpr int kBattleRows = 3;

struct BattleStats {
  std::string ModelName;
  std::string TitleName;
  double MaxHp = 0;
  double CurHp = 0;
  double CurAp = 0;      // physical attack
  double CurApdel = 0;   // physical defence
  double CurMap = 0;     // magic attack
  double CurMapdel = 0;  // magic defence
  double CurSpeed = 0;
  double CurCritk = 0;  // the chance of a double hit, in thousandths
};

struct BattleUnit {
  SoldierType mType{};
  int mPlace = 0;  // its row, from 1 to `kBattleRows`
  bool mIsAlive = true;
  engine::Vec2 mOrgPos{};  // where its soldier stands
  engine::Handle<engine::Node> mRander{};
  BattleStats mAttrible{};
  int mHeroID = 0;  // the hero's item id
};
using BattleUnits = std::vector<BattleUnit>;

// Adds an item's attributes and takes its name and model. An item that lacks a row adds nothing.
void EquipAttrCalculate(BattleStats& stats, int item_id);

// These append the heroes who stand in a row of the formation. Only a hero, what it wears and the gems in
// that count: not strengthening, cultivation, souls or the formation's bonus.
void ParseSelfHeroList(BattleUnits& units);
void ParseEnemyHeroList(BattleUnits& units, const BagList& enemies);

}  // namespace game
