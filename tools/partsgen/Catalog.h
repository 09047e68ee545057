#pragma once

#include "PartDesign.h"

#include <vector>

namespace partsgen {

// Every shipped category (1 and 3 to 22) with its parts, in category order.
std::vector<CategoryDesigns> ShippedCatalog();

} // namespace partsgen
