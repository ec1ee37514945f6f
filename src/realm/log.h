#pragma once

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <memory>

namespace realm {

// On standard error, like the client's log. The default logger writes to standard output, which is not ours.
inline spdlog::logger& Log() {
  static spdlog::logger logger = [] {
    spdlog::logger made("realm", std::make_shared<spdlog::sinks::stderr_sink_mt>());
    made.set_pattern("%T.%e %l: %n: %v");
    return made;
  }();
  return logger;
}

}  // namespace realm
