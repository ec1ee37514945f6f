#include "gallery/blemishes.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/layout.h"
#include "engine/scroll_view.h"
#include "engine/sprite.h"
#include "engine/stage.h"
#include "hub/notice.h"
#include "playtest/scene.h"

namespace test {
namespace {

using engine::Handle;
using engine::Node;
using engine::Rect;

constexpr float kSmallestButton = 40;
constexpr float kSmallestText = 14;
constexpr float kRounding = 0.1F;
constexpr float kTouching = 2;  // boxes have more air than this around their glyphs

// The walkable scene moves under the screens, and a toast lies over whatever is there.
bool Floats(std::string_view layout) { return layout == "maps/Map" || layout == "ccblogin/UIToast"; }

// What the last screen or popup shows, without what floats or waits beyond an edge.
std::vector<Handle<Node>> InFront() {
  std::vector<Handle<Node>> nodes;
  for (const auto& node : playtest::ShowingNodes()) {
    const auto layer = node.As<engine::Layer>();
    if (layer && layer->Blocking() && layer->ScreenBox().height >= engine::kDesignSize.height) {
      std::erase_if(nodes, [&](const Handle<Node>& under) {
        return layer->ContainsScreenPoint(under->ScreenBox().Centre());
      });
    }
    nodes.push_back(node);
  }
  std::erase_if(nodes, [](const Handle<Node>& node) {
    const engine::Vec2 centre = node->ScreenBox().Centre();
    for (auto above = node; above; above = above->Parent()) {
      const auto layout = above.As<engine::Layout>();
      if (above->Opacity() == 0 || (layout && Floats(layout->Path()))) return true;
      if (above.As<engine::ScrollView>() && !above->ContainsScreenPoint(centre)) return true;
    }
    return !playtest::OnScreen(centre);
  });
  return nodes;
}

bool Overlap(const Rect& a, const Rect& b) {
  return std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x) > kTouching &&
         std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y) > kTouching;
}

// A line that had to shrink is as high as its glyphs.
float SizeOnScreen(const engine::Label& label) {
  const engine::Vec2 up = label.ToScreen({0, 1}) - label.ToScreen({0, 0});
  return std::min(label.FontSize(), label.ContentSize().height) * std::hypot(up.x, up.y);
}

void InspectText(const engine::Label& label, std::span<const Handle<engine::Label>> earlier,
                 std::vector<std::string>& found) {
  const std::string text = label.Text().value_or("");
  const Rect box = label.ScreenBox();
  if (const float size = SizeOnScreen(label); size < kSmallestText - kRounding) {
    found.push_back(fmt::format("\"{}\" is {:.1f} points", text, size));
  }
  if (!playtest::OnScreen({box.x, box.y}) || !playtest::OnScreen({box.x + box.width, box.y + box.height})) {
    found.push_back(fmt::format("\"{}\" runs off the screen", text));
  }
  for (const auto& other : earlier) {
    if (Overlap(box, other->ScreenBox())) {
      found.push_back(fmt::format("\"{}\" lies over \"{}\"", text, other->Text().value_or("")));
    }
  }
}

bool IsMarquee(const engine::Sprite& sprite) { return sprite.Image() == "ResIcon/noticebar.png"; }

// Its line runs under whatever lies over it.
bool InMarquee(const Handle<Node>& node) {
  for (auto above = node->Parent(); above; above = above->Parent()) {
    if (const auto sprite = above.As<engine::Sprite>(); sprite && IsMarquee(*sprite)) return true;
  }
  return false;
}

// A screen, a popup or a panel names itself on one of these plates.
bool IsTitle(const engine::Label& label) {
  const auto plate = label.Parent().As<engine::Sprite>();
  return plate && (plate->Image() == "banner.png" || plate->Image() == "ccblogin/friend_ribbon.png");
}

}  // namespace

std::vector<std::string> Blemishes() {
  std::vector<std::string> found;
  std::vector<Handle<engine::Label>> labels;
  for (const auto& node : InFront()) {
    if (InMarquee(node)) continue;
    const Rect box = node->ScreenBox();
    if (const auto button = node.As<engine::Button>();
        button && std::min(box.width, box.height) < kSmallestButton - kRounding) {
      found.push_back(fmt::format("{} is {:.0f} x {:.0f}", button->HandlerName(), box.width, box.height));
    }
    if (const auto sprite = node.As<engine::Sprite>(); sprite && sprite->Image() == "default.png") {
      found.push_back(fmt::format("default.png at {:.0f}, {:.0f}", box.x, box.y));
    }
    if (const auto label = node.As<engine::Label>(); label && label->Text() != "") {
      InspectText(*label, labels, found);
      // A broadcast may come while it is open, and its bar would lie over it for seconds.
      if (IsTitle(*label) && Overlap(box, game::NoticeBand())) {
        found.push_back(fmt::format("the title \"{}\" lies in the marquee's band", *label->Text()));
      }
      labels.push_back(label);
    }
  }
  return found;
}

}  // namespace test
