#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/node.h"
#include "engine/string_map.h"
#include "engine/timeline.h"

// A layout with its includes, repeats, classes and expressions worked out and checked. Making nodes from it
// parses nothing.
namespace engine {

class Assets;

using Factory = std::function<Ref<Node>()>;
using Setter = std::function<void(Node&)>;

// How to make one node, without its children.
struct Recipe {
  Factory make;
  std::vector<Setter> setters;

  Ref<Node> Cook() const {
    Ref<Node> node = make();
    for (const Setter& set : setters) set(*node);
    return node;
  }
};

// What one use of a layout file declares: the loaded file, or one include.
struct LayoutPlan {
  struct Name {
    std::size_t index;
    bool is_sprite;
  };

  std::size_t index = 0;  // among the compiled layout's plans
  std::string path;
  std::string owner;
  const LayoutPlan* includer = nullptr;
  std::vector<const LayoutPlan*> included;
  StringMap<Name> names;
  std::vector<Timeline> timelines;

  // Searches as `Layout::Find` does. Null when there is no such node.
  const Name* FindName(std::string_view name) const;
};

struct Blueprint {
  // The node is found under that name of that plan.
  struct Entry {
    std::size_t plan;
    std::size_t name;
  };

  Recipe recipe;
  const LayoutPlan* plan = nullptr;  // of a layout's root
  std::vector<Entry> entries;
  std::vector<Blueprint> children;
};

struct CompiledLayout {
  std::vector<std::unique_ptr<LayoutPlan>> plans;
  Blueprint root;
};

CompiledLayout CompileLayout(Assets& assets, std::string_view path);

// The node that takes the children which a layout gives to this one.
Node& ContentOf(Node& node);

}  // namespace engine
