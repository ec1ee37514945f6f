/*
 * Turns a layout file and all it includes into a tree of blueprints, with one plan for each use of
 * a file. File binds the parameters, makes the root, walks the children and reads the timelines
 * last. Children passes each unrolled element to Plain, Include or Slot, and Include calls File
 * again. The Unit and Inclusion records live on the stack of these nested calls and point at one
 * another, so a slot can continue in its includer's unit and scope while the included file is
 * still being compiled.
 */
#include <fmt/core.h>

#include <optional>

#include "engine/layout/blueprint.h"
#include "engine/layout/element.h"
#include "engine/layout/recipes.h"
#include "engine/layout/timeline_reader.h"
#include "engine/layout/unroll.h"
#include "engine/parse.h"
#include "engine/sprite.h"

namespace engine {
namespace {

constexpr int kDeepestInclude = 16;

struct Inclusion;

// One use of a layout file, while it is being compiled.
struct Unit {
  const XmlFile& file;
  LayoutPlan& plan;
  Inclusion* inclusion;  // null for the file that is loaded
  int depth;
  std::vector<std::pair<pugi::xml_node, Scope>> timelines;  // read last, when all their targets are known
};

// An <include>, as the included file sees it.
struct Inclusion {
  Unit& includer;
  pugi::xml_node node;
  Scope scope;
  Element element;  // its parameters are taken out as they are declared
  // Set by Slot while the included file is compiled, and read by Include afterwards.
  bool slot_filled = false;
};

// Of several nodes with one name, the first is the one that is found.
void EnterName(Blueprint& blueprint, LayoutPlan& plan, const std::string& name, bool is_sprite) {
  // The size before the insertion is the new name's index. A duplicate inserts nothing, so the
  // indices run from 0 without gaps, as the layout's table of named nodes needs.
  const std::size_t index = plan.names.size();
  if (!name.empty() && plan.names.try_emplace(name, LayoutPlan::Name{index, is_sprite}).second) {
    blueprint.entries.push_back({plan.index, index});
  }
}

Scope BindParameters(const Unit& unit) {
  // The loaded file is measured against the design size, an included one against the parent size
  // at its <include>.
  Scope scope(unit.inclusion != nullptr ? unit.inclusion->scope.ParentSize() : kDesignSize);
  for (const pugi::xml_node param : unit.file.Root().children("param")) {
    unit.file.At(param, [&] {
      AllowAttributes(param, {"name", "default"});
      const std::string_view name = RequiredAttribute(param, "name");
      // Taking the value out matters: what is left in the include's element is later laid over the
      // root's attributes, and parameters must not end up there. So this has to run before Root.
      std::optional<Value> value =
          unit.inclusion != nullptr ? unit.inclusion->element.Take(name) : std::nullopt;
      // The default is expanded in the scope built so far, so it can use the parameters declared
      // above it but none below.
      if (!value && param.attribute("default")) value = scope.Expand(param.attribute("default").value());
      if (!value) throw Error(fmt::format("missing parameter \"{}\"", name));
      scope = scope.With(name, std::move(*value));
    });
  }
  return scope;
}

// Each node is made once on trial: that finds its faults, and tells its children how large it is.
class Compiler {
 public:
  explicit Compiler(Assets& assets) : assets_(assets) {}

  // The result is moved out, so a Compiler serves for one call.
  CompiledLayout Compile(std::string_view path) && {
    compiled_.root = File(path, nullptr);
    return std::move(compiled_);
  }

 private:
  Blueprint File(std::string_view path, Inclusion* inclusion) {
    const int depth = inclusion != nullptr ? inclusion->includer.depth + 1 : 0;
    // The loaded file has depth 0, so 16 nested includes pass and the next is an Error. This is
    // also what ends a file that includes itself.
    if (depth > kDeepestInclude) throw Error("the layout includes itself");
    const XmlFile& file = XmlFile::Shared(assets_, fmt::format("{}.xml", path), "layout");
    Unit unit{file, NewPlan(path, inclusion), inclusion, depth};
    const Scope scope = BindParameters(unit);

    Blueprint root{.plan = &unit.plan};
    const Size size = file.At(file.Root(), [&] { return Root(unit, scope, root); });
    Children(unit, file.Root(), scope.Inside(size), root);
    // Slot content may add timelines to the includer's list. That happens during the includer's
    // Children call, so this loop sees them all.
    for (const auto& timeline : unit.timelines) {
      const pugi::xml_node node = timeline.first;
      file.At(node,
              [&] { unit.plan.timelines.push_back(ReadTimeline(file, node, timeline.second, unit.plan)); });
    }
    return root;
  }

