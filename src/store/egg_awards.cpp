/*
 * Shows what a draw gave: a single item on a screen with a showcase of its tier, or several items
 * in numbered slots on a second screen. Both entry points first show their screen and then look up
 * each id and fill the nodes, falling back to a blank row for an unknown id. An item's quality
 * drives the look throughout: name colour, outline, lights and, for a single item, the stars.
 * InitEggAwards has to run first to bind the buttons, which do no more than hide their screen.
 */
#include "store/egg_awards.h"

#include <array>

#include "core/static_tables.h"
#include "core/widgets.h"
#include "engine/skeleton.h"
#include "store/modules.h"

namespace game {
namespace {

constexpr int kShowcaseSlots = 5;
// By tier.
constexpr std::array<std::array<int, kShowcaseSlots>, 3> mShowBarEggItemID{{
    {5007, 5013, 5019, 5025, 5031},
    {5051, 5057, 5063, 5069, 5075},
    {5029, 5035, 5041, 5047, 5053},
}};
// Also the number of star nodes, so ShowStars never counts beyond it.
constexpr int kBestQuality = 6;
constexpr int kRareQuality = 4;
// The colours of the rare qualities are too deep to be read against the night.
constexpr float kRareOutline = 2;
constexpr engine::Color kRareOutlineColor{255, 243, 214};
constexpr float kStarSpacing = 22;

Screen mUIHeroEggAwardLayer{"ccbbag/UIHeroEggAward", "UIHeroEggAwardLayer"};
Screen mUIHeroEggTenAwardLayer{"ccbbag/UIHeroEggTenAward", "UIHeroEggTenAwardLayer"};

// An id without a row is shown nameless, with the default icon.

void FillSlot(const View& view, std::string_view placeholder, std::string_view label, const ItemRow& item) {
  const auto place = view.Node(placeholder);
  // The icon becomes a sibling of the placeholder at the same position; the placeholder only marks
  // the place.
  AddFramedIcon(*place->Parent(), item.Lookface, item.Quality, place->Position());
  const auto name = view.Node<Label>(label);
  name->SetText(item.Name);
  name->SetColor(gQualityColor(item.Quality));
  if (item.Quality >= kRareQuality) name->SetOutline(kRareOutline, kRareOutlineColor);
}

void LightUp(Node& light, int quality) {
  light.SetVisible(true);
  light.SetColor(gQualityColor(quality));
}

void UISetBarShowData(EggType tier) {
  // Tiers count from 1 and rows from 0: EGG_MID is 2 and reads row 1, which starts with 5051.
  const auto& showcase = mShowBarEggItemID.at(static_cast<int>(tier) - 1);
  for (int slot = 1; slot <= kShowcaseSlots; ++slot) {
    FillSlot(mUIHeroEggAwardLayer, Numbered("UIHeroEggAwardEgg{}Img", slot),
             Numbered("UIHeroEggAwardEgg{}TTF", slot), ItemOrBlank(showcase[slot - 1]));
  }
}

void ShowStars(int quality) {
  // A quality of 0 still shows one star, and one of 9 shows six.
  const int stars = std::clamp(quality, 1, kBestQuality);
  for (int star = 1; star <= kBestQuality; ++star) {
    const auto node = mUIHeroEggAwardLayer.Node(Numbered("Star{}", star));
    node->SetVisible(star <= stars);
    // Centres the visible stars around 0. With three stars they sit at -22, 0 and 22; with four at
    // -33, -11, 11 and 33.
    node->SetPosition({static_cast<float>(2 * star - stars - 1) * kStarSpacing / 2, 0});
  }
}

// A hero steps out in person and shows off once; anything else is held up as its icon.
void Reveal(const ItemRow& item) {
  // A hero without a skeleton under its Lookface is revealed as an icon, like any other item.
  const bool in_person = item.Type == gItemType::HERO && engine::Skeleton::Exists(item.Lookface);
  if (in_person) mUIHeroEggAwardLayer.Emptied("Figure")->Add<engine::Skeleton>(item.Lookface)->Play("attack");
  mUIHeroEggAwardLayer.Root()->Play(in_person ? "RevealHero" : "RevealItem");
}

void UISetAwardData(const ItemRow& item) {
  FillSlot(mUIHeroEggAwardLayer, "UIHeroEggAwardAcquireEgg", "UIHeroEggAwardAcquireTTF", item);
  LightUp(*mUIHeroEggAwardLayer.Node("Aura"), item.Quality);
  LightUp(*mUIHeroEggAwardLayer.Node("Rays"), item.Quality);
  ShowStars(item.Quality);
  Reveal(item);
}

// Slots count from 1. The aura is lit for every item, but the rays only for heroes and for quality
// 4 and up, so a plain item stands back among the others.
void UISetAwardTenData(int slot, const ItemRow& item) {
  FillSlot(mUIHeroEggTenAwardLayer, Numbered("UIHeroEggAwardAcquireEgg{}", slot),
           Numbered("UIHeroEggAwardAcquireEgg{}TTF", slot), item);
  const bool hero = item.Type == gItemType::HERO;
  LightUp(*mUIHeroEggTenAwardLayer.Node(Numbered("Aura{}", slot)), item.Quality);
  if (hero || item.Quality >= kRareQuality) {
    LightUp(*mUIHeroEggTenAwardLayer.Node(Numbered("Rays{}", slot)), item.Quality);
  }
  mUIHeroEggTenAwardLayer.SetVisible(Numbered("HeroRibbon{}", slot), hero);
}

void UIHeroEggAwardShow(EggType tier) {
  // The showcase is filled only when the screen could be shown, as its nodes are looked up on that
  // screen.
  if (mUIHeroEggAwardLayer.Show()) UISetBarShowData(tier);
}

void UIHeroEggAwardTenShow() { mUIHeroEggTenAwardLayer.Show(); }
void UIHeroEggAwardHide() { mUIHeroEggAwardLayer.Hide(); }
void UIHeroEggAwardTenHide() { mUIHeroEggTenAwardLayer.Hide(); }

}  // namespace

void InitEggAwards() {
  mUIHeroEggAwardLayer.Bind({{"UIHeroEggAwardCloseClick", UIHeroEggAwardHide},
                             {"UIHeroEggAwardEncoreClick", UIHeroEggAwardHide},
                             {"UIHeroEggAwardTenContinuousClick", UIHeroEggAwardHide}});
  mUIHeroEggTenAwardLayer.Bind({{"UIHeroEggAwardCloseClick", UIHeroEggAwardTenHide},
                                {"UIHeroEggTenAwardEncoreClick", UIHeroEggAwardTenHide}});
}

void UIShowLotteryData(EggType tier, int item_id) {
  UIHeroEggAwardShow(tier);
  UISetAwardData(ItemOrBlank(item_id));
}

void UIShowLotteryTenData(std::span<const int> item_ids) {
  UIHeroEggAwardTenShow();
  int slot = 0;
  // The slot number is raised before use, so the first id lands in slot 1. With fewer than ten ids
  // the remaining slots are left as the layout has them. The caller has to keep to
  // `kTenAwardSlots`.
  for (const int item_id : item_ids) UISetAwardTenData(++slot, ItemOrBlank(item_id));
}

}  // namespace game
