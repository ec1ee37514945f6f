/*
 * Builds node trees from compiled layouts and runs their timelines. Load gets the compiled form
 * from the assets, and Build cooks its nodes from the root down, filling the name tables that
 * FindNode searches. A layout has one timeline started by Play and a list of automatic ones
 * started by Build; Tick advances them all and stops ticking once none is playing.
 */
#include "engine/layout.h"

#include <algorithm>

#include "engine/layout/blueprint.h"
#include "engine/stage.h"

namespace engine {

Ref<Layout> Layout::Load(std::string_view path) {
  Assets& assets = Stage::Current().GetAssets();
  // Layouts keep a reference to their plan, so the compiled form has to outlive every layout made
  // from it.
  const auto& compiled = assets.ReadOnce<CompiledLayout>(path, [&] { return CompileLayout(assets, path); });
  std::vector<Layout*> layouts(compiled.plans.size());
  return std::static_pointer_cast<Layout>(Build(compiled.root, layouts));
}

// `layouts` collects the node made for each plan, so that those further down can be entered in it.
Ref<Node> Layout::Build(const Blueprint& blueprint, std::vector<Layout*>& layouts) {
  Ref<Node> node = blueprint.recipe.Cook();
  Layout* layout = blueprint.plan != nullptr ? static_cast<Layout*>(node.get()) : nullptr;
  if (layout != nullptr) {
    // This comes before the children are built, because their entries and includes look this
    // layout up by its index.
    layouts[blueprint.plan->index] = layout;
    if (const LayoutPlan* includer = blueprint.plan->includer) {
      layouts[includer->index]->included_.emplace_back(std::static_pointer_cast<Layout>(node));
    }
  }
  // One node can have entries in two plans: the root of an include is found under its own name
  // there and under the include's name in the includer.
  for (const Blueprint::Entry& entry : blueprint.entries) layouts[entry.plan]->named_[entry.name] = node;

  Node& content = ContentOf(*node);
  for (const Blueprint& child : blueprint.children) {
    const Ref<Node> built = Build(child, layouts);
    content.AddChild(built, built->ZOrder());
  }

  // Start looks its targets up by name, so it has to wait until the children are built and
  // entered.
  if (layout != nullptr) {
    for (const Timeline& timeline : blueprint.plan->timelines) {
      if (timeline.automatic) layout->automatic_.push_back(layout->Start(timeline, {}));
    }
  }
  return node;
}

Layout::Layout(const LayoutPlan& plan) : plan_(plan), named_(plan.names.size()) {
  Node::SetContentSize(kDesignSize);
}

std::string_view Layout::Type() const { return "layout"; }

const std::string& Layout::Path() const { return plan_.path; }

const std::string& Layout::OwnerName() const { return plan_.owner; }

Handle<Node> Layout::FindNode(std::string_view name) const {
  // A layout's own names win over those of its includes. If the node of an own name is gone, the
  // result is absent and the includes are not searched.
  if (const auto* own = FindIn(plan_.names, name)) return named_[own->index];
  for (const Handle<Layout>& layout : included_) {
    if (!layout) continue;
    if (Handle<Node> node = layout->FindNode(name)) return node;
  }
  return {};
}

bool Layout::Play(std::string_view timeline, std::function<void()> on_end) {
  const auto found = std::ranges::find(plan_.timelines, timeline, &Timeline::name);
  if (found == plan_.timelines.end()) return false;
  played_.ShowEnd();  // or what only it moves would be stranded halfway
  played_ = Start(*found, std::move(on_end));
  return true;
}

TimelinePlayer Layout::Start(const Timeline& timeline, std::function<void()> on_end) {
  std::vector<Handle<Node>> targets;
  targets.reserve(timeline.channels.size());
  for (const Timeline::Channel& channel : timeline.channels) targets.push_back(FindNode(channel.target));
  SetTicking(true);
  return {timeline, std::move(targets), std::move(on_end)};
}

void Layout::Tick(float seconds) {
  for (TimelinePlayer& player : automatic_) player.Advance(seconds);
  // Finished players are dropped before ticking is decided, so that an ended one does not keep the
  // layout ticking.
  std::erase_if(automatic_, [](TimelinePlayer& player) { return !player.Clock().Playing(); });
  played_.Advance(seconds);
  SetTicking(played_.Clock().Playing() || !automatic_.empty());
  // The callback comes last because it may call Play. That replaces `played_` and turns ticking
  // on, which an earlier call would have lost to the SetTicking above.
  if (const auto on_end = played_.Clock().TakeNotification()) on_end();
}

float Layout::SecondsToNextTick() const {
  float idle = played_.IdleSeconds();
  for (const TimelinePlayer& player : automatic_) idle = std::min(idle, player.IdleSeconds());
  return idle;
}

bool Layout::TicksOnItsOwn() const {
  const auto on_its_own = [](const TimelinePlayer& player) {
    // A player that has stopped does not count against the layout.
    return !player.Clock().Playing() || player.Clock().Ambient();
  };
  return on_its_own(played_) && std::ranges::all_of(automatic_, on_its_own);
}

void Layout::Removed() { played_.Clock().DropNotification(); }

void BindHandler(std::string_view owner, std::string_view name, std::function<void(int)> handler) {
  Stage::Current().GetOwnerTables().Bind(owner, name, std::move(handler));
}

}  // namespace engine
