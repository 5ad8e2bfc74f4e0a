#pragma once

#include "engine/graphs/chart_contract.h"

#include <optional>
#include <span>

// What each class of objects consists of.

namespace tessaly::chart {

using Id = ChartPropertyId;

struct PropertySpec {
    Id id;
    ChartValue initial; ///< Its type is the property's.
    /// For a colour that, until it is set, is this shade of its column's first fill colour.
    std::optional<double> shade = {};
};

/// An object that comes and goes with its parent, such as an axis or a font.
struct PartSpec {
    Id id;
    ChartClass kind;
};

constexpr ChartClass ClassOf(Id id)
{
    return ChartClass{static_cast<std::uint32_t>(id) >> 16};
}

/// The properties that a stream keeps, of all classes.
std::span<const PropertySpec> Settings();
std::span<const PartSpec> Parts();

/// A setting, or a property that lasts only while the object does; null when the class has no such one.
const PropertySpec* FindProperty(ChartClass kind, Id id);

} // namespace tessaly::chart
