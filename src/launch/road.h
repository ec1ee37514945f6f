#pragma once

namespace game {

// Whether the resources are brought up to date from the resource server first. Off as shipped.
extern bool IsResourcesDownload;
// Whether they are loaded before the login menu. On as shipped.
extern bool IsResourcesLoad;

}  // namespace game
