#include <algorithm>

#include "local/host.h"
#include "local/services.h"

namespace local {
namespace {

using tables::Name;
using tables::Row;
using tables::Rows;
using tables::Tables;

constexpr int kCommonEffectSet = 0;

// The queries that most tables have. An empty name is one that the table lacks.
struct PlainQueries {
  Name table;
  std::string_view by_id, by_column, all;
};

constexpr std::array kPlainQueries = std::to_array<PlainQueries>({
    {Name::Item, "CSysGetItemInfo", "CSysGetItemInfos", ""},
    {Name::Attribute, "CSysGetAttribute", "", ""},
    {Name::Shop, "CSysGetShopRow", "CSysGetShopRows", ""},
    {Name::BattleScene, "", "CSysGetBattleSceneInfos", ""},
    {Name::Scene, "CSysGetSceneRow", "", ""},
    {Name::BattleArray, "CSysGetBattleArrayRow", "", ""},
    {Name::Timer, "CSysGetTimerRow", "", ""},
    {Name::Reward, "CSysGetRewardRow", "CSysGetRewardRows", ""},
    {Name::FlipHero, "CSysGetFlipHeroRow", "CSysGetFlipHeroRows", "CSysGetFlipHeroAllRows"},
    {Name::SignIn, "CSysGetSignInRow", "CSysGetSignInRows", ""},
    {Name::Task, "CSysGetTaskRow", "CSysGetTaskRows", "CSysGetTaskAllRows"},
    {Name::Event, "CSysGetEventRow", "CSysGetEventRows", "CSysGetEventAllRows"},
    {Name::Receive, "CSysGetReceiveRow", "CSysGetReceiveRows", "CSysGetReceiveAllRows"},
    {Name::NPC, "", "CSysGetNPCRows", "CSysGetNPCAllRows"},
    {Name::Synthesis, "CSysGetSynthesisRow", "", ""},
    {Name::BattleEffect, "CSysGetBattleEffectRow", "CSysGetBattleEffectRows", ""},
});

std::string RowText(const Row* row) { return row ? row->Json() : ""; }

std::string ListText(Rows rows) {
  std::string text;
  for (const Row* row : rows) text.append(text.empty() ? "[" : ",").append(row->Json());
  return text.empty() ? text : text + ']';
}

int Cell(const Row* row, std::string_view column) { return row ? row->Int(column) : 0; }
int FirstId(Rows rows) { return rows.empty() ? 0 : rows.front()->Int("ID"); }

void AddPlainQueries(Host& host, const PlainQueries& queries) {
  const tables::Table& table = host.GetTables()[queries.table];
  const auto add = [&host](std::string_view name, auto query) {
    if (!name.empty()) host.OnQuery(std::string(name), query);
  };
  add(queries.by_id, [&table](const Json& arguments) { return RowText(table.Find(arguments.at(0))); });
  add(queries.by_column, [&table](const Json& arguments) {
    return ListText(table.Where(arguments.at(0).get<std::string>(), arguments.at(1)));
  });
  add(queries.all, [&table](const Json&) { return ListText(table.All()); });
}

// A query with one or two whole numbers for arguments.
template <class Query>
void AddKeyed(Host& host, const std::string& name, Query query) {
  host.OnQuery(name, [&data = host.GetTables(), query](const Json& keys) {
    if constexpr (std::is_invocable_v<Query, const Tables&, int>) {
      return query(data, keys.at(0).get<int>());
    } else {
      return query(data, keys.at(0).get<int>(), keys.at(1).get<int>());
    }
  });
}

auto Where(Name table, std::string_view column) {
  return [=](const Tables& data, int key) { return ListText(data[table].Where(column, key)); };
}

auto Where(Name table, std::string_view column, std::string_view other_column) {
  return [=](const Tables& data, int key, int other) {
    return ListText(data[table].Where(column, key, other_column, other));
  };
}

auto IdAtSlot(Name table, std::string_view parent_column) {
  return [=](const Tables& data, int slot, int parent) {
    return FirstId(data[table].Where(parent_column, parent, "Place", slot));
  };
}

auto SlotOf(Name table) {
  return [=](const Tables& data, int id) { return Cell(data[table].Find(id), "Place"); };
}

std::string FormulasBetween(const Tables& data, int first, int last) {
  std::vector<const Row*> rows;
  std::ranges::copy_if(data[Name::Synthesis].All(), std::back_inserter(rows),
                       [&](const Row* row) { return row->Int("ID") >= first && row->Int("ID") <= last; });
  return ListText(rows);
}

std::string EffectsOf(const Tables& data, int hero, int type) {
  const tables::Table& effects = data[Name::BattleEffect];
  return ListText(
      effects.Where("Hero", effects.Where("Hero", hero).empty() ? kCommonEffectSet : hero, "Type", type));
}

std::string ExpenseId(const Tables& data, int type, int level) {
  const auto id = data.StrengthenExpense(type, level);
  return id ? std::to_string(*id) : "";
}

std::string ExpenseRow(const Tables& data, int type, int level) {
  const auto id = data.StrengthenExpense(type, level);
  return id ? RowText(data[Name::Shop].Find(*id)) : "";
}

}  // namespace

void AddTableQueries(Host& host) {
  for (const PlainQueries& queries : kPlainQueries) AddPlainQueries(host, queries);

  AddKeyed(host, "CSysGetBattleScenes", Where(Name::BattleScene, "Copy"));
  AddKeyed(host, "CSysGetCopyScene", Where(Name::CopyScene, "ID"));
  AddKeyed(host, "CSysGetCopyScenes", Where(Name::CopyScene, "Type"));
  AddKeyed(host, "CSysGetShopRowsByTypeAndSort", Where(Name::Shop, "Type", "Sort"));
  AddKeyed(host, "CSysGetFlipHeroRowsByItemTypeAndLevel", Where(Name::FlipHero, "Itemtype", "level"));
  AddKeyed(host, "CSysGetSynthesisRowsBetweenIDs", FormulasBetween);
  AddKeyed(host, "CSysGetBattleEffectRowsByHeroAndType", EffectsOf);
  AddKeyed(host, "CSysGetShopIDFromStrengthenExponseTable", ExpenseId);
  AddKeyed(host, "CSysStrengthenInfo", ExpenseRow);

  AddKeyed(host, "SysGetCopySceneIDByIndex", IdAtSlot(Name::CopyScene, "SceneID"));
  AddKeyed(host, "SysGetCheckPointIDByIndex", IdAtSlot(Name::BattleScene, "Copy"));
  AddKeyed(host, "SysGetUnlockCheckPointIndex", SlotOf(Name::BattleScene));
  AddKeyed(host, "SysGetUnlockCopySceneIndex", SlotOf(Name::CopyScene));
}

}  // namespace local
