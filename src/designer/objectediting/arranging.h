#pragma once

#include "designer/objectdialogs/align_option.h"

#include <span>
#include <vector>

namespace tessaly {

class tsRectangle;
class tsSection;

/// Packs objects in rows from the left margin on, starting at the height of the last. Those with the same
/// left edge keep their order.
void _EvenHorizontally(std::vector<tsRectangle*> objects, int printAreaWidth);

/// Sizes and then moves some of the section's objects, of which the last is the one that the others go by.
/// Lines keep their direction. The objects stay in the lists of their bands, wherever they come to lie.
void Arrange(const tsSection& section, std::span<tsRectangle* const> objects, AlignOptions options);

} // namespace tessaly
