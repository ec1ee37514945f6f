#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace game {

enum class Attr { Blood, Attack, Defence, MagicAttack, MagicDefence, Speed, DoubleAttack, Fight };

inline constexpr std::array kAttrs{Attr::Blood,        Attr::Attack, Attr::Defence,      Attr::MagicAttack,
                                   Attr::MagicDefence, Attr::Speed,  Attr::DoubleAttack, Attr::Fight};

std::string_view AttrColumn(Attr attr);
// The label that the player reads.
std::string_view gAttrChnName(Attr attr);

// Something for each attribute, or for some of them.
template <class T>
class PerAttr {
 public:
  std::optional<T>& operator[](Attr attr) { return values_[static_cast<std::size_t>(attr)]; }
  const std::optional<T>& operator[](Attr attr) const { return values_[static_cast<std::size_t>(attr)]; }
  bool Empty() const { return std::ranges::none_of(values_, &std::optional<T>::has_value); }

  friend bool operator==(const PerAttr&, const PerAttr&) = default;

 private:
  std::array<std::optional<T>, kAttrs.size()> values_;
};

// As a row has them, negative ones included.
using AttrValues = PerAttr<double>;
// As they are summed and shown: a column that is negative in its row is left out.
using AttrSet = PerAttr<double>;

AttrSet SysPlusAttr(AttrSet a, const AttrSet& b);

// The change from a kept cultivation result to a rolled one, as "+12" or "-3".
PerAttr<std::string> DifferBetweenPreAttrAndCurAttr(const AttrSet& kept, const AttrSet& rolled);
// The set itself, or six zeros for a hero who was never cultivated.
AttrSet InitPreCultivateAttr(AttrSet kept);

}  // namespace game
