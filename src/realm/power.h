#pragma once

#include <span>

#include "realm/role.h"
#include "tables/tables.h"

namespace realm {

// The whole power of the placed heroes among the units: with cultivation, souls, strengthened and inlaid
// equipment, and the bonus of the formation (0 for none).
int PowerOf(const tables::Tables& tables, std::span<const Unit> units, int formation);

}  // namespace realm
