#pragma once

#include "designer/objectdialogs/align_option.h"

#include <span>

namespace tessaly {

class tsRectangle;
class tsSection;

/// Sizes and then moves some of the section's objects, of which the last is the one that the others go by.
/// Lines keep their direction. The objects stay in the lists of their bands, wherever they come to lie.
void Arrange(const tsSection& section, std::span<tsRectangle* const> objects, AlignOptions options);

} // namespace tessaly
