/*
 * Builds a Rig from a skeleton's XML file and the chain of files it builds on. ReadFile goes down
 * to the deepest base first, so that each later file overrides what is there, and it leaves
 * pictures and animations as Source notes. Read then resolves those notes against the final atlas
 * and the full list of bones. Bones are referred to by index, which stays fixed once a bone has
 * been added.
 */
#include "engine/rig.h"

#include <fmt/core.h>

#include <algorithm>
#include <numeric>

#include "engine/assets.h"
#include "engine/parse.h"
#include "engine/xml_file.h"

namespace engine {
namespace {

constexpr int kDeepestRig = 16;

using enum Rig::Property;
constexpr Named<Rig::Property> kProperties[] = {
    {"x", kX},           {"y", kY},           {"rotation", kRotation}, {"scale", kScale},
    {"scaleX", kScaleX}, {"scaleY", kScaleY}, {"opacity", kOpacity},   {"picture", kPicture}};

// An absent attribute leaves the value alone. This is what lets a later file state only what it
// changes, and lets defaults stand where no file says anything.
template <class T, class Parse>
void Override(T& value, pugi::xml_node node, const char* name, Parse parse) {
  if (const pugi::xml_attribute attribute = node.attribute(name)) value = parse(attribute.value());
}

void Override(float& value, pugi::xml_node node, const char* name) {
  Override(value, node, name, ParseNumber);
}

// A later file may change the atlas, add bones and replace animations, so pictures and animations are only
// noted as the files are read, and resolved at the end.
class RigReader {
 public:
  explicit RigReader(Assets& assets) : assets_(assets) {}

  // Consumes the reader, since the rig is moved out of it. The steps must follow ReadFile:
  // animations look up bones by name, and pictures need the atlas that was named last.
  Rig Read(std::string_view name) && {
    ReadFile(name, 0);
    for (std::size_t i = 0; i < rig_.bones.size(); ++i) {
      rig_.bones[i].rest.picture = RestPicture(pictures_[i]);
    }
    for (const auto& [animation, source] : animations_) {
      rig_.animations.emplace(animation, ReadAnimation(source));
    }
    rig_.draw_order.resize(rig_.bones.size());
    std::iota(rig_.draw_order.begin(), rig_.draw_order.end(), 0);
    // Bones of equal z keep the order in which they were read, which is why the sort is stable.
    // With z values 0, 2, 0, 1 the draw order is 0, 2, 3, 1.
    std::ranges::stable_sort(rig_.draw_order, {}, [this](std::size_t bone) { return rig_.bones[bone].z; });
    return std::move(rig_);
  }

 private:
  // Holds a pointer and a node handle, not copies, so the XML file has to stay loaded until Read
  // has finished.
  struct Source {
    const XmlFile* file = nullptr;
    pugi::xml_node node;
  };

  struct PictureNote {
    Source source;
    bool optional = false;
  };

  void ReadFile(std::string_view name, int depth) {
    // The depth bounds a chain that comes back to itself, which would otherwise recurse without
    // end. The named file has depth 0, so up to 17 files can stand in a chain.
    if (depth > kDeepestRig) throw Error("the rig builds on itself");
    const XmlFile& file = XmlFile::Shared(assets_, RigFile(name), "skeleton");
    const pugi::xml_node root = file.Root();
    file.At(root, [&] {
      AllowAttributes(root, {"rig", "atlas", "scale", "height"});
      // The base is read before this file's own attributes and children; in the other order the
      // base would override the file that builds on it.
      if (const auto base = root.attribute("rig")) ReadFile(base.value(), depth + 1);
      Override(atlas_, root, "atlas", [this](std::string_view plist) { return &assets_.GetAtlas(plist); });
      Override(rig_.scale, root, "scale");
      Override(rig_.height, root, "height");
    });
    for (const pugi::xml_node child : root.children()) {
      file.At(child, [&] {
        if (!IsElement(child, "animation")) return ReadBone({&file, child}, std::nullopt);
        // A later animation of the same name replaces the earlier one whole. Its tracks are not
        // merged.
        animations_[std::string(RequiredAttribute(child, "name"))] = {&file, child};
      });
    }
  }

  // Gives the number of bones when there is no such name, so callers compare the result with the
  // size before they use it as an index.
  std::size_t FindBone(std::string_view name) const {
    return static_cast<std::size_t>(std::ranges::find(rig_.bones, name, &Rig::Bone::name) -
                                    rig_.bones.begin());
  }

