#pragma once

#include <utility>

#include "engine/scroll_view.h"

namespace game {

// A list that fills one of a layout's nodes.
inline engine::Handle<engine::TableView> AddTable(engine::Node& holder, engine::Direction direction,
                                                  engine::TableSource source) {
  return holder.Add<engine::TableView>(holder.ContentSize(), direction, std::move(source));
}

}  // namespace game
