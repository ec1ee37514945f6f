/*
 * Reads the options, starts a driver and feeds it commands from a script or from standard input,
 * printing one JSON line for each answer. Unlike a script started with `run`, the reading goes on
 * after a failed command; the failure shows in the exit code, as does a run of the game's error
 * handler. Exceptions that escape the loop end in the handler of main.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "local/options.h"
#include "playtest/interpreter.h"

namespace {

int Play(const playtest::Options& options, const std::filesystem::path& script) {
  std::ifstream file(script);
  std::istream& commands = script.empty() ? std::cin : file;
  playtest::Driver driver(options);
  playtest::Interpreter interpreter(driver);
  // Empty for standard input, so `run` then starts from the working directory.
  interpreter.SetFolder(script.parent_path());

  bool ok = true;
  for (std::string line; std::getline(commands, line);) {
    if (const auto answer = interpreter.Run(line)) {
      // Flushed each time, so that a program at the other end of a pipe can wait for the answer
      // before it sends more.
      std::cout << answer->line << '\n' << std::flush;
      ok = ok && answer->ok;
    }
  }
  return ok && !driver.ErrorHandlerRan() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) try {
  playtest::Options options;
  std::filesystem::path script;
  CLI::App app("Runs Kestrune without a window, on a virtual clock. See docs/playtest.md.");
  app.add_option("--home", options.home, "Folder of the realm and the profiles (default: a temporary one)")
      ->check(local::CheckHome);
  app.add_option("--profile", options.profile, "Whose settings to use")->check(local::CheckProfileName);
  app.add_option("--seed", options.seed, "Seed of all chance");
  app.add_option("--channel", options.channel, "Channel id");
  app.add_option("--payment", options.payment, "Payment-service kind")
      ->check(CLI::Range(0, local::kLastPaymentKind));
  app.add_option("--tables", options.tables, "Folder of tables that replace the shipped ones")
      ->check(CLI::ExistingDirectory);
  app.add_option("script", script, "Commands (default: standard input)")->check(CLI::ExistingFile);
  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& help) {
    // Only requests such as --help end here, with success; a wrong option is another CLI error and
    // goes on to the outer handler.
    return app.exit(help);
  }
  return Play(options, script);
} catch (const std::exception& error) {
  std::cerr << "playtest: " << error.what() << '\n';
  return EXIT_FAILURE;
}
