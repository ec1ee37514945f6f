#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/node.h"
#include "engine/timeline.h"

namespace engine {

struct Blueprint;
struct LayoutPlan;

// The root of a loaded layout file, with its named nodes and its timelines. See docs/layouts.md.
class Layout : public Node {
 public:
  // `path` has no extension. A file that is missing or malformed is an Error naming it and the line.
  // Each file is parsed once.
  static Ref<Layout> Load(std::string_view path);

  explicit Layout(const LayoutPlan& plan);
  std::string_view Type() const override;
  const std::string& Path() const;
  const std::string& OwnerName() const;

  // Absent when there is no such node, or it is of another kind. Included layouts are searched too.
  template <class T = Node>
  Handle<T> Find(std::string_view name) const {
    return FindNode(name).As<T>();
  }

  // Starts a timeline in place of the running one and returns whether there is one of that name. `on_end`
  // runs in a later frame, when it ends, unless it was replaced or the layout removed before that.
  // The replaced one jumps to its last state, so that nothing is left half way.
  bool Play(std::string_view timeline, std::function<void()> on_end = {});

 protected:
  void Tick(float seconds) override;
  bool TicksOnItsOwn() const override;
  float SecondsToNextTick() const override;
  void Removed() override;

 private:
  static Ref<Node> Build(const Blueprint& blueprint, std::vector<Layout*>& layouts);
  Handle<Node> FindNode(std::string_view name) const;
  TimelinePlayer Start(const Timeline& timeline, std::function<void()> on_end);

  const LayoutPlan& plan_;
  std::vector<Handle<Node>> named_;  // in the order of the plan's names
  std::vector<Handle<Layout>> included_;
  std::vector<TimelinePlayer> automatic_;
  TimelinePlayer played_;
};

// Puts a click handler into the owner table of that name. A layout's buttons look their handlers up when they
// are tapped, and do nothing while there is none. The handler is given the button's tag.
void BindHandler(std::string_view owner, std::string_view name, std::function<void(int)> handler);

}  // namespace engine
