/*
 * Describes as plain data what the columns of each game table may hold; it reads no file and
 * checks no row itself. One function per table lists its rules, built from the shared ranges and
 * references at the top, and All gathers them for whoever validates the tables. Rules for the same
 * column add up: one without a condition covers every row, and a conditional one narrows it for
 * some. A bare column name stands for a required whole number from 0 to the largest int.
 */
#include "tables/schema.h"

namespace tables::schema {
namespace {

// Ids start at 1, which leaves 0 free to mean "none" in the references that allow it.
constexpr Number kId{1};
constexpr Number kPositive{1};
constexpr Number kFlag{0, 1};
// Zero is excluded, so a column with this rule cannot say "never" or "free".
constexpr Number kPercent{1, 100};
constexpr Number kGridColumn{1, 5};

constexpr Reference kItem{Name::Item, "ID"};
constexpr Reference kAttribute{Name::Attribute, "ID"};
constexpr Reference kShop{Name::Shop, "Id"};
constexpr Reference kScene{Name::Scene, "ID"};
constexpr Reference kTimer{Name::Timer, "ID"};
// Points at the Reward column, not at ID. Several rows may carry the same Reward value and form
// one group, so a reference names the group and not a single row.
constexpr Reference kGroup{Name::Reward, "Reward"};
constexpr Reference kTask{Name::Task, "Id"};
constexpr Reference kNpc{Name::NPC, "ID"};
constexpr Reference kFormula{Name::Synthesis, "ID"};

// Works on its own copy, so kItem, kGroup and kTask themselves go on refusing 0.
constexpr Reference OrNone(Reference reference) {
  reference.zero_is_none = true;
  return reference;
}

// The rules written as bare braces keep `required` at true; this is the way to allow a column to
// be absent.
Rule Optional(std::string_view column, Content content) { return {column, content, std::nullopt, false}; }

TableRules Items() {
  // With no upper bound given, max takes the value of min, so this holds for Type 1 alone.
  constexpr Condition kHero{"Type", 1};
  constexpr Condition kEquipment{"Type", 2};
  constexpr Condition kUsable{"Type", 3};
  return {Name::Item,
          {
              {"ID", kId},
              {"Name", Text{}},
              {"Lookface", Frame{}},
              {"Lookface", Skeleton{}, kHero},
              {"Type", Number{1, 6}},
              {"Sort"},
              {"Sort", Number{1, 6}, kEquipment},
              {"Quality", Number{1, 6}},
              {"Num", kPositive},
              {"Property", kAttribute},
              {"level"},
              {"Describe", Text{}},
              {"Use", kGroup, kUsable},
              Optional("Bound", kFlag),
              Optional("Model", kId),
          }};
}

TableRules Attributes() {
  return {Name::Attribute,
          {
              {"ID", kId},
              {"Exclusive"},
              {"Blood"},
              {"Attack"},
              {"Defence"},
              {"MagicDefence"},
              {"MagicAttack"},
              {"Speed"},
              {"DoubleAttack"},
              {"Fight"},
          }};
}

// Sort decides how a row is read. A row with Sort 3, for example, must share its Id with a timer,
// and its Item must be a reward group because 3 lies within 1 to 4.
TableRules Offers() {
  constexpr Condition kOnSale{"Sort", 1};
  constexpr Condition kDraw{"Sort", 2};
  constexpr Condition kHangUp{"Sort", 3};
  // The two ranges leave out Sort 5, where Item is held to the plain number rule only.
  constexpr Condition kBeforeStrengthen{"Sort", 1, 4};
  constexpr Condition kAfterStrengthen{"Sort", 6, 7};
  return {Name::Shop,
          {
              {"Id", kId},
              {"Id", kTimer, kHangUp},
              {"Name", Text{}},
              {"Lookface", Text{}},
              {"Lookface", Frame{}, kOnSale},
              {"Describe", Text{}},
              {"Type", Number{1, 3}},
              {"Sort", Number{1, 7}},
              {"Item"},
              {"Item", kGroup, kBeforeStrengthen},
              {"Item", kGroup, kAfterStrengthen},
              {"Number"},
              {"Rebate", kPercent},
              {"Premiums", OrNone(kGroup)},
              {"Backpack"},
              {"Task"},
              {"Draws", Number{1, 10}, kDraw},
          }};
}

// Copy points to CopyScene, whose ID points back to this column. The monsters may be 0, while both
// rewards must name an existing group.
TableRules Stages() {
  return {Name::BattleScene,
          {
              {"ID", kId},
              {"Level"},
              {"Copy", Reference{Name::CopyScene, "ID"}},
              {"Physical"},
              {"Place", Number{1, 10}},
              {"Monster1", OrNone(kItem)},
              {"Monster2", OrNone(kItem)},
              {"Monster3", OrNone(kItem)},
              {"Reward", kGroup},
              {"FirstReward", kGroup},
              {"StartTime"},
              {"EndTime"},
              {"BGMusic", Text{}},
              {"Icon", Frame{}},
              {"CCBStage", Text{}},
          }};
}

// Since ID refers to the Copy column of BattleScene, a new copy also needs at least one stage that
// belongs to it.
TableRules Copies() {
  return {Name::CopyScene,
          {
              {"ID", Reference{Name::BattleScene, "Copy"}},
              {"Name", Text{}},
              {"SceneID", kScene},
              {"Type", kPositive},
              {"Level"},
              {"Place", Number{1, 6}},
              {"StartTime"},
              {"EndTime"},
              {"CCB", Text{}},
              {"Desc", Text{}},
          }};
}

TableRules Maps() {
  return {Name::Scene,
          {
              {"ID", kId},
              {"Name", Text{}},
              {"Icon", Frame{}},
              {"Level"},
              {"SrcName", Picture{"maps"}},
              {"StageID", Reference{Name::BattleScene, "ID"}},
          }};
}

TableRules Formations() {
  return {Name::BattleArray,
          {
              {"ID", kId},
              {"Name", Text{}},
              {"Blood"},
              {"Attack"},
              {"Defence"},
              {"MagicAttack"},
              {"MagicDefence"},
              {"Speed"},
              {"DoubleAttack"},
              {"Lookface", Picture{"Formation"}},
              {"Fight"},
          }};
}

// Timer ids are also used by Shop rows with Sort 3 and by Reward rows with Type 8, so removing a
// timer can break either table.
TableRules Timers() {
  return {Name::Timer,
          {
              {"ID", kId},
              {"Name", Text{}},
              {"Time", kPositive},
              {"Type"},
              {"Result", kGroup},
              {"Receive"},
              {"Consume"},
              {"Consume_num"},
          }};
}

// Type decides what Num means: an item id for 3, an attribute id for 4, a timer id for 8, and
// otherwise a plain number. A row with Type 3 and Num 0 meets the general rule but fails the item
// rule, as item ids start at 1.
TableRules Rewards() {
  constexpr Condition kGivesItem{"Type", 3};
  constexpr Condition kGivesRoll{"Type", 4};
  constexpr Condition kStartsTimer{"Type", 8};
  // Probability may be 0 unless Absolute is 0; such a row needs at least 1.
  constexpr Condition kDrawn{"Absolute", 0};
  return {Name::Reward,
          {
              {"ID", kId},
              {"Reward", kId},
              {"Type", Number{0, 8}},
              {"Num"},
              {"Num", kItem, kGivesItem},
              {"Num", kAttribute, kGivesRoll},
              {"Num", kTimer, kStartsTimer},
              {"Max_num", kPositive},
              {"Absolute", kFlag},
              {"Probability"},
              {"Probability", kPositive, kDrawn},
              {"Broadcasting", kFlag},
          }};
}

// The four formula columns have no "none" value, so each row must name a Synthesis row in all of
// them. Friend alone may be 0.
TableRules Captures() {
  return {Name::FlipHero,
          {
              {"ID", kId},
              {"Itemtype", kItem},
              {"level", Number{1, 10}},
              {"Catapult_item", kItem},
              {"Catapult_power", kPositive},
              {"Power_item", kItem},
              {"Power_Formula", kFormula},
              {"Proof_item", kItem},
              {"Formula", kFormula},
              {"Money"},
              {"Rmb_Formula", kFormula},
              {"Rmb_money"},
              {"Friend", OrNone(kGroup)},
              {"Reward_Formula", kFormula},
          }};
}

TableRules SignInDays() {
  return {Name::SignIn,
          {
              {"Id", Number{1, 7}},
              {"name", Text{}},
              {"sort"},
              {"Describe", Text{}},
              {"reward_id", kGroup},
              {"reward_itemid", kItem},
              {"reward_diamond"},
          }};
}

// Id and the Task column of Receive refer to each other, so a task must have a giver and a giver
// must have a task.
TableRules Tasks() {
  return {Name::Task,
          {
              {"Id", Reference{Name::Receive, "Task"}},
              {"Type", Number{1, 4}},
              {"Name", Text{}},
              {"Description", Text{}},
              {"Reward", kGroup},
              {"itemtype"},
              {"Money"},
              {"RMB"},
              {"Event", Reference{Name::Event, "Id"}},
              {"Deduction", kFlag},
              {"DoingMessage", Text{}},
              {"ChatMessage", Text{}},
          }};
}

// Sort names an item for Types 1 and 3 and an NPC for Type 4. For Type 2 it is any number from 0
// up.
TableRules Goals() {
  constexpr Condition kKill{"Type", 1};
  constexpr Condition kCollect{"Type", 3};
  constexpr Condition kTalk{"Type", 4};
  return {Name::Event,
          {
              {"Id", kId},
              {"Type", Number{1, 4}},
              {"Sort"},
              {"Sort", kItem, kKill},
              {"Sort", kItem, kCollect},
              {"Sort", kNpc, kTalk},
              {"Num", kPositive},
              // A talk counts once, however often it is repeated.
              {"Num", Number{1, 1}, kTalk},
          }};
}

TableRules Givers() {
  // Front may be 0, for a task that has no other task before it.
  return {Name::Receive,
          {{"Id", kId}, {"NPCid", kNpc}, {"Task", kTask}, {"Front", OrNone(kTask)}, {"Level"}}};
}

TableRules Npcs() {
  return {Name::NPC,
          {
              {"ID", kId},
              {"Name", Text{}},
              {"Lookface", Skeleton{}},
              {"SceneID", kScene},
              {"Script", Text{}},
              {"X", Number{0, 1400}},
              {"Y", Number{70, 200}},
              {"DoingMessage", Text{}},
          }};
}

// The first ingredient is compulsory. The second and third may be 0, and their counts may then be
// 0 too.
TableRules Formulas() {
  return {Name::Synthesis,
          {
              {"ID", kId},
              {"Name", Text{}},
              {"Explanation", Text{}},
              {"Itemtype1", kItem},
              {"Num1", kPositive},
              {"Itemtype2", OrNone(kItem)},
              {"Num2"},
              {"Itemtype3", OrNone(kItem)},
              {"Num3"},
              {"Money"},
              {"Rmb"},
              {"Probability", kPercent},
              {"Shop", kShop},
              Optional("Keep", kFlag),
              Optional("Forfeit", kItem),
          }};
}

TableRules Effects() {
  return {Name::BattleEffect,
          {
              {"ID", kId},
              {"Hero", OrNone(kItem)},
              {"Type", Number{1, 3}},
              {"Effect", Skeleton{}},
              {"Location", kGridColumn},
              {"BoomEffect", kGridColumn},
              {"Oneself"},
          }};
}

// For Type 2 the same Expense number serves two tables: a value of 40 needs a Shop row with Id 40
// and an Attribute row with ID 40. Other types need the Shop row alone.
TableRules Expenses() {
  constexpr Condition kEquipment{"Type", 2};
  return {Name::StrengthenExpense,
          {
              {"ID", kId},
              {"Type", kPositive},
              {"Level", Reference{Name::Level, "ID"}},
              {"Expense", kShop},
              {"Expense", kAttribute, kEquipment},
          }};
}

TableRules Levels() { return {Name::Level, {{"ID", kId}, {"Exp", kPositive}, {"MaxPhysical", kPositive}}}; }

}  // namespace

// Built on the first call and kept for the run, so the span stays valid. A table whose function is
// not listed here has no rules at all.
std::span<const TableRules> All() {
  static const std::vector<TableRules> kAll = {
      Items(),  Attributes(), Offers(),   Stages(),     Copies(), Maps(),  Formations(),
      Timers(), Rewards(),    Captures(), SignInDays(), Tasks(),  Goals(), Givers(),
      Npcs(),   Formulas(),   Effects(),  Expenses(),   Levels(),
  };
  return kAll;
}

}  // namespace tables::schema
