/*
 * Draws a horizontal row of hero icons and keeps track of the marked one. A single shared state
 * holds the ids in display order, the table, the marked index and the host's callbacks, and the
 * cells are built from it. Creating a strip reads the bag and settles the current hero. A tap
 * moves the mark and then tells the host.
 */
#include "heroes/hero_strip.h"

#include <algorithm>

#include "core/table.h"
#include "core/widgets.h"
#include "heroes/modules.h"

namespace game {

std::optional<UnitId> mUIBagCurShowHeroID;

namespace {

constexpr int kCellFrameTag = 11;
constexpr Vec2 kCellFrameCorner{-3, -3};
constexpr int kRibbonZ = 1;  // over the frame, whose glow would wash it out

struct Strip {
  std::vector<UnitId> data;
  Handle<engine::TableView> tableView;
  int touchIdx = 0;
  BagHeroTableViewLayer::Callbacks callbacks;
} BagHeroTableView;

bool InFormation(const HeroEntry* hero) { return hero != nullptr && hero->gUsed != gNotUsed; }

// The lottery soon brings dozens of heroes, and the three who fight are the ones that are looked for.
std::vector<UnitId> parseData(const Units<HeroEntry>& heroes) {
  std::vector<UnitId> ids;
  ids.reserve(heroes.size());
  for (const auto& [id, hero] : heroes) ids.push_back(id);
  // The partition is stable, so both groups keep the bag's order: a, b, c, d with only c in
  // formation becomes c, a, b, d.
  std::ranges::stable_partition(ids, [&](const UnitId& id) { return InFormation(Find(heroes, id)); });
  return ids;
}

// Keeps the current hero if the bag still has it, or else takes the first one. The mark and the
// current hero are set together; an empty bag gives index 0 and no hero.
void initData() {
  const auto& heroes = BagHeroTableView.data = parseData(gBagHero);
  auto current = std::ranges::find(heroes, mUIBagCurShowHeroID.value_or(""));
  if (current == heroes.end()) current = heroes.begin();
  BagHeroTableView.touchIdx = static_cast<int>(current - heroes.begin());
  mUIBagCurShowHeroID = heroes.empty() ? std::nullopt : std::optional(*current);
}

// The table shows one cell even without heroes, so index 0 can lie past the end of the data.
std::optional<UnitId> HeroAt(int index) {
  if (index >= std::ssize(BagHeroTableView.data)) return std::nullopt;
  return BagHeroTableView.data[index];
}

void AddSelectionFrame(Node& cell) {
  const auto frame = cell.Add<Sprite>("ResIcon/cell_frame.png");
  frame->SetTag(kCellFrameTag);
  frame->SetAnchor({0, 0});
  frame->SetPosition(kCellFrameCorner);
}

void BuildCell(Node& cell, int index) {
  const UnitId id = HeroAt(index).value_or("");
  if (const auto hero = SysGetItemStaticByHeroID(id)) {
    const auto background = cell.AddChild(CreateSpriteIcon(gQuality(hero->Quality)));
    background->SetAnchor({0, 0});
    cell.AddChild(CreateSpriteIcon(IconName(hero->Lookface)))
        ->SetPosition(background->ContentSize().Centre());
  }
  if (InFormation(Find(gBagHero, id))) {
    View::Load("ccbitem/UIHeroInFormation", cell).Root()->SetZOrder(kRibbonZ);
  }
  // Taking the mark from touchIdx brings it back whenever a reload builds the cells anew.
  if (index == BagHeroTableView.touchIdx) AddSelectionFrame(cell);
}

// The old frame goes before touchIdx changes, since touchIdx alone tells which cell has it. For a
// cell that the table does not have at the moment, only the index changes, and BuildCell adds the
// frame later.
void Mark(int index) {
  const auto& table = BagHeroTableView.tableView;
  if (const auto cell = table->CellAt(BagHeroTableView.touchIdx)) {
    RemoveTagged(*cell, kCellFrameTag);
  }
  BagHeroTableView.touchIdx = index;
  if (const auto cell = table->CellAt(index)) AddSelectionFrame(*cell);
}

void Tell(const std::function<void(const UnitId&)>& host_callback, int index) {
  const auto callback = host_callback;  // the host may build another strip from inside it
  if (const auto hero = HeroAt(index); hero && callback) callback(*hero);
}

engine::TableSource HeroCells() {
  return {.cell_size = gItemIconSize,
          .count = [] { return std::max(1, static_cast<int>(BagHeroTableView.data.size())); },
          .build = BuildCell,
          .tap =
              [](Node&, int index, Vec2) {
                // The mark moves first, because the callback may replace the strip.
                Mark(index);
                Tell(BagHeroTableView.callbacks.tap, index);
              },
          .highlight = [](Node&, int index) { Tell(BagHeroTableView.callbacks.press, index); }};
}

}  // namespace

void InitHeroStrip() {
  BagHeroTableView = {};
  mUIBagCurShowHeroID.reset();
}

void BagHeroTableViewLayer::create(Node& host, Callbacks callbacks) {
  if (BagHeroTableView.tableView) return;
  // The data must be ready before the table, which counts and builds its cells from it.
  initData();
  BagHeroTableView.callbacks = std::move(callbacks);
  const auto table = AddTable(host, engine::Direction::kHorizontal, HeroCells());
  BagHeroTableView.tableView = table;
  // Clearing the handle lets the next create build a strip, and turns the refresh functions into
  // no-ops until then.
  table->OnRemoved([] { BagHeroTableView.tableView = {}; });
  table->Reload();
  // Scrolls only if the marked cell ends beyond the host. With cells 100 wide and a host of 450,
  // index 3 ends at 400 and stays put, while index 4 ends at 500 and is scrolled to.
  const float marked_end = static_cast<float>(BagHeroTableView.touchIdx + 1) * gItemIconSize.width;
  if (marked_end > host.ContentSize().width) table->ScrollToCell(BagHeroTableView.touchIdx);
}

void RedrawHeroStrip() {
  if (BagHeroTableView.tableView) BagHeroTableView.tableView->Reload();
}

void RefreshBagHeroHeroView() {
  if (!BagHeroTableView.tableView) return;
  BagHeroTableView.data = parseData(gBagHero);
  BagHeroTableView.tableView->Reload();
}

}  // namespace game
