/*
 * Draws names, attribute values, hero figures, icons and the burst of light into the view or node
 * passed in, and keeps nothing between calls; ShowIcon empties its holder first, while
 * AddHeroFigure only adds, so its caller must clear an old figure.
 */
#include "heroes/bag_widgets.h"

#include <fmt/format.h>

#include "core/bridge.h"
#include "core/power.h"
#include "core/text.h"
#include "core/widgets.h"

namespace game {
namespace {

constexpr float kNameWeight = 0.35F;
constexpr std::string_view kStandInFigure = "qiaofu";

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
  const auto text = view.Node<Label>(label);
  text->SetText(name);
  text->SetColor(gQualityColor(quality));
  // Red and purple are too dark to read in the font's thin strokes.
  text->SetOutline(kNameWeight, gQualityColor(quality));
}

void RefreshBagHeroAttr(const View& view, const UnitId& hero) {
  const AttrSet totals = SysGetHeroTotalAttr(hero);
  for (const auto& [attr, label] : kAttributeLabels) {
    if (totals[attr]) view.SetNumber(label, *totals[attr]);
  }
}

int WriteAttributeLines(const View& view, std::string_view pattern, const AttrSet& attrs,
                        std::string_view colon) {
  // Counts only the lines written, so the labels fill without gaps. Values of 50, 0 and 8 put 50
  // in label 1 and 8 in label 2, and 2 is returned. Labels past that count are not touched, so old
  // text there is the caller's to clear or hide.
  int lines = 0;
  for (const Attr attr : kAttrs) {
    if (attrs[attr].value_or(0) <= 0) continue;
    view.SetText(Numbered(pattern, ++lines),
                 fmt::format("{}{}{}", gAttrChnName(attr), colon, NumberText(*attrs[attr])));
  }
  return lines;
}

Handle<Node> AddHeroFigure(Node& parent, const UnitId& hero, int z) {
  auto figure = SysCreateActionNode(SysGetItemStaticByHeroID(hero).value_or(ItemRow{}).Lookface);
  if (!figure) figure = SysCreateActionNode(kStandInFigure);
  SysPlayAnimation(*figure, "stand");
  return parent.AddChild(figure, z);
}

void ShowIcon(const View& view, std::string_view holder, std::string_view lookface) {
  const auto node = view.Emptied(holder);
  node->AddChild(CreateSpriteIcon(IconName(lookface)))->SetPosition(node->ContentSize().Centre());
}

void ShowGain(const View& view) {
  // A default view tests false, so this may be called before a pane has been loaded.
  if (view) view.Node<engine::Layout>("Gain")->Play("Burst");
}

}  // namespace game
