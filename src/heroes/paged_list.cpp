/*
 * Lays entries out on pages that are swiped sideways, and turns a tap into a call with the unit's
 * id. One page is one table cell of the holder's size. Build and Reload fetch the entries through
 * the kind's read function, and the table then asks for its pages through callbacks into the list.
 * An entry's place alone decides its page and slot.
 */
#include "heroes/paged_list.h"

#include <fmt/format.h>

#include <unordered_map>

#include "core/static_tables.h"
#include "core/table.h"
#include "core/widgets.h"

namespace game {
namespace {

constexpr int kPageTag = 1;
constexpr int kBagGridLayerTag = 99;
constexpr float kAmountOutline = 2;
constexpr engine::Color kAmountOutlineColor{43, 22, 12};

template <class Entry>
ListEntries Filter(const Units<Entry>& units, gItemType type) {
  // A full bag holds many units of few items, and each row is a query.
  std::unordered_map<int, bool> wanted;
  ListEntries entries;
  for (const auto& [id, unit] : units) {
    // The row is asked for only when an item id first turns up. An id without a row is remembered
    // as not wanted.
    const auto [known, is_new] = wanted.try_emplace(unit.gItemId);
    if (is_new) {
      const auto item = SysGetItemInfo(unit.gItemId);
      known->second = item && item->Type == type;
    }
    if (known->second) {
      // The size before the insertion is the next free place, so places run 0, 1, 2 without gaps
      // and the end is the right hint.
      entries.emplace_hint(entries.end(), entries.size(), ListEntry{id, unit.gItemId, unit.gAmount});
    }
  }
  return entries;
}

// Slots count from 1.
Handle<Sprite> SlotOf(const Node& cell, int slot) {
  return cell.ChildByTag(kPageTag)->ChildByTag(kBagGridLayerTag)->ChildByTag(slot).As<Sprite>();
}

// On an icon 80 wide, an offset of {-5, -5} puts the label's bottom right corner at (75, -5) and
// limits its width to 75.
void AddAmount(Node& icon, int amount, const PagedList::AmountStyle& style) {
  const auto label = icon.Add<Label>(std::to_string(amount), style.font_size);
  label->SetOutline(kAmountOutline, kAmountOutlineColor);
  label->SetMaxWidth(icon.ContentSize().width + style.offset.x);
  label->SetAnchor({1, 0});
  label->SetPosition(Vec2{icon.ContentSize().width, 0} + style.offset);
}

}  // namespace

ListEntries EntriesOfType(const Units<GoodsEntry>& units, gItemType type) { return Filter(units, type); }
ListEntries EntriesOfType(const Units<EquipEntry>& units, gItemType type) { return Filter(units, type); }

void PagedList::Build(const View& pane) {
  pane_ = pane;
  entries_ = kind_.read();
  const auto holder = pane.Node(kind_.holder);
  // The callbacks hold `this`, so the list must outlive the table and stay at its address.
  table_ = AddTable(*holder, engine::Direction::kHorizontal,
                    {.cell_size = holder->ContentSize(),
                     .count = [this] { return PageCount(); },
                     .build = [this](Node& cell, int page) { BuildPage(cell, page); },
                     .tap = [this](Node& cell, int page, Vec2 point) { Tap(cell, page, point); }});
  table_->SetBounce(kind_.bounce);
  table_->SetPaging(true);
  table_->OnFirstCellChanged([this](int) { WriteCaptions(); });
  // The handler above runs only on a change, so the first captions are written here.
  WriteCaptions();
}

void PagedList::Reload() {
  if (!table_) return;
  entries_ = kind_.read();
  table_->Reload();
  // Comes after the table's reload, because the captions show the table's first cell.
  WriteCaptions();
}

// The last place decides: at 16 slots a page, place 15 still gives one page and place 16 gives
// two. An empty list keeps one page of bare slots.
int PagedList::PageCount() const {
  return entries_.empty() ? 1 : entries_.rbegin()->first / kind_.slots_per_page + 1;
}

// Pages count from 0 and slots from 1: page 2, slot 3 at 8 slots a page is place 18. A place
// without an entry gives null.
const ListEntry* PagedList::EntryAt(int page, int slot) const {
  const auto found = entries_.find(page * kind_.slots_per_page + slot - 1);
  return found == entries_.end() ? nullptr : &found->second;
}

void PagedList::BuildPage(Node& cell, int page) const {
  const auto root = View::Load(kind_.page_layout, cell).Root();
  root->SetTag(kPageTag);
  // A page layout may have more rows than this list uses.
  root->SetPosition({0, cell.ContentSize().height - root->ContentSize().height});
  // Stops at the first number without a node, so a layout must number its slots without gaps.
  for (int number = 1; const auto slot = SlotOf(cell, number); ++number) {
    if (number > kind_.slots_per_page) {
      slot->RemoveFromParent();
    } else if (const ListEntry* entry = EntryAt(page, number)) {
      Draw(*entry, *slot);
    }
  }
}

void PagedList::Draw(const ListEntry& entry, Sprite& slot) const {
  const ItemRow item = ItemOrBlank(entry.item_id);
  slot.SetImage(gQuality(item.Quality));
  Node& parent = kind_.icon_in_slot ? slot : *slot.Parent();
  const auto icon = parent.AddChild(CreateSpriteIcon(IconName(item.Lookface)));
  // The position is relative to the chosen parent, hence the centre within the slot but the slot's
  // own position beside it.
  icon->SetPosition(kind_.icon_in_slot ? slot.ContentSize().Centre() : slot.Position());
  if (kind_.amount && entry.amount > 1) AddAmount(*icon, entry.amount, *kind_.amount);
}

// Slots without an entry ignore the tap. The loop ends with the handler's call, after which the
// cell may have been rebuilt.
void PagedList::Tap(const Node& cell, int page, Vec2 point) const {
  for (int number = 1; const auto slot = SlotOf(cell, number); ++number) {
    const ListEntry* entry = EntryAt(page, number);
    // The id is copied, since the handler may reload the list.
    if (entry != nullptr && slot->ContainsScreenPoint(point)) return kind_.tap(UnitId(entry->id));
  }
}

void PagedList::WriteCaptions() const {
  const std::string holder(kind_.holder);
  pane_.SetText(holder + "Page", fmt::format("{}/{}", table_->FirstCell() + 1, PageCount()));
  pane_.SetVisible(holder + "Swipe", PageCount() > 1);
  pane_.SetVisible(holder + "Empty", entries_.empty());
}

}  // namespace game
