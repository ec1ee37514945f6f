#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "core/definitions.h"

// The six diamond packs, as each payment service knows them. Packs count from 1, the smallest first.
namespace game {

inline constexpr int kPackCount = 6;

using PackTexts = std::array<std::string_view, kPackCount>;
using PackPrices = std::array<int, kPackCount>;  // yuan

struct Catalogue {
  std::string_view layout;  // the recharge screen, which prints the amounts and prices
  PackPrices prices;
  PackTexts codes;  // what the service sells
  PackTexts reward_ids;
  PackTexts names;
};

// An unknown kind gets the catalogue of no service.
const Catalogue& CatalogueOf(kPaymentType kind);
bool IsKnown(kPaymentType kind);

// The goods number under which the game server verifies an App Store product.
std::optional<int> GoodsNumberOf(std::string_view product_id, kPaymentType kind);

}  // namespace game
