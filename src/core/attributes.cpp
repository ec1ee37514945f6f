/*
 * Adds, compares and fills attribute sets, and maps attributes to their data columns and labels. A
 * missing value is kept apart from zero: the functions test for a value first and fall back to a
 * number just for the arithmetic.
 */
#include "core/attributes.h"

#include <fmt/format.h>

#include "core/columns.h"

namespace game {
namespace {

struct AttrNames {
  Column column;
  std::string_view label;
};

// Indexed by the enumerator's value, so the entries must stand in the order of `Attr`.
constexpr std::array<AttrNames, kAttrs.size()> kNames{{
    {kAttr.Blood, "血量"},
    {kAttr.Attack, "普攻"},
    {kAttr.Defence, "普防"},
    {kAttr.MagicAttack, "魂力"},
    {kAttr.MagicDefence, "魂抗"},
    {kAttr.Speed, "速度"},
    {kAttr.DoubleAttack, "暴击"},
    {kAttr.Fight, "战力"},
}};

}  // namespace

std::string_view AttrColumn(Attr attr) { return kNames[static_cast<std::size_t>(attr)].column; }
std::string_view gAttrChnName(Attr attr) { return kNames[static_cast<std::size_t>(attr)].label; }

AttrSet SysPlusAttr(AttrSet a, const AttrSet& b) {
  for (const Attr attr : kAttrs) {
    // Tests for presence, not for the number: a zero in `b` still makes the attribute present in
    // the sum.
    if (const auto value = b[attr]) a[attr] = a[attr].value_or(0) + *value;
  }
  return a;
}

PerAttr<std::string> DifferBetweenPreAttrAndCurAttr(const AttrSet& kept, const AttrSet& rolled) {
  PerAttr<std::string> changes;
  if (rolled.Empty()) return changes;
  const AttrSet& columns = kept.Empty() ? rolled : kept;
  for (const Attr attr : kAttrs) {
    if (!columns[attr]) continue;
    // Kept 10 and rolled 7 give "-3". An attribute missing from a non-empty roll counts as
    // unchanged and gives "+0".
    const double before = kept[attr].value_or(0);
    changes[attr] = fmt::format("{:+}", rolled[attr].value_or(before) - before);
  }
  return changes;
}

AttrSet InitPreCultivateAttr(AttrSet kept) {
  if (!kept.Empty()) return kept;
  for (const Attr attr :
       {Attr::Blood, Attr::Attack, Attr::Defence, Attr::MagicAttack, Attr::MagicDefence, Attr::Speed}) {
    kept[attr] = 0;
  }
  return kept;
}

}  // namespace game
