#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string_view>
#include <vector>

#include "engine/button.h"

// Looking at the running scene.
namespace playtest {

// The nodes that are visible with all their ancestors, in drawing order: of the whole scene, or from `root`
// down.
std::vector<engine::Handle<engine::Node>> ShowingNodes(const engine::Handle<engine::Node>& root = {});

template <class T>
std::vector<engine::Handle<T>> Showing(const engine::Handle<engine::Node>& root = {}) {
  std::vector<engine::Handle<T>> found;
  for (const auto& node : ShowingNodes(root)) {
    if (auto match = node.As<T>()) found.push_back(std::move(match));
  }
  return found;
}

bool ShowsText(std::string_view text);
bool OnScreen(engine::Vec2 point);

// Why a touch on the button's centre would not click it. Empty when it would.
std::string_view Obstacle(const engine::Handle<engine::Button>& button);

nlohmann::json Describe(const engine::Node& node);

}  // namespace playtest
