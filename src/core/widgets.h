#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/screen.h"
#include "engine/edit_box.h"

namespace game {

using engine::Ref;
using engine::Vec2;

// Logs a warning when the label is gone.
void SetLabelTTFString(const Handle<Label>& label, std::string_view text);

// A sprite of a cached frame, or of "default.png" when the cache lacks it.
Ref<Sprite> CreateSpriteIcon(std::string_view frame);
// The icon, centred on the node and seen through the stencil.
Ref<Node> createRoundIcon(std::string_view icon, std::string_view stencil);

// An icon on its quality frame. Both are children of the same parent, the icon above.
struct FramedIcon {
  Handle<Sprite> icon;
  Handle<Sprite> frame;

  void SetScale(float scale) const;
};
FramedIcon AddFramedIcon(Node& parent, std::string_view lookface, int quality, Vec2 position = {});
// An item id without a row, and a unit that the bag lacks, show "default.png".
FramedIcon CreateItemAndQualitySprite(int item_id, Vec2 position, Node& parent);
FramedIcon CreateEquipSprite(std::string_view unit_id, Vec2 position, Node& parent);

// A bar that shows the sprite's picture at the sprite's size. The caller adds it to a parent.
Ref<engine::ProgressBar> CreateHorizontalProgressTimer(const Sprite& sprite, float percent, Vec2 position);
// Hides the layout's sprite, which only says how the bar looks and where it lies, and puts a bar of this tag
// in its place.
void ReplaceBar(Sprite& pattern, int tag, double percent);

void RemoveTagged(Node& parent, int tag);

// The label centred on `position`, or, when it is too wide for the view, a strip through which it runs.
Ref<Node> CreateScrollNode(const Ref<Label>& label, Vec2 position, engine::Size view);

// An edit box for 8 characters, in the place and of the size of a layout's node. The caller adds it to a
// parent.
Ref<engine::EditBox> createWithSprite(const Node& place, float font_size, engine::Color color,
                                      std::string_view placeholder = {},
                                      engine::Color placeholder_color = {});

// Radio tabs: selects the button at `chosen` and none of the others.
void SelectOneOf(const View& view, const std::vector<std::string>& buttons, int chosen);

}  // namespace game
