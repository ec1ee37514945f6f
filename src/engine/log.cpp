/*
 * Writes log lines to standard error through one spdlog logger shared by the functions below.
 */
#include "engine/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <array>

namespace engine::log {
namespace {

spdlog::logger& Logger() {
  // Built on first use, so logging also works during static initialisation.
  static spdlog::logger logger = [] {
    spdlog::logger made("kestrune", std::make_shared<spdlog::sinks::stderr_sink_mt>());
    made.set_pattern("%T.%e %l: %v");
    return made;
  }();
  return logger;
}

spdlog::level::level_enum Translate(Level level) {
  // The order must match the enumerators of Level, which serve as indexes.
  constexpr std::array kLevels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                               spdlog::level::err};
  return kLevels.at(static_cast<std::size_t>(level));
}

}  // namespace

void SetLevel(Level level) { Logger().set_level(Translate(level)); }

bool Enabled(Level level) { return Logger().should_log(Translate(level)); }

// The line is passed as an argument, so braces in it are not taken as placeholders.
void Write(Level level, std::string_view line) { Logger().log(Translate(level), "{}", line); }

}  // namespace engine::log
