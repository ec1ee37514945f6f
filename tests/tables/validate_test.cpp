/*
 * Checks which faults Validate reports for cells that are absent, unknown, of the wrong kind, out
 * of range or refer to nothing. The fixture keeps a small valid world. Each case puts its rows
 * into a second folder that replaces one table, loads both folders together and compares the fault
 * texts, in order, with those expected.
 */
#include "tables/validate.h"

#include <gmock/gmock.h>

#include "tables/data_folder.h"

namespace tables {
namespace {

// The smallest world in which a hero, a map and a reward have something to refer to.
class ValidateTest : public testing::Test {
 protected:
  ValidateTest() {
    for (int table = 0; table <= static_cast<int>(Name::Level); ++table) world_.Write(Name{table}, "[]");
    world_.Write(Name::Attribute, R"([{"ID":1}])");
    world_.Write(Name::Item, R"([{"ID":7}])");
    world_.Write(Name::BattleScene, R"([{"ID":1}])");
  }

  // Takes rows as comma-separated objects without the outer brackets, and returns only the faults
  // of the changed table. Faults that the change brings about elsewhere are left out.
  std::vector<std::string> Faults(Name table, std::string_view rows) const {
    const DataFolder changed("changed");
    changed.Write(table, fmt::format("[{}]", rows));
    // As a skeleton only monk exists, while bun is a frame alone. That is why an Item of Type 1
    // with Lookface bun is faulted and one of Type 6 is not.
    const Art art{.frames = {"monk.png", "bun.png"}, .pictures = {"maps/map1.png"}, .skeletons = {"monk"}};
    std::vector<std::string> texts;
    for (const Fault& fault : Validate(Tables(world_.Path(), changed.Path()), art)) {
      if (fault.table == table) texts.push_back(ToString(fault));
    }
    return texts;
  }

 private:
  DataFolder world_{"world"};
};

// Doubled braces are literal braces to fmt. The cells follow a comma, so an empty string would
// give JSON that does not parse.
std::string ItemRow(std::string_view cells) {
  return fmt::format(R"({{"ID":5,"Name":"","Sort":0,"Quality":1,"Num":1,"level":1,"Describe":"",{}}})",
                     cells);
}

// Probability is fixed at 0, which passes with Absolute 1 but is reported as below 1 with Absolute
// 0.
std::string RewardRow(std::string_view cells) {
  return fmt::format(R"({{"ID":1,"Reward":1,"Max_num":1,"Probability":0,"Broadcasting":0,{}}})", cells);
}

TEST_F(ValidateTest, EachFaultIsReportedWithTableRowAndColumn) {
  struct Case {
    Name table;
    std::string rows;
    std::vector<std::string> faults;
  };
  // An empty fault list means that the row is valid. Some cases differ from a valid one in a
  // single respect: Num 8 passes in a Reward of Type 2, but in Type 3 it has to be the ID of an
  // Item row, and the only such row in the world has ID 7.
  const Case cases[] = {
      {Name::Item, ItemRow(R"("Type":1,"Lookface":"monk","Property":1)"), {}},
      {Name::Item, ItemRow(R"("Type":6,"Lookface":"bun","Property":1,"Bound":1)"), {}},
      {Name::Item,
       ItemRow(R"("Type":1,"Lookface":"bun","Property":0)"),
       {R"(Item row 1 (id 5), column Lookface: no skeleton "bun")",
        "Item row 1 (id 5), column Property: no Attribute row with ID 0"}},
      {Name::Item,
       ItemRow(R"("Type":3,"Lookface":"egg","Property":1,"Uses":1)"),
       {R"(Item row 1 (id 5), column Lookface: no frame "egg.png")",
        "Item row 1 (id 5), column Use: is missing", "Item row 1 (id 5), column Uses: is unknown"}},
      {Name::Reward, RewardRow(R"("Type":2,"Num":8,"Absolute":1)"), {}},
      {Name::Reward,
       RewardRow(R"("Type":3,"Num":8,"Absolute":0)"),
       {"Reward row 1 (id 1), column Num: no Item row with ID 8",
        "Reward row 1 (id 1), column Probability: 0 is below 1"}},
      {Name::Scene,
       R"({"ID":2,"Name":3,"Icon":"monk","Level":1,"SrcName":"map2","StageID":1})",
       {"Scene row 1 (id 2), column Name: is not a text",
        R"(Scene row 1 (id 2), column SrcName: no picture "maps/map2.png")"}},
      {Name::BattleEffect,
       R"({"ID":1,"Hero":0,"Type":1,"Effect":"monk","Location":6,"BoomEffect":5,"Oneself":0})",
       {"BattleEffect row 1 (id 1), column Location: 6 is above 5"}},
      {Name::Level,
       R"({"ID":1,"Exp":5,"MaxPhysical":60},{"ID":1,"Exp":5.5,"MaxPhysical":"60"})",
       {"Level row 2 (id 1), column ID: an earlier row has this id",
        "Level row 2 (id 1), column Exp: is not a whole number",
        "Level row 2 (id 1), column MaxPhysical: is not a whole number"}},
  };
  for (const Case& test : cases) EXPECT_EQ(Faults(test.table, test.rows), test.faults) << test.rows;
}

}  // namespace
}  // namespace tables
