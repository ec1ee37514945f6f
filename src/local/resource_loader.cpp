// Resource loading, and the updater that may run before it.
#include <array>

#include "engine/log.h"
#include "engine/stage.h"
#include "local/host.h"
#include "local/services.h"

namespace local {
namespace {

// What nearly every screen draws from. Maps, figures and backdrops are large and each is seen in one place,
// so they are left to the first frame that shows them.
constexpr std::array<std::string_view, 4> kCommonAtlases{"kit/kit.plist", "ResIcon/level.plist",
                                                         "ResIcon/orther.plist", "ResIcon/resicon.plist"};

constexpr int kUpdateChecking = 1;
constexpr int kNothingToUpdate = 9;

// One atlas a frame, so that the loading screen keeps moving.
void LoadFrom(Host& host, std::size_t next) {
  engine::Stage::Current().GetScheduler().After(0, [&host, next] {
    const engine::Atlas& atlas = engine::Stage::Current().GetAssets().GetAtlas(kCommonAtlases[next]);
    for (const auto& [name, frame] : atlas) host.GetDevice().Preload(*frame.texture);

    const std::size_t loaded = next + 1;
    host.Notify("ProgressLoadPrecentCallBack", {static_cast<double>(loaded) / kCommonAtlases.size()});
    if (loaded < kCommonAtlases.size()) return LoadFrom(host, loaded);
    host.Notify("ProgressLoadFinishCallBack");
  });
}

}  // namespace

void AddResourceLoader(Host& host) {
  host.OnCommand("CSysLoadResource", [&host](const Json&) { LoadFrom(host, 0); });

  // On this machine the resources come with the program, unpacked and always current.
  host.OnCommand("CSysSetBaseURL", [](const Json& arguments) {
    engine::log::Info("Resources are local; {} is not asked", arguments.at(0).get<std::string>());
  });
  host.OnCommand("CSysStartResourceUpdate", [&host](const Json&) {
    host.Notify("DownRes_UpdateStateCallBack", {kUpdateChecking});
    host.Notify("DownRes_UpdateStateCallBack", {kNothingToUpdate});
  });
  host.OnCommand("CSysUncompressAPK",
                 [&host](const Json&) { host.Notify("DownRes_UNZipProgressCallBack", {1.0}); });
}

}  // namespace local
