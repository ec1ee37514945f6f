#pragma once

#include <memory>
#include <string_view>

#include "engine/device.h"
#include "local/options.h"
#include "native/layer.h"

namespace local {

// Where protected storage keeps the profile's platform user id.
inline constexpr std::string_view kPlatformUserIdKey = "SandboxPlatformUserID";

// The native game layer of this machine, on the current stage.
class Layer : public native::Layer {
 public:
  // While held, requests are dropped and nothing from the realm is delivered.
  virtual void HoldRealm(bool hold) = 0;
  // Someone calls that entry point in the layer's place: a service on its way to the same answer stops.
  virtual void Forestall(std::string_view entry_point) = 0;
};

// Throws when the tables cannot be read. A realm that cannot be opened is reported to the player.
std::unique_ptr<Layer> OpenLayer(const Options& options, engine::Device& device);

}  // namespace local
