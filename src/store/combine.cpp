// The combine screen: six tabs of formulas beside the furnace that runs the selected one.
#include <fmt/format.h>

#include "core/bridge.h"
#include "core/features.h"
#include "core/overlays.h"
#include "core/static_tables.h"
#include "core/status.h"
#include "core/table.h"
#include "core/widgets.h"
#include "native/entry_points.h"
#include "store/capture.h"
#include "store/formulas.h"
#include "store/modules.h"

namespace game {
namespace {

enum class mCombineIndex { GEM = 1, DIAMOND, ITEM, EQUIPMENT, SOUL, HERO };

// One tab: the range of formula IDs it lists, the button that is marked while it is open, and the
// click that opens it.
struct Tab {
  mCombineIndex index;
  int first_id;
  int last_id;
  std::string_view button;
  std::string_view click;
};

// The ID alone decides where a formula is listed: 250 belongs to the ITEM tab. The ranges don't
// overlap, and a tab is found by comparing its index, so the order of the entries doesn't matter.
constexpr std::array<Tab, 6> kTabs{{
    {mCombineIndex::GEM, 100, 199, "UIAlchemyRoomGemBtn", "UIAlchemyRoomGemClick"},
    {mCombineIndex::DIAMOND, 1, 99, "UIAlchemyRoomDiamondsBtn", "UIAlchemyRoomDiamondsClick"},
    {mCombineIndex::ITEM, 200, 299, "UIAlchemyRoomPropBtn", "UIAlchemyRoomPropClick"},
    {mCombineIndex::EQUIPMENT, 300, 399, "UIAlchemyRoomEquipmentBtn", "UIAlchemyRoomEquipmentClick"},
    {mCombineIndex::SOUL, 400, 499, "UIAlchemyRoomSoulBtn", "UIAlchemyRoomSoulClick"},
    {mCombineIndex::HERO, 500, 599, "UIAlchemyRoomHeroBtn", "UIAlchemyRoomHeroClick"},
}};
constexpr engine::Size kRowSize{375, 60};
constexpr engine::Color kReadyColor{83, 227, 0};
constexpr engine::Color kLackingColor{121, 119, 119};
constexpr int kHighlightTag = 99;
// Slots 1 to 3 hold the materials; the yield uses the node and name numbered after them.
constexpr int kYieldSlot = 4;
// The quality for yields that have no item row to take one from, such as gold.
constexpr int kPlainQuality = 1;

Screen mUICombineLayer{"ccblogin/UIAlchemyRoom", "UIAlchemyRoomLayer"};
Screen mUICombineMaskLayer{"ccblogin/UIMask", ""};
// What the open screen works on. `selected` is a copy of a formula and is separate from
// `touchIdx`: a freshly opened tab selects its first formula while no row is highlighted. The list
// handle is set on showing and dropped on removal.
struct State {
  Rows<SynthesisRow> formulas;
  std::optional<SynthesisRow> selected;
  std::optional<int> touchIdx;  // the highlighted row: none until one is tapped
  Handle<engine::TableView> list;
} state;

Handle<Node> EmptiedSlot(int slot) {
  return mUICombineLayer.Emptied(Numbered("UIAlchemyRoomGoodsNode{}", slot));
}

void SetSlotName(int slot, std::string_view name) {
  mUICombineLayer.SetText(Numbered("UIAlchemyRoomGoodsName{}", slot), name);
}

// The slot is emptied before the lookup, so an id of 0 or one without a row leaves neither the
// former icon nor its name behind.
void RefreshUICombineItemIcon(int slot, int item_id) {
  const auto holder = EmptiedSlot(slot);
  const auto item = item_id != 0 ? SysGetItemInfo(item_id) : std::nullopt;
  if (item) AddFramedIcon(*holder, item->Lookface, item->Quality);
  SetSlotName(slot, item ? item->Name : "");
}

void ShowMaterials(const Materials& materials) {
  // Slots count from 1 and the array from 0. An empty `Materials` has the id 0 in each place and
  // so clears all three slots.
  for (int slot = 1; slot <= kMaterialSlots; ++slot) {
    RefreshUICombineItemIcon(slot, materials[slot - 1].item_id);
  }
}

// Only one price is shown, and gold goes first: 0 gold and 50 diamonds show 50 with the gem image,
// while 0 and 0 show 0 with the gem image.
void ShowPrice(int gold, int diamonds) {
  mUICombineLayer.SetNumber("UIAlchemyRoomgoldNumTTF", gold != 0 ? gold : diamonds);
  mUICombineLayer.SetVisible("gold_image", gold != 0);
  mUICombineLayer.SetVisible("gem_image", gold == 0);
}

// Without a selection the button stays enabled, to say what is wrong.
void RefreshUICombineMenu() {
  mUICombineLayer.SetEnabled("UIAlchemyRoomCombingBtn",
                             !state.selected || LogicIsCombineEnable(*state.selected));
}

void ShowPurse() {
  mUICombineLayer.SetNumber("GoldPurse", SysGetMySelfGold());
  mUICombineLayer.SetNumber("DiamondPurse", SysGetMySelfGems());
}

void RefreshUICombineAllIcon(const SynthesisRow& formula) {
  // The selection has to be stored first, because RefreshUICombineMenu reads it to enable the
  // button.
  state.selected = formula;
  ShowMaterials(MaterialsOf(formula));
  ShowPrice(formula.Money, formula.Rmb);
  RefreshUICombineMenu();
  // The yield stays hidden until a combine has ended; RefreshUICombineAwardIcon brings it back.
  mUICombineLayer.SetVisible("UIAlchemyRoomGoodsLayer4", false);
}

struct YieldLook {
  std::string lookface;
  std::string name;
  int quality = kPlainQuality;
};

// Turns a reward row into an icon, a name and a quality. For gold, diamonds and experience Num is
// an amount, so 500 gold reads "金币+500"; for ITEMS it is an item id. Other types, and items
// without a row, have no look.
std::optional<YieldLook> LookOf(const RewardRow& yield) {
  const auto amount = [&](std::string_view lookface, std::string_view unit) {
    return YieldLook{std::string(lookface), fmt::format("{}+{}", unit, yield.Num)};
  };
  switch (yield.Type) {
    case gRewardType::PLATFORM:
      return amount(gOtherIcon.PlatformIcon, "钻石");
    case gRewardType::GOLD:
      return amount(gOtherIcon.GoldIcon, "金币");
    case gRewardType::EXP:
      return amount(gOtherIcon.ExpIcon, "经验");
    case gRewardType::ITEMS:
      if (const auto item = SysGetItemInfo(yield.Num)) {
        return YieldLook{item->Lookface, item->Name, item->Quality};
      }
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

std::optional<RewardRow> SelectedYield() { return state.selected ? YieldOf(*state.selected) : std::nullopt; }

void RefreshUICombineAwardIcon() {
  mUICombineLayer.SetVisible("UIAlchemyRoomGoodsLayer4", true);
  // Emptied before anything is looked up, so that the icon of an earlier combine goes even when
  // there is nothing new to show.
  const auto holder = EmptiedSlot(kYieldSlot);
  const auto yield = SelectedYield();
  const auto look = yield ? LookOf(*yield) : std::nullopt;
  mUICombineLayer.SetVisible("YieldRays", look.has_value());
  if (!yield) SetSlotName(kYieldSlot, "");
  if (!look) return;
  AddFramedIcon(*holder, look->lookface, look->quality);
  SetSlotName(kYieldSlot, look->name);
  mUICombineLayer.Node("YieldRays")->SetColor(gQualityColor(look->quality));
}

// Puts the screen in its state after a combine: yield shown, material slots blank, purse, button
// and rows brought up to date. The selection is kept, so the same formula can be run again. An
// empty tab uses it too, with no selection and thus no yield.
void RefreshUIEndCombine() {
  RefreshUICombineAwardIcon();
  ShowMaterials({});
  ShowPurse();
  RefreshUICombineMenu();
  // The rows are built anew because their colour and flame depend on what the bag holds.
  state.list->Reload();
}

void Highlight(Node& cell) {
  const auto frame = cell.AddChild(CreateSpriteIcon("Gaoliang_hecheng.png"));
  // The tag is how LogicCombineOnTouchCell finds this frame again to remove it.
  frame->SetAnchor({0, 0});
  frame->SetTag(kHighlightTag);
}

void SysCopyCombineItemInit(Node& cell, int index) {
  const SynthesisRow& formula = state.formulas.at(index);
  const bool ready = LogicIsCombineEnable(formula);
  const View row = View::Load("ccbitem/UIAlchemyRoomSub1", cell);
  row.SetText("UIAlchemyRoomSub1ViewTTF", formula.Explanation);
  row.Node("UIAlchemyRoomSub1ViewTTF")->SetColor(ready ? kReadyColor : kLackingColor);
  row.SetVisible("Flame", ready);
  // A rebuilt row gets its frame back here. An empty `touchIdx` equals no index, so before the
  // first tap no row is framed.
  if (index == state.touchIdx) Highlight(cell);
}

void LogicCombineOnTouchCell(Node& cell, int index, Vec2 /*point*/) {
  // The former frame goes before the new one is added, so tapping the same row twice still leaves
  // one frame. If the former row has no cell at the moment, there is nothing to strip; when it is
  // built again, the new `touchIdx` keeps it plain.
  if (const auto former = state.touchIdx ? state.list->CellAt(*state.touchIdx) : Handle<Node>()) {
    former->ChildByTag(kHighlightTag)->RemoveFromParent();
  }
  Highlight(cell);
  state.touchIdx = index;
  RefreshUICombineAllIcon(state.formulas.at(index));
}

void UICombinePageInit() {
  if (state.formulas.empty()) {
    // Cleared before the refresh, which derives both the yield and the button from the selection.
    state.selected.reset();
    ShowPrice(0, 0);
    RefreshUIEndCombine();
  } else {
    RefreshUICombineAllIcon(state.formulas.front());
  }
}

// Opens a tab. The formulas are replaced and the highlight dropped before the reload, since the
// table's count and build callbacks read both; with the old index kept, the same position in the
// new tab would be framed.
void RefreshUICombine(mCombineIndex page) {
  for (const Tab& tab : kTabs) {
    mUICombineLayer.SetSelected(tab.button, tab.index == page);
    if (tab.index == page) state.formulas = SysGetSynthesisRowsBetweenIDs(tab.first_id, tab.last_id);
  }
  state.touchIdx.reset();
  state.list->Reload();
  state.list->ScrollToStart();
  mUICombineLayer.SetVisible("NoFormulas", state.formulas.empty());
  UICombinePageInit();
}

void UIAlchemyRoomCombingClick() {
  if (state.selected) {
    SysNetSyntheticItem(state.selected->ID);
  } else {
    MessageDialogShow("背包中缺少相关合成物品", /*single_button=*/true);
  }
}

void UIAlchemyRoomGoodsClick(int slot) {
  if (!state.selected) return;
  // An empty slot has the id 0 and opens nothing. The slot must be from 1 to 3, as `at` throws
  // outside the array.
  if (const int item_id = MaterialsOf(*state.selected).at(slot - 1).item_id; item_id != 0) {
    UISysCommonItemShow(item_id);
  }
}

void UIAlchemyRoomGoodsClick4() {
  const auto yield = SelectedYield();
  // Only an ITEMS yield has an item id in Num that can be shown; for the other types a tap does
  // nothing.
  if (yield && yield->Type == gRewardType::ITEMS) UISysBossAwardShow(yield->Num);
}

void RunCombineAction() {
  // The mask stays up for the length of the animation. OnCombineActionOver takes it down and is
  // reached by the name passed to Play, which has to match the one offered in InitCombine.
  mUICombineMaskLayer.Show();
  mUICombineLayer.Play("EFFACT", "OnCombineActionOver");
}

void OnCombineActionOver() {
  // Hidden before the check below, so the mask also goes when the combine screen was closed during
  // the animation.
  mUICombineMaskLayer.Hide();
  if (!mUICombineLayer.Shown()) return;
  RefreshUIEndCombine();
  mUICombineLayer.Root()->Play("Reveal");
}

// The steps of a capture are formulas too, so this answers both screens.
void UICombineCallBack(int status) {
  if (status == SUCCESS_CODE) {
    SysUIBossRefresh();
    if (mUICombineLayer.Shown()) RunCombineAction();
  } else {
    ToastShow(GetErrTips(status));
  }
  // Runs on success and on failure alike, because SendSavedFormula puts up the loading overlay
  // before its request.
  NetLoadingHide();
}

void SysCopyCombineHide() { mUICombineLayer.Hide(); }

}  // namespace

void InitCombine() {
  state = {};
  // Drops the list handle and the selection together with the screen they belong to.
  mUICombineLayer.OnRemoved([] { state = {}; });
  for (const Tab& tab : kTabs) {
    mUICombineLayer.Bind({{std::string(tab.click), [tab] { RefreshUICombine(tab.index); }}});
  }
  mUICombineLayer.BindNumbered("UIAlchemyRoomGoodsClick{}", kMaterialSlots, UIAlchemyRoomGoodsClick);
  mUICombineLayer.Bind({{"UIAlchemyRoomGoodsClick4", UIAlchemyRoomGoodsClick4},
                        {"UIAlchemyRoomCombingClick", UIAlchemyRoomCombingClick},
                        {"UIAlchemyRoomCloseClick", SysCopyCombineHide}});
  native::Offer("UICombineCallBack", UICombineCallBack);
  native::Offer("OnCombineActionOver", OnCombineActionOver);
}

void SysCopyCombineShow() {
  if (!mUICombineLayer.Show()) return;
  // The table has to exist before RefreshUICombine, which reloads and scrolls it.
  state.list = AddTable(*mUICombineLayer.Node("UIAlchemyRoomViewLayer"), engine::Direction::kVertical,
                        {.cell_size = kRowSize,
                         .count = [] { return static_cast<int>(state.formulas.size()); },
                         .build = SysCopyCombineItemInit,
                         .tap = LogicCombineOnTouchCell});
  ShowPurse();
  RefreshUICombine(mCombineIndex::DIAMOND);
}

}  // namespace game
