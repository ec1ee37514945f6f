/*
 * Loads tables from small JSON files in a scratch folder and checks lookups, replacement by a
 * second folder, and the errors for bad files. The fixture writes an empty list for each table and
 * then gives Shop four rows, so a test only has to change the table it is about. Files are read
 * when a Tables is constructed, so writes must come first.
 */
#include "tables/tables.h"

#include <gmock/gmock.h>

#include "tables/data_folder.h"

namespace tables {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

std::vector<int> Prices(Rows rows) {
  std::vector<int> prices;
  for (const Row* row : rows) prices.push_back(row->Int("Number"));
  return prices;
}

class TablesTest : public testing::Test {
 protected:
  TablesTest() {
    // Relies on the Name values running from 0 to Level without gaps. A table without a file here
    // would make the load throw.
    for (int table = 0; table <= static_cast<int>(Name::Level); ++table) folder.Write(Name{table}, "[]");
    // Id 9 occurs twice and the last row has no Sort, which gives the queries a duplicate and an
    // absent cell to deal with.
    folder.Write(Name::Shop, R"([{"Id":9,"Name":"包子","Type":2,"Sort":1,"Number":10},
                                 {"Id":4,"Type":2,"Sort":0,"Number":20},
                                 {"Id":9,"Type":1,"Sort":1,"Number":30},
                                 {"Id":5,"Type":2,"Number":40}])");
  }

  DataFolder folder{"tables"};
};

TEST_F(TablesTest, QueriesKeepFileOrderAndMatchOnlyCellsThatExist) {
  const Tables tables(folder.Path());
  const Table& shop = tables[Name::Shop];

  EXPECT_THAT(Prices(shop.All()), ElementsAre(10, 20, 30, 40));
  EXPECT_THAT(Prices(shop.Where("Type", 2)), ElementsAre(10, 20, 40));
  // The row with Number 40 also has Type 2 but no Sort. Were an absent cell read as 0, it would
  // match here as well.
  EXPECT_THAT(Prices(shop.Where("Type", 2, "Sort", 0)), ElementsAre(20));
  EXPECT_THAT(shop.Where("Type", 3), IsEmpty());
  // Column names are case-sensitive: Shop spells this one Id.
  EXPECT_THAT(shop.Where("ID", 9), IsEmpty());
  EXPECT_EQ(shop.Find(7), nullptr);
  EXPECT_EQ(tables[Name::Item].Find(9), nullptr);

  // Of the two rows with Id 9 the earlier is found, as its Number 10 shows. Json gives the cells
  // in key order, not in file order.
  const Row* first = shop.Find(9);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Json(), R"({"Id":9,"Name":"包子","Number":10,"Sort":1,"Type":2})");
  EXPECT_EQ(first->Text("Name"), "包子");
  EXPECT_EQ(first->Int("Name"), 0);
  EXPECT_EQ(first->Text("Lookface"), "");
}

TEST_F(TablesTest, AReplacementTakesThePlaceOfItsTableAlone) {
  const DataFolder replacements("replacements");
  replacements.Write(Name::StrengthenExpense, R"([{"ID":1,"Type":2,"Level":3,"Expense":1003},
                                                  {"ID":2,"Type":100,"Level":3,"Expense":2003}])");
  const Tables tables(folder.Path(), replacements.Path());

  EXPECT_EQ(tables.StrengthenExpense(100, 3), 2003);
  // Type 2 has a row, but for Level 3 only, so both columns must match.
  EXPECT_EQ(tables.StrengthenExpense(2, 4), std::nullopt);
  EXPECT_EQ(tables[Name::Shop].All().size(), 4);
}

TEST_F(TablesTest, AFileThatIsNoTableIsRefusedByName) {
  const auto load = [this] { return Tables(folder.Path()); };
  // 100,000 nested lists must end in an ordinary error and not exhaust the stack.
  const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
  const std::pair<std::string, std::string> cases[] = {
      {"", "parse error"},
      {R"([{"ID":1})", "parse error"},
      {R"({"ID":1})", "is not a list of rows"},
      {R"([{"ID":1},7])", "row 2: is not an object"},
      {R"([{"ID":1,"Name":{}}])", "row 1: Name is neither"},
      {R"([{"ID":1,"Name":)" + deep + R"(,"X":1,"Y":2}])", "row 1: Name is neither"},
  };
  for (const auto& [json, problem] : cases) {
    folder.Write(Name::NPC, json);
    EXPECT_THAT(load, ThrowsMessage<LoadError>(AllOf(HasSubstr("NPC.json"), HasSubstr(problem))));
  }
  std::filesystem::remove(folder.File(Name::NPC));
  EXPECT_THAT(load, ThrowsMessage<LoadError>(HasSubstr("NPC.json: cannot be opened")));
}

}  // namespace
}  // namespace tables
