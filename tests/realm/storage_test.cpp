#include <fstream>
#include <future>
#include <iterator>

#include "realm/fixture.h"
#include "support/full_disk.h"

namespace realm {
namespace {

using Opening = FileTest;
using Storage = GameTest;

std::string Contents(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST_F(Opening, AFileThatIsNotOursIsNamedAndLeftAlone) {
  const std::vector<std::function<void()>> spoilers{
      [&] { std::ofstream(file) << "these are not the bytes of a database"; },
      [&] { Database(file).RunScript("CREATE TABLE recipes (name)"); },
      [&] { Database(file).RunScript("CREATE TABLE recipes (name); PRAGMA user_version = 1"); },
      [&] {
        Connect();
        Database(file).RunScript("PRAGMA user_version = 2");
      },
      [&] {
        Connect()->Join("Alice");
        std::fstream(file).seekp(3 * 4096) << std::string(8192, 'x');
      }};
  for (const auto& spoil : spoilers) {
    std::filesystem::remove(file);
    spoil();
    const std::string before = Contents(file);
    EXPECT_THAT([&] { Connect(); }, testing::ThrowsMessage<OpenError>(testing::HasSubstr(file.string())));
    EXPECT_TRUE(Contents(file) == before);
  }
}

TEST_F(Opening, WindowsThatStartTogetherShareOneNewFile) {
  for (int round = 0; round < 20; ++round) {
    const std::filesystem::path fresh = folder / std::to_string(round);
    const auto open = [&] { return std::make_unique<Client>(fresh, now); };
    std::array windows{std::async(std::launch::async, open), std::async(std::launch::async, open)};
    for (auto& window : windows) EXPECT_NO_THROW(window.get());
  }
}

TEST_F(Storage, EverythingIsBackAfterARestart) {
  const json sword = Give(kSword);
  ASSERT_EQ(me.Send("CSysNetMosaic", {sword, Give(kGem), 5}), kOk);
  ASSERT_EQ(me.Send("CSysNetPutOnEquipment", {me.IdOf(kStarter), sword, 0}), kOk);
  ASSERT_EQ(me.Send("CSysNetBattleArray", {3}), kOk);
  ASSERT_EQ(me.Send("CSysNetBeginBattle", {1, 1}), kOk);
  ASSERT_EQ(me.Send("CSysNetAcceptTask", {1}), kOk);
  for (const int step : {16, 1, 16}) ASSERT_EQ(me.Send("CSysNetPlayerGuide", {step}), kOk);
  EXPECT_EQ(me.state["CSysGetPlayerGuideID"], "1,16");

  const auto later = Connect();
  later->LogIn("Alice");
  later->Enter();
  EXPECT_EQ(later->state, me.state);
}

TEST_F(Storage, AFullDiskIsAFailureAndNothingIsLost) {
  const int gold = me.Gold();
  int code = 0;
  std::string receipt;
  {
    const FullDisk full;
    code = me.Send("CSysNetBuy", {222});
    receipt = me.realm.IssueReceipt(100001);
  }
  EXPECT_EQ(code, 0);
  EXPECT_THAT(me.Names(), ElementsAre("UIShopBuyCallBack"));
  EXPECT_EQ(receipt, "");
  ASSERT_EQ(me.Send("CSysNetBuy", {222}), kOk);
  EXPECT_EQ(me.Count(kIron), 1);
  EXPECT_EQ(me.Gold(), gold - 500);
}

TEST_F(Storage, ABattleThatCannotBeStoredIsNotShownAsADefeat) {
  Database other(file);
  const Transaction in_the_way(other, Transaction::Mode::Write);
  EXPECT_EQ(me.Send("CSysNetBeginBattle", {1, 1}), 0);
  EXPECT_EQ(me.Document("EnterCopyStageBattleCallBack")["Monsters"], "");
}

TEST_F(Storage, MalformedRequestsChangeNothing) {
  std::vector<RefusalCase> cases;
  for (const char* arguments : {"[]", "[222, 1]", "[null]", "[true]", "[[222]]", "[222.5]", "[\"222x\"]",
                                "[\"\"]", "[4294967518]", "[1e300]", "null"}) {
    cases.emplace_back("CSysNetBuy", json::parse(arguments), Status::Failed);
  }
  cases.emplace_back("CSysNetPlayerGuide", json({99}), Status::Failed);
  ExpectRefused(cases);
  me.Send("CSysNetNoSuchThing");
  EXPECT_THAT(me.Names(), IsEmpty());
  for (const json& id : {json(222), json("222"), json(222.0)}) {
    EXPECT_EQ(me.Send("CSysNetBuy", json::array({id})), kOk);
  }
}

}  // namespace
}  // namespace realm
