// The bag against the real realm.
#include <fmt/format.h>

#include "core/bag.h"
#include "core/bridge.h"
#include "playtest/temp_folder.h"
#include "support/game.h"

namespace game {
namespace {

using test::Game;

// A fixed point on the screen: the slot where the first thing bought comes to lie.
constexpr std::string_view kFirstGridSlot = "touch 497 362\nwait 0.2\n";
// The question needs a moment to open before it can be confirmed.
constexpr std::string_view kConfirm = "wait 0.2\ntap UIGameTipConfirmClick\n";

// A sword, a gem and a soul, in that order, and the levels to use them.
void Stock(Game& game) {
  constexpr int kExperience = 202, kSword = 211, kGem = 224, kSoulCrystal = 205, kSoulFormula = 400;
  // The sword is bought before the gem, so it takes the first grid slot. The two crystals are what
  // the formula turns into the soul.
  for (const int goods : {kExperience, kSword, kGem, kSoulCrystal, kSoulCrystal}) SysNetBuy(goods);
  SysNetSyntheticItem(kSoulFormula);
  // Gives the realm time to answer all the requests before a screen is opened over the goods.
  game.Do("wait 8");
}

void OpenBag(Game& game) {
  // Try, not Do, because the window may be absent.
  game.Try("tap UISignInCloseClick");  // open while the day's gift is unclaimed
  game.Do("tap UIItemMenuSystemHeroClick");
}

// The commands must finish the whole action: the power is read again 0.3 seconds after them, when
// the realm has answered.
std::int64_t PowerChange(Game& game, std::string_view commands) {
  const std::int64_t before = SysGetMySelfFightingCapacity();
  game.Do(fmt::format("{}\nwait 0.3", commands));
  return SysGetMySelfFightingCapacity() - before;
}

TEST(Growing, EveryWayRaisesThePowerAndItStaysAfterARestart) {
  // Declared outside the block, so the folder outlives the first game and the second one starts
  // from the same saved state.
  const playtest::TempFolder home;
  std::string power;
  {
    Game game({.home = home.Path()});
    game.Do("run steps/new_player.play");
    Stock(game);
    OpenBag(game);
    // The part of the total that the hero's own figure does not contain. It is measured before any
    // change and assumed to stay the same until the comparison below.
    const auto formation_bonus =
        SysGetMySelfFightingCapacity() - std::stoi(Game::Text("UIItemRoleattributeFightTTF2"));
    // The order matters. The sword must be worn before it can be strengthened or take the gem, and
    // every step ends on the screen from which the next one starts.
    const std::vector<std::string> ways{
        fmt::format("{}tap UIItemEquipUpClick", kFirstGridSlot),
        fmt::format("tap UIItemRoleattributeWeapon1Click\nwait 0.2\ntap UIItemEquipmentStrengthenClick\n{}"
                    "wait 0.3\nexpect (Lv.1)\ntap UIItemEquipmentCloseClick",
                    kConfirm),
        fmt::format("tap UIBagFosterClick\ntap UIItemCultivateDiamondCultureClick\n{}"
                    "wait 0.3\ntap UIItemCultivateSaveClick",
                    kConfirm),
        fmt::format("tap UIBagInlayClick\ntouch 500 335\ntouch 500 144\nwait 0.2\ntap UIItemEquipInsetClick\n"
                    "tap UIItemIayDiamond3Click\n{}",
                    kConfirm),
        fmt::format("tap UIBagMuhonClick\ntouch 512 338\nwait 0.2\ntap UIItemEquipInsetClick\n"
                    "tap UIItemMuhonDiamond5Click\n{}",
                    kConfirm)};
    for (const std::string& way : ways) EXPECT_GT(PowerChange(game, way), 0) << way;
    // The last way ends on the Muhon tab, so the hero's figure is read there.
    power = Game::Text("UIItemMuhonFightTTF2");
    EXPECT_EQ(power, std::to_string(SysGetMySelfFightingCapacity() - formation_bonus));
  }

  // The first game has been destroyed at the end of the block, so this is a true restart.
  Game game({.home = home.Path()});
  game.Do("run steps/skip_guide.play\nrun steps/login_menu.play\ntap UILoginMenuStartGameClick\nwait 1");
  OpenBag(game);
  EXPECT_EQ(Game::Text("UIItemRoleattributeFightTTF2"), power);

  // Taking the sword off lowers the power and puts it back in the bag, ready to be sold.
  EXPECT_LT(PowerChange(game, "tap UIItemRoleattributeWeapon1Click\nwait 0.2\ntap UIItemEquipDownClick"), 0);
  const std::int64_t gold = SysGetMySelfGold();
  // Sorting brings the sword to the first slot, where the touch expects it.
  game.Do(fmt::format("tap UIItemBag1MenuSortoutClick\nwait 0.3\n{}tap UIItemEquipmentSaleClick\n{}wait 0.3",
                      kFirstGridSlot, kConfirm));
  game.Do("expect 行囊空空");
  // The sale brings 100 gold, and the bag's own display must show it.
  EXPECT_EQ(Game::Text("UIItemBag1GoldTTF"), std::to_string(gold + 100));
}

TEST(Growing, AHatchedHeroIsSoldOnlyOutOfTheFormationAndLeavesItsEquipment) {
  constexpr int kExperience = 202, kSilverEgg = 207, kSword = 211;
  // Sells the hero whose head is at 160, 44 in the formation's strip, so it needs that screen
  // open.
  const std::string sell = fmt::format("touch 160 44\ntap UIItemHeroSellClick\n{}wait 0.3", kConfirm);
  Game game;
  game.Do("run steps/new_player.play");
  for (const int goods : {kExperience, kSword, kSilverEgg}) SysNetBuy(goods);
  game.Do("wait 8");
  OpenBag(game);
  // The egg was bought after the sword and lies one slot to the right, 80 further. The last touch
  // picks the new hero's head.
  game.Do("touch 577 362\ntap UIItemHeroEggUseClick\nwait 0.3\ntouch 210 60");
  // Stops here if nothing hatched, since everything below acts on the second hero.
  ASSERT_EQ(gBagHero.size(), 2);
  // The sword was the last thing in the bag, so putting it on leaves the bag empty.
  game.Do(fmt::format("{}tap UIItemEquipUpClick\nwait 5\nexpect 行囊空空", kFirstGridSlot));

  game.Do("tap UIBagMenuCloseClick\ntap UIItemMenuSystemFormationClick");
  EXPECT_GT(PowerChange(game, "drag 160 44 378 240"), 0);
  // Refused while he has a place in the formation; the same commands succeed after the next drag
  // takes him out.
  game.Do(sell + "\nexpect 物品不可以出售");
  EXPECT_LT(PowerChange(game, "drag 378 240 378 30"), 0);
  game.Do(sell);
  EXPECT_EQ(gBagHero.size(), 1);

  // The sword he wore is back in the first slot and was not sold with him.
  game.Do(fmt::format("tap UIFormationCloseClick\ntap UIItemMenuSystemHeroClick\n{}expect 青铜剑",
                      kFirstGridSlot));
}

}  // namespace
}  // namespace game
