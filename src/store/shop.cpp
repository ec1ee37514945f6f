// The shop: three tabs of eight goods. The item-information popup does the buying.
#include <map>

#include "core/bridge.h"
#include "core/features.h"
#include "core/overlays.h"
#include "core/static_tables.h"
#include "core/status.h"
#include "core/text.h"
#include "core/widgets.h"
#include "native/entry_points.h"
#include "store/modules.h"

namespace game {
namespace {

// The number is used twice: as the shop type when rows are fetched and, less one, as the position
// of the tab button.
enum class kShopType { Diamonds = 1, GoldCoin, Groceries };

constexpr int kSlots = 8;
constexpr int kOnSaleSort = 1;
constexpr int kIconZ = 99;
constexpr float kNameSize = 16;
constexpr engine::Color kNameColor{0, 252, 255};
constexpr Vec2 kNamePosition{0, 50};
constexpr engine::Size kNameView{100, 25};

Screen mUISysShopLayer{"ccbShop/UIShop", "UIAccountShopLayer"};
// The `Shop` row that each button sells, by the button's tag.
std::map<int, int> goods_by_tag;

// Runs before each fill, so slots without goods keep the text 未上架. Clearing the tags makes a click
// on such a slot do nothing.
void UIResetShopItem() {
  for (int slot = 1; slot <= kSlots; ++slot) {
    mUISysShopLayer.Emptied(Numbered("UIAccountGoods{}Node", slot));
    mUISysShopLayer.SetText(Numbered("UIAccountGoods{}CoinTTF", slot), "未上架");
  }
  goods_by_tag.clear();
}

// Expects a slot from 1 to kSlots whose node has just been emptied; otherwise the new icon and
// name would join the old ones.
void FillSlot(int slot, const ShopRow& goods, bool for_diamonds) {
  const auto holder = mUISysShopLayer.Node(Numbered("UIAccountGoods{}Node", slot));
  holder->AddChild(CreateSpriteIcon(IconName(goods.Lookface)), kIconZ);
  const auto name = engine::Make<Label>(goods.Name, kNameSize);
  name->SetColor(kNameColor);
  holder->AddChild(CreateScrollNode(name, kNamePosition, kNameView));
  mUISysShopLayer.SetText(Numbered("UIAccountGoods{}CoinTTF", slot),
                          SysGetGoldChn(goods.Number) + (for_diamonds ? "钻石" : "金币"));

  const auto gem_button = mUISysShopLayer.Node(Numbered("UIShopGem{}Btn", slot));
  const auto gold_button = mUISysShopLayer.Node(Numbered("UIShopGold{}Btn", slot));
  gem_button->SetVisible(for_diamonds);
  gold_button->SetVisible(!for_diamonds);
  // Just the visible button gets an entry, so the tag of the hidden one leads to no goods.
  goods_by_tag[(for_diamonds ? gem_button : gold_button)->Tag()] = goods.ID;
}

void RefreshUISysShop(kShopType kind) {
  UIResetShopItem();
  const auto rows = SysGetShopRowsByTypeAndSort(static_cast<int>(kind), kOnSaleSort);
  // Rows after the eighth are not shown. With three rows, slots 1 to 3 are filled and 4 to 8 stay
  // as the reset left them.
  for (int i = 0; i < kSlots && i < std::ssize(rows); ++i) {
    // Groceries count as gold goods here, because the diamond price and button go to the Diamonds
    // tab alone.
    FillSlot(i + 1, rows[i], kind == kShopType::Diamonds);
  }
}

void UIShopSetMode(kShopType kind) {
  // The names must follow the order of kShopType: GoldCoin is 2 and so selects index 1, the second
  // button.
  SelectOneOf(mUISysShopLayer, {"UIShopDiamondsBtn", "UIShopGoldCoinBtn", "UIShopGroceriesBtn"},
              static_cast<int>(kind) - 1);
}

void ShowTab(kShopType kind) {
  RefreshUISysShop(kind);
  UIShopSetMode(kind);
}

void UIShopUpdateMoney() {
  mUISysShopLayer.SetNumber("UIShopUserDiamondTTF", SysGetMySelfGems());
  mUISysShopLayer.SetNumber("UIShopUserGoldTTF", SysGetMySelfGold());
}

// Opens the item popup for the goods behind the tag and ignores a tag that has none.
void UIAccountGoodsClick(int tag) {
  if (const auto goods = goods_by_tag.find(tag); goods != goods_by_tag.end()) {
    UISysShopBuyItemShow(goods->second);
  }
}

void UISysShopHide() { mUISysShopLayer.Hide(); }

void UIAccountShopCloseClick() {
  UISysShopHide();
  MainPageShow();
}

// Receives the result of a purchase. The balances are redrawn after a failure as well.
void UIShopBuyCallBack(int status) {
  if (Succeeded(status)) {
    ToastShow("购买成功！");
    // The player may have left the shop before the answer came, so the root is used only while the
    // screen is shown.
    if (mUISysShopLayer.Shown()) mUISysShopLayer.Root()->Play("Sold");
  }
  UIShopUpdateMoney();
}

}  // namespace

void InitShop() {
  goods_by_tag.clear();
  for (int slot = 1; slot <= kSlots; ++slot) {
    // All slots share one handler, which tells them apart by the tag it receives.
    mUISysShopLayer.Bind({{Numbered("UIAccountGoods{}Click", slot), UIAccountGoodsClick}});
  }
  mUISysShopLayer.Bind({{"UIShopGoldCoinClick", [] { ShowTab(kShopType::GoldCoin); }},
                        {"UIShopDiamondsClick", [] { ShowTab(kShopType::Diamonds); }},
                        {"UIShopGroceriesClick", [] { ShowTab(kShopType::Groceries); }},
                        {"UIAccountShopCloseClick", UIAccountShopCloseClick}});
  native::Offer("UIShopBuyCallBack", UIShopBuyCallBack);
}

void UISysShopShow() {
  // Tabs and balances are filled in only once the screen reports that it opened.
  if (!mUISysShopLayer.Show()) return;
  ShowTab(kShopType::GoldCoin);
  UIShopUpdateMoney();
}

}  // namespace game
