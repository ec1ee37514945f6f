#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdlib>
#include <random>

#include "app/start_up.h"
#include "engine/stage.h"
#include "local/layer.h"
#include "local/options.h"
#include "local/paths.h"
#include "sdl/font.h"
#include "sdl/window.h"

namespace {

constexpr int kUsageError = 2;

void DeclareOptions(CLI::App& command, local::Options& options) {
  command.add_option("--home", options.home, "The folder of the realm and the profiles")
      ->type_name("DIR")
      ->check(local::CheckHome);
  command.add_option("--profile", options.profile, "Whose settings and saved login to use")
      ->type_name("NAME")
      ->check(local::CheckProfileName);
  command.add_option("--channel", options.channel, "The distribution channel")->type_name("ID");
  command.add_option("--payment", options.payment, "The payment kind")
      ->check(CLI::Range(0, local::kLastPaymentKind));
}

std::int64_t SystemMicroseconds() {
  return std::chrono::system_clock::now().time_since_epoch() / std::chrono::microseconds(1);
}

std::uint64_t SystemSeed() {
  std::random_device source;
  return std::uniform_int_distribution<std::uint64_t>()(source);
}

void Play(const local::Options& options) {
  sdl::Font font(local::FontFile());
  sdl::Window window(font, "隼符传 Kestrune");
  engine::Stage stage(local::ResourceFolders(), font);
  if (const auto icon = stage.GetAssets().Locate("icon.png")) window.SetIcon(*icon);
  std::unique_ptr<local::Layer> layer;
  window.Run(stage, [&] {
    layer = local::OpenLayer(options, window);
    game::StartUp(*layer, SystemSeed());
  });
}

int Run(int argc, char** argv) {
  local::Options options{.home = local::DefaultHome(), .seed = SystemSeed(), .clock = SystemMicroseconds};
  CLI::App command("隼符传 Kestrune, a hero-collecting role-playing game", "kestrune");
  command.option_defaults()->always_capture_default();
  DeclareOptions(command, options);
  try {
    command.parse(argc, argv);
  } catch (const CLI::Success& help) {
    return command.exit(help);
  }
  // Nothing could be saved in a profile under a file, and the game would not know it. This also holds the
  // default home, which no option checked.
  if (const std::string problem = local::CheckHome(local::ProfileFolder(options)); !problem.empty()) {
    fmt::print(stderr, "kestrune: {}\n", problem);
    return kUsageError;
  }
  Play(options);
  return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const CLI::ParseError& error) {
    fmt::print(stderr, "kestrune: {}\n", error.what());
    return kUsageError;
  } catch (const std::exception& error) {
    fmt::print(stderr, "kestrune: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
