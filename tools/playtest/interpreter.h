#pragma once

#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "playtest/driver.h"
#include "playtest/monkey.h"

namespace playtest {

// Carries out the commands of docs/playtest.md.
class Interpreter {
 public:
  struct Answer {
    bool ok = true;
    std::string line;  // JSON
  };

  explicit Interpreter(Driver& driver) : driver_(driver), monkey_(driver) {}

  // A blank line and a comment get no answer.
  std::optional<Answer> Run(std::string_view line);
  // The folder from which `run` finds its scripts.
  void SetFolder(std::filesystem::path folder) { folder_ = std::move(folder); }

 private:
  class Words;

  void Execute(std::string_view line, nlohmann::json& answer);
  bool Play(std::string_view command, Words& words);
  bool Inspect(std::string_view command, Words& words, nlohmann::json& answer);
  bool Inject(std::string_view command, Words& words);
  void RunScript(const std::filesystem::path& file);

  Driver& driver_;
  Monkey monkey_;
  std::filesystem::path folder_;
  int depth_ = 0;
};

}  // namespace playtest
