/*
 * Walks the node tree and tells what a player could see or press, for the commands and the monkey.
 * CollectShowing gathers a parent before its children and leaves out all that is below a hidden
 * node; ShowsText and the Showing template filter its result. Describe is a walk of its own that
 * keeps hidden nodes and marks them as such.
 */
#include "playtest/scene.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/edit_box.h"
#include "engine/layout.h"
#include "engine/skeleton.h"
#include "engine/sprite.h"
#include "engine/stage.h"

namespace playtest {
namespace {

using engine::Node;
using nlohmann::json;

void CollectShowing(const engine::Handle<Node>& node, std::vector<engine::Handle<Node>>& nodes) {
  if (!node || !node->Visible()) return;
  nodes.push_back(node);
  for (const auto& child : node->Children()) CollectShowing(child, nodes);
}

// Widening a float bares its error: 0.1f would be written as 0.10000000149. Rounding to two
// decimals as a double brings back 0.1.
double Rounded(float points) { return std::round(double{points} * 100) / 100; }

void AddText(json& to, const char* member, const std::string& text) {
  if (!text.empty()) to[member] = text;
}

void DescribeKind(const Node& node, json& to) {
  // The tests do not exclude each other, so a node that is of several of these types gets the
  // members of each.
  if (const auto* layout = dynamic_cast<const engine::Layout*>(&node)) AddText(to, "layout", layout->Path());
  if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&node)) AddText(to, "image", sprite->Image());
  if (const auto* bar = dynamic_cast<const engine::ProgressBar*>(&node)) {
    to["percent"] = Rounded(bar->Percent());
  }
  if (const auto* figure = dynamic_cast<const engine::Skeleton*>(&node)) {
    AddText(to, "animation", figure->Animation());
  }
  if (const auto* box = dynamic_cast<const engine::EditBox*>(&node)) {
    AddText(to, "placeholder", box->Placeholder());
  }
  if (const auto* button = dynamic_cast<const engine::Button*>(&node)) {
    AddText(to, "handler", button->HandlerName());
    AddText(to, "image", button->Image());
    to["enabled"] = button->Enabled();
    to["selected"] = button->Selected();
  }
}

}  // namespace

std::vector<engine::Handle<Node>> ShowingNodes(const engine::Handle<Node>& root) {
  std::vector<engine::Handle<Node>> nodes;
  CollectShowing(root ? root : engine::Stage::Current().Scene(), nodes);
  return nodes;
}

bool ShowsText(std::string_view text) {
  return std::ranges::any_of(ShowingNodes(), [text](const auto& node) {
    // Nodes without a text are passed over. The search is for a part of the text and heeds case.
    const auto said = node->Text();
    return said && said->find(text) != std::string::npos;
  });
}

bool OnScreen(engine::Vec2 point) {
  return engine::Rect{0, 0, engine::kDesignSize.width, engine::kDesignSize.height}.Contains(point);
}

std::string_view Obstacle(const engine::Handle<engine::Button>& button) {
  const engine::Vec2 centre = button->ScreenBox().Centre();
  if (!button->Enabled()) return "it is disabled";
  if (!OnScreen(centre)) return "it is off screen";
  // The costly question comes last. The nodes themselves are compared, so another button on top
  // counts as an obstacle even if it has the same handler.
  if (engine::Stage::Current().TouchTarget(centre).Get() != button.Get()) {
    return "something else takes the touch";
  }
  return {};
}

json Describe(const Node& node) {
  const engine::Rect box = node.ScreenBox();
  json described{{"type", node.Type()},
                 {"visible", node.Visible()},
                 {"box", {Rounded(box.x), Rounded(box.y), Rounded(box.width), Rounded(box.height)}},
                 {"children", json::array()}};
  AddText(described, "name", node.Name());
  if (node.Tag() != engine::kNoTag) described["tag"] = node.Tag();
  // Unlike the members that go through AddText, a text that is there but empty is still written.
  if (const auto text = node.Text()) described["text"] = *text;
  DescribeKind(node, described);
  for (const auto& child : node.Children()) described["children"].push_back(Describe(*child));
  return described;
}

}  // namespace playtest
