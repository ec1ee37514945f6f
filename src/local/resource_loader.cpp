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

class ResourceLoader {
 public:
  explicit ResourceLoader(Host& host) : host_(host) {
    host.OnCommand("CSysLoadResource", [this](const Json&) { LoadFrom(0); });
    host.OnForestalled("ProgressLoadFinishCallBack", [this] { Stop(); });
  }

 private:
  void Stop() { engine::Stage::Current().GetScheduler().Cancel(step_); }

  // One atlas a frame, so that the loading screen keeps moving.
  void LoadFrom(std::size_t next) {
    Stop();
    step_ = engine::Stage::Current().GetScheduler().After(0, [this, next] {
      const engine::Atlas& atlas = engine::Stage::Current().GetAssets().GetAtlas(kCommonAtlases[next]);
      for (const auto& [name, frame] : atlas) host_.GetDevice().Preload(*frame.texture);

      const std::size_t loaded = next + 1;
      host_.Notify("ProgressLoadPrecentCallBack", {static_cast<double>(loaded) / kCommonAtlases.size()});
      if (loaded < kCommonAtlases.size()) return LoadFrom(loaded);
      host_.Notify("ProgressLoadFinishCallBack");
    });
  }

  Host& host_;
  engine::TimerId step_{};
};

}  // namespace

void AddResourceLoader(Host& host) {
  host.Keep<ResourceLoader>();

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
