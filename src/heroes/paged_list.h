#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/bag.h"
#include "core/screen.h"
#include "engine/scroll_view.h"

namespace game {

struct ListEntry {
  UnitId id;
  int item_id = 0;
  int amount = 0;
};
// By place, which counts from 0 through all pages. Places may be left out.
using ListEntries = std::map<int, ListEntry>;

// The units of one item type, one after another.
ListEntries EntriesOfType(const Units<GoodsEntry>& units, gItemType type);
ListEntries EntriesOfType(const Units<EquipEntry>& units, gItemType type);

// Items on pages that are swiped sideways: the item grid, the two inlay lists and the soul list.
class PagedList {
 public:
  struct AmountStyle {
    float font_size = 0;
    engine::Vec2 offset;  // from the icon's bottom right corner
  };

  struct Kind {
    // The pane's node for the list. `<holder>Page`, `<holder>Swipe` and `<holder>Empty` are its captions.
    std::string_view holder;
    std::string_view page_layout;
    int slots_per_page = 0;
    bool bounce = true;
    bool icon_in_slot = false;  // or else over it, in the slots' layer
    std::optional<AmountStyle> amount;
    ListEntries (*read)() = nullptr;
    void (*tap)(const UnitId& unit) = nullptr;
  };

  explicit PagedList(const Kind& kind) : kind_(kind) {}
  PagedList(const PagedList&) = delete;
  PagedList& operator=(const PagedList&) = delete;

  // The list lasts as long as the pane.
  void Build(const View& pane);
  // Reads the entries again and stays on its page. Without a pane it does nothing.
  void Reload();

 private:
  int PageCount() const;
  const ListEntry* EntryAt(int page, int slot) const;
  void BuildPage(Node& cell, int page) const;
  void Draw(const ListEntry& entry, Sprite& slot) const;
  void Tap(const Node& cell, int page, engine::Vec2 point) const;
  void WriteCaptions() const;

  Kind kind_;
  View pane_;
  Handle<engine::TableView> table_;
  ListEntries entries_;
};

}  // namespace game