  LayoutPlan& NewPlan(std::string_view path, const Inclusion* inclusion) {
    // Each plan has its own heap allocation, so references to it survive both the growth of
    // `plans` and the move out of the compiler.
    LayoutPlan& plan = *compiled_.plans.emplace_back(std::make_unique<LayoutPlan>());
    plan.index = compiled_.plans.size() - 1;
    plan.path = path;
    if (inclusion != nullptr) {
      plan.includer = &inclusion->includer.plan;
      plan.owner = plan.includer->owner;
      inclusion->includer.plan.included.push_back(&plan);
    }
    return plan;
  }

  Size Root(Unit& unit, const Scope& scope, Blueprint& root) {
    Element element(assets_, unit.file.Root(), scope, {});
    // An empty owner counts as none, and the one inherited from the includer stays.
    if (const auto owner = element.Take("owner"); owner && !owner->text.empty()) {
      unit.plan.owner = owner->text;
    }
    // The file's own name is read before the overlay can replace it. An included root is thus
    // entered twice: under this name in its own plan, and under the include's name in the
    // includer's.
    EnterName(root, unit.plan, element.Text("name"), false);
    if (unit.inclusion != nullptr) {
      element.Overlay(unit.inclusion->element);
      EnterName(root, unit.inclusion->includer.plan, unit.inclusion->element.Text("name"), false);
    }
    root.recipe = LayoutRecipe(unit.plan, element);
    return root.recipe.Cook()->ContentSize();
  }

  void Children(Unit& unit, pugi::xml_node parent, const Scope& scope, Blueprint& into) {
    Unroll(unit.file, parent, scope, [&](pugi::xml_node node, const Scope& inner) {
      // Parameters directly under the root were read by BindParameters.
      if (IsElement(node, "param") && node.parent() == unit.file.Root()) return;
      if (IsElement(node, "timeline")) {
        unit.timelines.emplace_back(node, inner);
      } else if (IsElement(node, "slot")) {
        Slot(unit, node, inner.ParentSize(), into);
      } else {
        into.children.push_back(IsElement(node, "include") ? Include(unit, node, inner)
                                                           : Plain(unit, node, inner));
      }
    });
  }

  Blueprint Plain(Unit& unit, pugi::xml_node node, const Scope& scope) {
    const Element element(assets_, node, scope, unit.plan.owner);
    Blueprint blueprint{NodeRecipe(node.name(), element)};
    const Ref<Node> trial = blueprint.recipe.Cook();
    EnterName(blueprint, unit.plan, trial->Name(), dynamic_cast<Sprite*>(trial.get()) != nullptr);
    // Children are measured against the node that will hold them, which need not be the trial node
    // itself.
    Children(unit, node, scope.Inside(ContentOf(*trial).ContentSize()), blueprint);
    return blueprint;
  }

  Blueprint Include(Unit& unit, pugi::xml_node node, const Scope& scope) {
    Inclusion inclusion{unit, node, scope, Element(assets_, node, scope, {})};
    // The path is copied, because Take removes the attribute it comes from. What remains is for
    // parameters and the root's attributes.
    const std::string path = inclusion.element["layout"].text;
    inclusion.element.Take("layout");
    try {
      Blueprint blueprint = File(path, &inclusion);
      if (node.first_child() && !inclusion.slot_filled) throw Error(fmt::format("{}.xml has no slot", path));
      return blueprint;
    } catch (const LocatedError& error) {
      // Each level of inclusion adds its own place, so the message leads from the fault back to
      // the loaded file.
      throw LocatedError(fmt::format("{}, through {}", error.what(), unit.file.Where(node)));
    }
  }

  // What goes into a slot keeps the names, the owner and the parameters of the file it is written in.
  void Slot(const Unit& unit, pugi::xml_node node, Size size, Blueprint& into) {
    AllowAttributes(node, {"if"});
    // In the loaded file there is no includer, and a slot stays empty.
    if (Inclusion* inclusion = unit.inclusion) {
      inclusion->slot_filled = true;
      // The nodes go into the included file's blueprint, but the unit is the includer's. A <slot>
      // within this content is therefore filled from the includer's own <include>.
      Children(inclusion->includer, inclusion->node, inclusion->scope.Inside(size), into);
    }
  }

  Assets& assets_;
  CompiledLayout compiled_;
};

}  // namespace

const LayoutPlan::Name* LayoutPlan::FindName(std::string_view name) const {
  if (const Name* own = FindIn(names, name)) return own;
  for (const LayoutPlan* plan : included) {
    if (const Name* found = plan->FindName(name)) return found;
  }
  return nullptr;
}

CompiledLayout CompileLayout(Assets& assets, std::string_view path) { return Compiler(assets).Compile(path); }

}  // namespace engine
