#pragma once

#include "engine/drawobjects/units.h"

#include <QString>

namespace tessaly {

class ExpressionScope;
class RecordReader;

/// What the objects of one band need while they read their records.
struct ReadContext {
    RecordReader& file;

    /// From the resolution that the report was designed at to that of this screen.
    double horizontalScale = 1;
    double verticalScale = 1;
    /// The height of the caption strips above the band, which is left out of the scaling.
    int verticalOffset = 0;

    /// Where linked files are looked for; either may be empty.
    QString dataFolder = {};
    QString reportFolder = {};

    /// The section of the band, for objects that own a section themselves.
    ExpressionScope* section = nullptr;

    int ScaleWidth(double stored) const { return RoundToUnits(stored * horizontalScale); }
    int ScaleHeight(double stored) const { return RoundToUnits(stored * verticalScale); }
    int ScaleRow(double stored) const { return ScaleHeight(stored - verticalOffset) + verticalOffset; }
};

} // namespace tessaly