  // Adds a bone, or changes the one that already has this name. Nesting sets the parent only of a
  // new bone; one that exists keeps its parent unless the attribute "parent" names another.
  void ReadBone(const Source& source, std::optional<std::size_t> parent) {
    const pugi::xml_node node = source.node;
    if (!IsElement(node, "bone")) ThrowUnexpected(node);
    AllowAttributes(node, {"name", "parent", "x", "y", "rotation", "scale", "scaleX", "scaleY", "opacity",
                           "z", "picture", "optional", "blend"});
    const std::string_view name = RequiredAttribute(node, "name");
    const std::size_t index = FindBone(name);
    if (index == rig_.bones.size()) {
      rig_.bones.push_back({.name = std::string(name), .parent = parent});
      // Grows together with the bones, because Read pairs the two lists by index.
      pictures_.emplace_back();
    }
    Override(rig_.bones[index].parent, node, "parent", [&](std::string_view parent_name) {
      // Keeps each parent ahead of its child, which also rules out cycles. The one test catches
      // later bones, the bone itself and unknown names, for which FindBone gives the size. With
      // body at 0 and arm at 1, arm may hang from body, but body may not hang from arm.
      if (FindBone(parent_name) >= index) ThrowExpected("an earlier bone as parent", parent_name);
      return FindBone(parent_name);
    });
    OverrideBone(rig_.bones[index], node);
    // The note moves only when this element names a picture, so an unknown picture is reported at
    // the element that asked for it, even if a later file changed other things about the bone.
    if (node.attribute("picture")) pictures_[index].source = source;
    Override(pictures_[index].optional, node, "optional", ParseFlag);
    for (const pugi::xml_node child : node.children()) {
      // The index is passed down, not a reference to the bone: a nested bone may grow the vector
      // and move its elements.
      source.file->At(child, [&] { ReadBone({source.file, child}, index); });
    }
  }

  static void OverrideBone(Rig::Bone& bone, pugi::xml_node node) {
    Override(bone.rest.position.x, node, "x");
    Override(bone.rest.position.y, node, "y");
    Override(bone.rest.rotation, node, "rotation");
    // The common scale comes first so that the single axes can refine it: scale="2" with
    // scaleX="-1" gives (-1, 2). In a later file, "scale" alone resets both axes.
    Override(bone.rest.scale.x, node, "scale");
    Override(bone.rest.scale.y, node, "scale");
    Override(bone.rest.scale.x, node, "scaleX");
    Override(bone.rest.scale.y, node, "scaleY");
    Override(bone.rest.opacity, node, "opacity");
    Override(bone.z, node, "z");
    Override(bone.blend, node, "blend", ParseBlend);
  }

  // Without an atlas from any of the files, the name is looked up among all the assets.
  const Frame* FindPicture(std::string_view name) const {
    return atlas_ != nullptr ? FindIn(*atlas_, name) : assets_.FindPicture(name);
  }

  const Frame* RestPicture(const PictureNote& note) const {
    const std::string_view name = note.source.node.attribute("picture").value();
    // A bone that never named a picture has an empty note with no file, so this must return before
    // the file is used. An empty attribute also lets a later file take away a picture that its
    // base gave.
    if (name.empty()) return nullptr;
    const Frame* frame = FindPicture(name);
    if (frame == nullptr && !note.optional) {
      note.source.file->At(note.source.node, [&] { ThrowUnknown("picture", name); });
    }
    return frame;
  }

  Rig::Animation ReadAnimation(const Source& source) const {
    const pugi::xml_node node = source.node;
    Rig::Animation animation{.name = node.attribute("name").value(), .then = node.attribute("then").value()};
    for (const pugi::xml_node child : node.children()) {
      animation.channels.push_back(source.file->At(child, [&] { return ReadChannel(child); }));
      // The longest track sets the duration, unless the attribute read below replaces it: tracks
      // that end at 0.4 and 0.9 give 0.9, and duration="1.2" makes it 1.2.
      animation.duration = std::max(animation.duration, animation.channels.back().track.EndTime());
    }
    source.file->At(node, [&] {
      AllowAttributes(node, {"name", "duration", "loop", "then"});
      Override(animation.duration, node, "duration");
      Override(animation.loop, node, "loop", ParseFlag);
      // Checked against the notes, not the finished animations, as the one that follows may not
      // have been built yet.
      if (!animation.then.empty() && !animations_.contains(animation.then)) {
        ThrowUnknown("animation", animation.then);
      }
    });
    return animation;
  }

  Rig::Channel ReadChannel(pugi::xml_node node) const {
    if (!IsElement(node, "track")) ThrowUnexpected(node);
    AllowAttributes(node, {"target", "property", "keys", "ease"});
    const std::string_view target = RequiredAttribute(node, "target");
    const std::size_t bone = FindBone(target);
    if (bone == rig_.bones.size()) ThrowUnknown("bone", target);
    const Rig::Property property = ParseChoice(kProperties, "property", RequiredAttribute(node, "property"));

    std::vector<const Frame*> pictures;
    // A track holds only floats, so a picture key stores its index in the list instead: the first
    // key becomes 0, the second 1. An unknown picture here is no error but a null entry.
    Track track(RequiredAttribute(node, "keys"), node.attribute("ease").value(), ParseNumber,
                [&](std::string_view value) {
                  if (property != kPicture) return ParseNumber(value);
                  pictures.push_back(FindPicture(value));
                  return static_cast<float>(pictures.size() - 1);
                });
    // The list is moved only now, after the track's parser has filled it.
    return {bone, property, std::move(track), std::move(pictures)};
  }

  Assets& assets_;
  Rig rig_;
  const Atlas* atlas_ = nullptr;
  std::vector<PictureNote> pictures_;  // one for each bone
  StringMap<Source> animations_;
};

}  // namespace

std::string RigFile(std::string_view name) { return fmt::format("skeletons/{}.xml", name); }

Rig ReadRig(Assets& assets, std::string_view name) {
  try {
    return RigReader(assets).Read(name);
  } catch (const LocatedError& error) {
    // The fault may show in a rig that many skeletons share.
    throw LocatedError(fmt::format("{} (in skeleton \"{}\")", error.what(), name));
  }
}

}  // namespace engine
