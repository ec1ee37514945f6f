#pragma once

#include <functional>
#include <string_view>

#include "engine/string_map.h"

namespace engine {

// The click handlers that layouts name, by owner.
class OwnerTables {
 public:
  using Handler = std::function<void(int)>;

  void Bind(std::string_view owner, std::string_view name, Handler handler) {
    tables_[std::string(owner)][std::string(name)] = std::move(handler);
  }

  // Empty when there is none. A copy, so that a handler may bind its own name again.
  Handler Find(std::string_view owner, std::string_view name) const {
    const auto* table = FindIn(tables_, owner);
    const Handler* handler = table != nullptr ? FindIn(*table, name) : nullptr;
    return handler != nullptr ? *handler : nullptr;
  }

 private:
  StringMap<StringMap<Handler>> tables_;
};

}  // namespace engine
