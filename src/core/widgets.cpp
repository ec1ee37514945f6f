/*
 * Builds small pieces of the interface: framed icons, bars, running labels, input boxes and radio
 * tabs. The icon makers share CreateSpriteIcon, which puts a default picture in place of a frame
 * that is not cached. Makers that take a parent attach what they build, while those that return a
 * Ref leave that to the caller.
 */
#include "core/widgets.h"

#include "core/bag.h"
#include "core/static_tables.h"
#include "engine/action.h"
#include "engine/log.h"
#include "engine/scroll_view.h"
#include "engine/stage.h"

namespace game {
namespace {

using engine::Make;

constexpr std::string_view kFallbackFrame = "default.png";
constexpr int kIconZ = 100;
constexpr int kFrameZ = 99;
constexpr float kStencilThreshold = 0.05F;
constexpr float kMarqueeSpeed = 30;  // points a second
constexpr float kMarqueeSlack = 10;  // how much wider than its view a label may be and still stand
constexpr int kDefaultInputLength = 8;

// Asks the frame cache alone, so a picture that exists only as a loose file also gives way to the
// fallback.
std::string_view FrameOrFallback(std::string_view frame) {
  return engine::Stage::Current().GetAssets().CachedFrame(frame) ? frame : kFallbackFrame;
}

// A missing row still yields both sprites, the frame with quality 1, so callers can use both
// handles either way.
FramedIcon AddItemIcon(Node& parent, const std::optional<ItemRow>& item, Vec2 position) {
  return item ? AddFramedIcon(parent, item->Lookface, item->Quality, position)
              : AddFramedIcon(parent, "", 1, position);
}

}  // namespace

void SetLabelTTFString(const Handle<Label>& label, std::string_view text) {
  if (label) {
    label->SetText(text);
  } else {
    engine::log::Warning("Warning:SetLabelTTFString label or string is nil!!!");
  }
}

Ref<Sprite> CreateSpriteIcon(std::string_view frame) { return Make<Sprite>(FrameOrFallback(frame)); }

Ref<Node> createRoundIcon(std::string_view icon, std::string_view stencil) {
  auto clip = Make<engine::ClippingNode>(stencil, kStencilThreshold);
  clip->AddChild(CreateSpriteIcon(icon))->SetPosition(clip->ContentSize().Centre());
  return clip;
}

void FramedIcon::SetScale(float scale) const {
  icon->SetScale(scale);
  frame->SetScale(scale);
}

FramedIcon AddFramedIcon(Node& parent, std::string_view lookface, int quality, Vec2 position) {
  FramedIcon framed{parent.AddChild(CreateSpriteIcon(IconName(lookface)), kIconZ),
                    parent.AddChild(CreateSpriteIcon(gQuality(quality)), kFrameZ)};
  framed.icon->SetPosition(position);
  framed.frame->SetPosition(position);
  return framed;
}

FramedIcon CreateItemAndQualitySprite(int item_id, Vec2 position, Node& parent) {
  return AddItemIcon(parent, SysGetItemInfo(item_id), position);
}

FramedIcon CreateEquipSprite(std::string_view unit_id, Vec2 position, Node& parent) {
  return AddItemIcon(parent, SysGetItemStaticByEquipID(unit_id), position);
}

Ref<engine::ProgressBar> CreateHorizontalProgressTimer(const Sprite& sprite, float percent, Vec2 position) {
  auto bar = Make<engine::ProgressBar>(sprite.Image());
  bar->SetContentSize(sprite.ContentSize());
  bar->SetAnchor(sprite.Anchor());
  bar->SetPosition(position);
  bar->SetPercent(percent);
  return bar;
}

// Can be called again for each new value: the bar of the last call is found by its tag and
// removed, while the hidden pattern stays as the template. The tag must be unique among the
// parent's children, and the pattern must already have a parent.
void ReplaceBar(Sprite& pattern, int tag, double percent) {
  Node& parent = *pattern.Parent();
  RemoveTagged(parent, tag);
  const auto bar = CreateHorizontalProgressTimer(pattern, static_cast<float>(percent), pattern.Position());
  bar->SetColor(pattern.GetColor());
  bar->SetTag(tag);
  parent.AddChild(bar);
  pattern.SetVisible(false);
}

void RemoveTagged(Node& parent, int tag) {
  if (const auto child = parent.ChildByTag(tag)) child->RemoveFromParent();
}

Ref<Node> CreateScrollNode(const Ref<Label>& label, Vec2 position, engine::Size view) {
  const float width = label->ContentSize().width;
  // In a view 200 wide, a label of 210 still stands and one of 211 runs.
  if (width - view.width <= kMarqueeSlack) {
    label->SetAnchor({0.5F, 0.5F});
    label->SetPosition(position);
    return label;
  }
  auto strip = Make<engine::ScrollView>(view, engine::Direction::kHorizontal);
  strip->SetTouchEnabled(false);
  // Half the view is taken off so that the strip is centred: position {100, 50} with a view of 80
  // by 20 gives {60, 40}.
  strip->SetPosition(position - view.Centre());
  strip->Container().SetContentSize(view);
  strip->Container().AddChild(label);

  const Vec2 start{view.width, 0};
  label->SetAnchor({0, 0});
  label->SetPosition(start);
  // The label starts just past the right edge, moves left by its own width and jumps back in no
  // time. At 300 wide in a view of 200 it goes from x = 200 to -100 in 10 seconds.
  label->RunAction(engine::RepeatForever(
      engine::Sequence({engine::MoveBy(width / kMarqueeSpeed, {-width, 0}), engine::MoveTo(0, start)})));
  return strip;
}

Ref<engine::EditBox> createWithSprite(const Node& place, float font_size, engine::Color color,
                                      std::string_view placeholder, engine::Color placeholder_color) {
  auto box = Make<engine::EditBox>(place.ContentSize());
  box->SetAnchor(place.Anchor());
  box->SetPosition(place.Position());
  box->SetFontSize(font_size);
  box->SetFontColor(color);
  box->SetPlaceholder(placeholder);
  box->SetPlaceholderColor(placeholder_color);
  // Only a starting limit; the caller can set another on the returned box.
  box->SetMaxLength(kDefaultInputLength);
  return box;
}

void SelectOneOf(const View& view, const std::vector<std::string>& buttons, int chosen) {
  // An index outside the list, such as -1, leaves every button unselected.
  for (int i = 0; i < std::ssize(buttons); ++i) view.SetSelected(buttons[i], i == chosen);
}

}  // namespace game
