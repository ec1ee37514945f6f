// The world map: the player chooses one of the open lands and travels there.
#include "hub/world_map.h"

#include "core/bridge.h"
#include "core/definitions.h"
#include "core/overlays.h"
#include "core/progress.h"
#include "core/widgets.h"
#include "hub/modules.h"

namespace game {
namespace {

// Map ids run from 1 to this count and are part of the node names, so the layout needs matching
// nodes for each id.
constexpr int kMapCount = 6;
// From a map's node.
constexpr Vec2 kEntryOffset{0, -250};
constexpr Vec2 kMarkerOffset{0, -60};

Screen world{"ccbbag/UIMap", "UIMapLayer"};
std::optional<int> mUIMapCurMapID;

Vec2 PlaceOf(int map_id) { return world.Node(Numbered("UIMapImgNode{}", map_id))->Position(); }

void ShowAt(std::string_view name, Vec2 position) {
  const auto node = world.Node(name);
  node->SetVisible(true);
  node->SetPosition(position);
}

// A tap on a closed map changes nothing, so an earlier choice and its highlight stay.
void LogicMapOnTouchBg(int map_id) {
  if (!SysIsMapOpen(map_id)) return;
  ShowAt("UIMapHighLightImg", PlaceOf(map_id));
  // With the map's node at (300, 400), the button lands at (300, 150).
  ShowAt("UIMapEntryBtn", PlaceOf(map_id) + kEntryOffset);
  mUIMapCurMapID = map_id;
}

void UIMapRefresh() {
  for (int map_id = 1; map_id <= kMapCount; ++map_id) {
    world.SetVisible(Numbered("UIMapStatusImg{}", map_id), !SysIsMapOpen(map_id));
  }
  const int current = SysGetCurrentSceneID();
  // Scenes outside 1 to 6 have no place here, so the marker is hidden rather than left at an
  // earlier spot.
  if (current < 1 || current > kMapCount) return world.SetVisible("UIMapNPCImg", false);
  ShowAt("UIMapNPCImg", PlaceOf(current) + kMarkerOffset);
  world.Emptied("MapTraveller")->AddChild(createRoundIcon(IconName(SysGetMySelfHeadIcon()), "mengban2.png"));
}

void UIMapHide() { world.Hide(); }

void UIMapEntryClick() {
  if (!mUIMapCurMapID) return;
  // The choice is read before the screen goes, since its removal empties mUIMapCurMapID.
  SysNetChangeScene(*mUIMapCurMapID);
  LoadingShow();
  UIMapHide();
}

}  // namespace

void InitWorldMap() {
  mUIMapCurMapID.reset();
  world.OnRemoved([] { mUIMapCurMapID.reset(); });
  world.BindNumbered("UIMapMapClick{}", kMapCount, LogicMapOnTouchBg);
  world.Bind({{"UIMapEntryClick", UIMapEntryClick}, {"UIMapCloseClick", UIMapHide}});
}

void UIMapShow() {
  if (!world.Show()) return;
  // Map 1 is chosen in advance if it is open; otherwise the entry button does nothing until an
  // open map is tapped.
  LogicMapOnTouchBg(1);
  UIMapRefresh();
}

}  // namespace game
