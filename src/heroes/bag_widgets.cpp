#include "heroes/bag_widgets.h"

#include "core/power.h"
#include "core/widgets.h"

namespace game {
namespace {

constexpr std::array<std::pair<Attr, std::string_view>, 7> kAttributeLabels{{
    {Attr::Blood, "UIItemHeroLifeTTF"},
    {Attr::Attack, "UIItemHeroPhysicsAtkTTF"},
    {Attr::Defence, "UIItemHeroPhysicsDefenseTTF"},
    {Attr::MagicAttack, "UIItemHeroMagicAtkTTF"},
    {Attr::MagicDefence, "UIItemHeroMagicDefenseTTF"},
    {Attr::Speed, "UIItemHeroVelocityTTF"},
    {Attr::DoubleAttack, "UIItemHeroCriticalStrikeTTF"},
}};

}  // namespace

void WriteName(const View& view, std::string_view label, std::string_view name, int quality) {
  view.SetText(label, name);
  view.Node(label)->SetColor(gQualityColor(quality));
}

void WriteHeroAttributes(const View& view, const UnitId& hero) {
  const AttrSet totals = SysGetHeroTotalAttr(hero);
  for (const auto& [attr, label] : kAttributeLabels) {
    if (totals[attr]) view.SetNumber(label, *totals[attr]);
  }
}

void ShowIcon(const View& view, std::string_view holder, std::string_view lookface) {
  const auto node = view.Emptied(holder);
  node->AddChild(CreateSpriteIcon(IconName(lookface)))->SetPosition(node->ContentSize().Centre());
}

void ShowGain(const View& view) {
  if (view) view.Node<engine::Layout>("Gain")->Play("Burst");
}

}  // namespace game
