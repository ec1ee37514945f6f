/*
 * Builds a Timeline from XML. ReadTimeline reads the timeline's own attributes, then lets Unroll
 * expand repeats and conditions and hand over each track with its scope. ReadChannel checks the
 * track's target against the plan and turns its keys into numbers. The duration follows from the
 * tracks unless one is given.
 */
#include "engine/layout/timeline_reader.h"

#include <algorithm>

#include "engine/layout/unroll.h"
#include "engine/parse.h"
#include "engine/stage.h"

namespace engine {
namespace {

using enum Timeline::Property;
constexpr Named<Timeline::Property> kProperties[] = {{"x", kX},
                                                     {"y", kY},
                                                     {"scale", kScale},
                                                     {"scaleX", kScaleX},
                                                     {"scaleY", kScaleY},
                                                     {"rotation", kRotation},
                                                     {"opacity", kOpacity},
                                                     {"visible", kVisible},
                                                     {"image", kImage}};

Timeline::Channel ReadChannel(pugi::xml_node node, const Scope& scope, const LayoutPlan& plan) {
  if (!IsElement(node, "track")) ThrowUnexpected(node);
  AllowAttributes(node, {"target", "property", "keys", "ease", "if"});
  const auto text = [&](const char* name) { return scope.Expand(RequiredAttribute(node, name)).text; };
  const std::string target = text("target");
  const Timeline::Property property = ParseChoice(kProperties, "property", text("property"));
  const LayoutPlan::Name* name = plan.FindName(target);
  if (name == nullptr) ThrowUnknown("target", target);
  // Only sprites can change their image, so a wrong target is refused while reading and not during
  // play.
  if (property == kImage && !name->is_sprite) ThrowExpected("a sprite as target", target);

  std::vector<std::string> images;
  const auto number = [&scope](std::string_view expression) { return scope.Number(expression); };
  // Tracks hold only floats. Visibility becomes 1 or 0, and an image becomes its index in
  // `images`: the first key gives 0, the second 1, even if both name the same picture.
  const auto value = [&](std::string_view key) {
    if (property == kVisible) return ParseFlag(key) ? 1.F : 0.F;
    if (property != kImage) return number(key);
    images.push_back(NameOf(Stage::Current().GetAssets().Picture(key)));
    return static_cast<float>(images.size() - 1);
  };
  // Constructing the track calls `value`, which fills `images`, so the track must be complete
  // before `images` is moved into the channel.
  Track track(text("keys"), scope.Expand(node.attribute("ease").value()).text, number, value);
  return {target, property, std::move(track), std::move(images)};
}

}  // namespace

Timeline ReadTimeline(const XmlFile& file, pugi::xml_node node, const Scope& scope, const LayoutPlan& plan) {
  AllowAttributes(node, {"name", "duration", "auto", "loop", "if"});
  // A flag that is left out counts as false.
  const auto flag = [&](const char* name) {
    return ParseFlag(scope.Expand(node.attribute(name).as_string("false")).text);
  };
  Timeline timeline{.name = scope.Expand(node.attribute("name").value()).text,
                    .automatic = flag("auto"),
                    .loop = flag("loop")};
  Unroll(file, node, scope, [&](pugi::xml_node child, const Scope& inner) {
    timeline.channels.push_back(ReadChannel(child, inner, plan));
    // The timeline lasts at least until its latest track ends: tracks ending at 0.5 and 2 give 2.
    timeline.duration = std::max(timeline.duration, timeline.channels.back().track.EndTime());
  });
  // A written duration replaces the calculated one, even if it is shorter than the tracks.
  if (const pugi::xml_attribute duration = node.attribute("duration")) {
    timeline.duration = scope.Expand(duration.value()).Number();
  }
  return timeline;
}

}  // namespace engine
