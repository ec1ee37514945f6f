#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/random.h"

namespace test {

// What a broken or malicious server might send. It is near enough to the real thing to get past the decoders:
// the members have their real names, and sound values stand among the absurd ones.
class HostileArguments {
 public:
  using Json = nlohmann::json;

  explicit HostileArguments(std::uint64_t seed) : random_(seed) {}

  // Lists of arguments, so that one at least has the types that any entry point takes.
  std::vector<Json> OfEveryShape();
  Json Number();
  std::string Text();
  // A JSON text.
  std::string Document();

 private:
  const auto& Pick(const auto& list) { return list[random_.Draw(static_cast<int>(list.size())) - 1]; }
  bool OneIn(int times) { return random_.Draw(times) == 1; }

  Json Status();
  Json Record(int depth);
  Json Records(int depth);

  game::Random random_;
};

}  // namespace test
