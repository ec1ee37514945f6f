/*
 * Keeps the six diamond packs as parallel constant arrays and picks the set that applies to a
 * payment service. Position ties them together: index 0 is pack 1 in prices, codes, reward ids and
 * names alike, so they must be reordered as one. CatalogueOf and IsKnown serve an outgoing order,
 * while GoodsNumberOf goes the other way, from a product id back to a number. The arrays are
 * constants, so a returned catalogue reference stays valid for the whole run.
 */
#include "store/packs.h"

#include <algorithm>

namespace game {
namespace {

// These must agree with the stores, the billing services and the game server's `Reward` table.
constexpr PackTexts kIapGoods_Iphone{
    "com.kestrune.iphone.TambrelCoin1",  "com.kestrune.iphone.TambrelCoin3",
    "com.kestrune.iphone.TambrelCoin10", "com.kestrune.iphone.TambrelCoin20",
    "com.kestrune.iphone.TambrelCoin50", "com.kestrune.iphone.TambrelCoin60"};
constexpr PackTexts kIapGoods_Ipad{"com.kestrune.ipad.TambrelCoin1",  "com.kestrune.ipad.TambrelCoin3",
                                   "com.kestrune.ipad.TambrelCoin10", "com.kestrune.ipad.TambrelCoin20",
                                   "com.kestrune.ipad.TambrelCoin50", "com.kestrune.ipad.TambrelCoin60"};
constexpr PackTexts kMobileMarksReward{"30000000000101", "30000000000102", "30000000000103",
                                       "30000000000104", "30000000000105", "30000000000106"};
constexpr PackTexts kPlatformReward{"100001", "100002", "100003", "100004", "100005", "100006"};
constexpr PackTexts kPlatformMMReward{"100007", "100008", "100009", "100010", "100011", "100012"};
constexpr PackTexts kPlatformWogameReward{"100013", "100014", "100015", "100016", "100017", "100018"};
constexpr PackTexts kPlatformPay21CNReward{"20000101", "20000102", "20000103",
                                           "20000104", "20000105", "20000106"};
constexpr PackTexts kPlatformMIGUReward{"001", "002", "003", "004", "005", "006"};
// Runs parallel to both kIapGoods lists: the product at index 2 has goods number 3.
constexpr std::array<int, kPackCount> kIapReward{1, 2, 3, 4, 5, 6};

constexpr PackTexts kPlatformRewardName{"少量钻石礼包", "中量钻石礼包", "大量钻石礼包",
                                        "少量钻石宝箱", "中量钻石宝箱", "大量钻石宝箱"};
constexpr PackTexts kPlatformWogameRewardName{"100钻石",  "200钻石",  "600钻石",
                                              "1200钻石", "2000钻石", "4000钻石"};
constexpr PackTexts kPlatformPay21CNRewardName{"100钻石", "200钻石",  "300钻石",
                                               "600钻石", "1000钻石", "1300钻石"};
constexpr PackTexts kPlatformMIGURewardName = kPlatformPay21CNRewardName;

constexpr PackPrices kUsualPrices{1, 2, 5, 10, 15, 30};
constexpr PackPrices kQihooPrices{6, 18, 68, 128, 328, 648};
constexpr PackPrices kMobilePrices{5, 10, 15, 20, 24, 28};
constexpr PackPrices k21CnPrices{1, 2, 3, 5, 8, 10};

constexpr Catalogue kUsual{"ccbShop/UIIap", kUsualPrices, kIapGoods_Iphone, kPlatformReward,
                           kPlatformRewardName};
constexpr Catalogue kIpad{"ccbShop/UIIap", kUsualPrices, kIapGoods_Ipad, kPlatformReward,
                          kPlatformRewardName};
// Sells under the iPhone product ids but at its own prices: pack 3 costs 68 here and 5 in kUsual.
constexpr Catalogue kQihoo{"ccbShop/UIIap360", kQihooPrices, kIapGoods_Iphone, kPlatformReward,
                           kPlatformRewardName};
constexpr Catalogue kMobile{"ccbShop/UIIapMM", kMobilePrices, kMobileMarksReward, kPlatformMMReward,
                            kPlatformRewardName};
// One list serves both as codes and as reward ids, as it does in the two catalogues below.
constexpr Catalogue kWoGame{"ccbShop/UIIapwogame", kUsualPrices, kPlatformWogameReward, kPlatformWogameReward,
                            kPlatformWogameRewardName};
constexpr Catalogue k21Cn{"ccbShop/UIIap21CN", k21CnPrices, kPlatformPay21CNReward, kPlatformPay21CNReward,
                          kPlatformPay21CNRewardName};
// Shares the screen and the prices of k21Cn. The screen prints the prices itself, so a new price
// needs a new layout and touches both services.
constexpr Catalogue kMigu{"ccbShop/UIIap21CN", k21CnPrices, kPlatformMIGUReward, kPlatformMIGUReward,
                          kPlatformMIGURewardName};

}  // namespace

const Catalogue& CatalogueOf(kPaymentType kind) {
  using enum kPaymentType;
  switch (kind) {
    case PAYMENT_SDK_IPAD:
      return kIpad;
    case PAYMENT_SDK_QIHOO360:
      return kQihoo;
    case PAYMENT_SDK_MOBILEMM:
      return kMobile;
    case PAYMENT_SDK_WOGAME:
      return kWoGame;
    case PAYMENT_SDK_PAY21CN:
      return k21Cn;
    case PAYMENT_SDK_MIGU:
      return kMigu;
    // PAYMENT_SDK_NONE ends here too, so a caller gets a usable catalogue for any value.
    default:
      return kUsual;
  }
}

// A range check, which needs NONE to stay the lowest and MIGU the highest value of the enum. NONE
// itself counts as known.
bool IsKnown(kPaymentType kind) {
  return kind >= kPaymentType::PAYMENT_SDK_NONE && kind <= kPaymentType::PAYMENT_SDK_MIGU;
}

std::optional<int> GoodsNumberOf(std::string_view product_id, kPaymentType kind) {
  const PackTexts& products = kind == kPaymentType::PAYMENT_SDK_IPAD ? kIapGoods_Ipad : kIapGoods_Iphone;
  const auto* product = std::ranges::find(products, product_id);
  // A product id of the other device family is not found either, since just one list is searched.
  if (product == products.end()) return std::nullopt;
  return kIapReward[product - products.begin()];
}

}  // namespace game
