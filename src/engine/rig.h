#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/draw_list.h"
#include "engine/string_map.h"
#include "engine/track.h"

namespace engine {

class Assets;

// A bone, as seen from its parent's joint.
struct BonePose {
  Vec2 position;
  float rotation = 0;
  Vec2 scale{1, 1};
  float opacity = 1;
  const Frame* picture = nullptr;
};

// A skeleton file with the files it builds on, shared by every node that shows it.
struct Rig {
  enum class Property { kX, kY, kRotation, kScale, kScaleX, kScaleY, kOpacity, kPicture };

  struct Bone {
    std::string name;
    std::optional<std::size_t> parent;  // always an earlier bone
    BonePose rest;
    float z = 0;
    Blend blend = Blend::kNormal;
  };

  struct Channel {
    std::size_t bone;
    Property property;
    Track track;
    std::vector<const Frame*> pictures;  // null stands for the rest picture
  };

  struct Animation {
    std::string name;
    float duration = 0;
    bool loop = false;
    std::string then;
    std::vector<Channel> channels;
  };

  std::vector<Bone> bones;
  std::vector<std::size_t> draw_order;
  StringMap<Animation> animations;
  float height = 0;
  float scale = 1;
};

std::string RigFile(std::string_view name);
Rig ReadRig(Assets& assets, std::string_view name);

}  // namespace engine
