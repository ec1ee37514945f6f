#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace realm {

// A call of one of the client's entry points, with its arguments as a JSON array.
struct Message {
  std::string name;
  nlohmann::json arguments;
};

// The one message that is for the native layer itself. Its only argument is an object that maps the names of
// native queries without arguments ("CSysGetMySelfLevel", "CSysGetGoods") to their answers from now on. An
// answer that is a JSON text is given as a string.
inline constexpr std::string_view kStateMessage = "State";

// Also for the native layer: what the player did could not be stored. Its argument says why, for the player.
inline constexpr std::string_view kUnsavedMessage = "Unsaved";

}  // namespace realm
