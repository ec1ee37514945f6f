/*
 * Draws the player's head area in two ways. A live area gets its digit labels from
 * UICreateHeadLabel once and passes them to RefreshHeroInfo whenever the attributes may have
 * changed. A still area is filled by a single call of FillStillHead. Both read the SysGetMySelf
 * functions at that moment and share Percent for the bars.
 */
#include "core/player_head.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/bridge.h"
#include "core/definitions.h"
#include "core/widgets.h"

namespace game {
namespace {

using engine::CharMapLabel;

constexpr engine::Size kDigitSize{10, 15};
constexpr int kExpLabelTag = 1;
constexpr int kEnergyBarTag = 3;
constexpr int kExpBarTag = 4;
constexpr int kAboveBarZ = 1;
constexpr float kLargeNumber = 20;
constexpr float kSmallNumber = 14;
constexpr engine::Color kNumberColor{255, 243, 214};
constexpr engine::Color kNumberOutline{43, 22, 12};

Handle<CharMapLabel> AddDigits(Node& holder) {
  auto digits = holder.Add<CharMapLabel>("ResIcon/number_ttf.png", kDigitSize, '0');
  digits->SetAnchor({0, 0.5F});
  return digits;
}

// Multiplied first: 29 / 100 * 100 would round down to 28.
double Percent(std::int64_t value, std::int64_t maximum) {
  // A maximum of zero or less gives an empty bar and avoids the division. A value above the
  // maximum is held at 100, so 150 of 120 fills the bar and does not overrun it.
  if (maximum <= 0) return 0;
  return std::clamp(static_cast<double>(value) * 100 / static_cast<double>(maximum), 0.0, 100.0);
}

void SetOverBar(CharMapLabel& label, Vec2 anchor, std::int64_t value) {
  label.SetAnchor(anchor);
  label.SetText(std::to_string(value));
  // The z-order goes on the label's parent, the holder node, so the holder rises with the digits
  // in it.
  label.Parent()->SetZOrder(kAboveBarZ);
}

void AddNumber(Node& holder, std::int64_t value, float font_size, Vec2 anchor = {0, 0.5F}) {
  const auto label = holder.Add<Label>(std::to_string(value), font_size);
  label->SetAnchor(anchor);
  label->SetColor(kNumberColor);
  label->SetOutline(1, kNumberOutline);
}

// Only the width changes: 45 percent gives a horizontal scale of 0.45 and the height stays at 1.
void ScaleBar(Node& bar, double percent) { bar.SetScale({static_cast<float>(percent / 100), 1}); }

void ShowPortrait(const View& view) {
  // The node is emptied first, so a repeated refresh does not stack portraits.
  view.Emptied("UIItemMenuHeadIconNode")->AddChild(CreateSpriteIcon(IconName(SysGetMySelfHeadIcon())));
}

}  // namespace

HeadLabels UICreateHeadLabel(const View& view) {
  const auto exp_holder = view.Node("UIHeadExpNode");  // the layout may have children there
  // Only the label from an earlier call is removed, found by the tag set below. Without that tag a
  // second call would leave two labels on top of each other.
  RemoveTagged(*exp_holder, kExpLabelTag);
  HeadLabels labels{.level = AddDigits(*view.Emptied("UIHeadLvNode")),
                    .exp = AddDigits(*exp_holder),
                    .energy = AddDigits(*view.Emptied("UIHeadEnergyNode")),
                    .gems = AddDigits(*view.Emptied("UIHeadGemNode")),
                    .gold = AddDigits(*view.Emptied("UIHeadGoldNode")),
                    .fight = AddDigits(*view.Emptied("UIHeadFightNode")),
                    .vip = AddDigits(*view.Emptied("UIHeadVipNode"))};
  labels.exp->SetTag(kExpLabelTag);
  return labels;
}

void RefreshHeroInfo(const View& view, const HeadLabels& labels) {
  ShowPortrait(view);

  labels.fight->SetText(std::to_string(SysGetMySelfFightingCapacity()));
  labels.vip->SetText(std::to_string(SysGetMySelfVip()));
  labels.gold->SetText(std::to_string(SysGetMySelfGold()));
  labels.gems->SetText(std::to_string(SysGetMySelfGems()));
  labels.level->SetText(std::to_string(SysGetMySelfLevel()));

  const std::int64_t energy = SysGetMySelfVit();
  ReplaceBar(*view.Node<Sprite>("UIItemMenuHeadEngProgress"), kEnergyBarTag,
             Percent(energy, SysGetMySelfMaxVit()));
  SetOverBar(*labels.energy, engine::kCentreAnchor, energy);

  const double exp = Percent(SysGetMySelfExp(), SysGetMySelfMaxExp());
  ReplaceBar(*view.Node<Sprite>("UIItemMenuHeadExpProgress"), kExpBarTag, exp);
  // Experience is shown as a whole percent, energy as its points. Rounding down keeps 99.9 at 99,
  // so 100 appears only when the bar is full.
  SetOverBar(*labels.exp, {1, 0.5F}, static_cast<std::int64_t>(std::floor(exp)));
}

void FillStillHead(const View& view) {
  const double exp = Percent(SysGetMySelfExp(), SysGetMySelfMaxExp());
  ScaleBar(*view.Node("UIItemMenuHeadExpProgress"), exp);
  ScaleBar(*view.Node("UIItemMenuHeadEngProgress"), Percent(SysGetMySelfVit(), SysGetMySelfMaxVit()));
  ShowPortrait(view);
  // AddNumber does not remove earlier labels, so a second call on the same view would print over
  // the first.
  AddNumber(*view.Node("UIHeadFightNode"), SysGetMySelfFightingCapacity(), kLargeNumber);
  AddNumber(*view.Node("UIHeadVipNode"), SysGetMySelfVip(), kLargeNumber);
  AddNumber(*view.Node("UIHeadGoldNode"), SysGetMySelfGold(), kSmallNumber);
  AddNumber(*view.Node("UIHeadGemNode"), SysGetMySelfGems(), kSmallNumber);
  AddNumber(*view.Node("UIHeadLvNode"), SysGetMySelfLevel(), kSmallNumber);
  AddNumber(*view.Node("UIHeadEnergyNode"), SysGetMySelfVit(), kSmallNumber, engine::kCentreAnchor);
  AddNumber(*view.Node("UIHeadExpNode"), static_cast<std::int64_t>(std::floor(exp)), kSmallNumber, {1, 0.5F});
}

}  // namespace game
