/*
 * Answers the native calls that concern the machine: channel, payment type, time, client version,
 * search folder, music, web pages and exit. Registration happens once, and the handlers then read
 * the host's options or pass the work to its device.
 */
#include "engine/log.h"
#include "engine/stage.h"
#include "local/host.h"
#include "local/services.h"

namespace local {
namespace {

constexpr std::string_view kClientVersion = "1.3.0";

// Looked up at each use, so the assets are those of the stage that is current then.
engine::Assets& Assets() { return engine::Stage::Current().GetAssets(); }

void PlayMusic(engine::Device& device, const std::string& track) {
  // When the track is missing the device is not touched, so music already playing goes on.
  if (const auto file = Assets().Locate("music/" + track)) {
    device.PlayMusic(*file);
  } else {
    engine::log::Warning("There is no music \"{}\"", track);
  }
}

// Any other scheme could make the desktop open a file or start a program.
void OpenPage(engine::Device& device, const std::string& address) {
  if (address.starts_with("http://") || address.starts_with("https://")) {
    device.OpenPage(address);
  } else {
    engine::log::Warning("Not a web address: {}", address);
  }
}

}  // namespace

void AddDeviceCalls(Host& host) {
  // The handlers keep this reference. It points into the host, which also stores the handlers, so
  // it must stay a reference to the host's own options and not to a local copy.
  const Options& options = host.GetOptions();
  host.OnQuery("CSysGetChannelID", [&options](const Json&) { return options.channel; });
  host.OnQuery("CSysGetPaymentSdkType", [&options](const Json&) { return options.payment; });
  host.OnQuery("CSysCurrentTime", [&options](const Json&) { return options.clock(); });
  host.OnQuery("CLoginGetClientVersion", [](const Json&) { return kClientVersion; });
  host.OnCommand("CSysSetFirstSearchPath", [&options](const Json& arguments) {
    Assets().SetFirstFolder(options.home / arguments.at(0).get<std::string>());
  });

  engine::Device& device = host.GetDevice();
  host.OnCommand("CSysPlayBackgroundMusic",
                 [&device](const Json& arguments) { PlayMusic(device, arguments.at(0)); });
  host.OnCommand("CSysStopPlayBackgroundMusic", [&device](const Json&) { device.StopMusic(); });
  host.OnCommand("CSysShowAppDownloadPage",
                 [&device](const Json& arguments) { OpenPage(device, arguments.at(0)); });
  host.OnCommand("CSysExitGame", [&device](const Json&) { device.Exit(); });
}

}  // namespace local
