#pragma once

#include <QString>

namespace tessaly {

/// Paper codes that the code itself refers to. Files and hosts may use any other.
enum PaperCode : int {
    PaperLetter = 1,
    PaperLegal = 5,
    PaperA4 = 9,
    PaperLastFixed = 41, ///< Up to here the size comes from our own table, whatever the printer says.
    PaperUserDefined = 256,
    PaperFirstOfPrinter = 257, ///< Papers without a common code are numbered from here by each printer.
};

enum BinCode : int {
    BinUpper = 1,
    BinLower = 2,
    BinMiddle = 3,
    BinManual = 4,
    BinEnvelope = 5,
    BinEnvelopeManual = 6,
    BinAuto = 7,
    BinTractor = 8,
    BinLargeCapacity = 11,
    BinCassette = 14,
    BinFirstOfPrinter = 257,
};

/// Printer settings measure paper in tenths of a millimetre.
inline constexpr double tenthsPerInch = 254;

/// A paper size in tenths of a millimetre.
struct Dimension {
    int Width = 0;
    int Height = 0;

    bool operator==(const Dimension&) const = default;
};

inline constexpr Dimension letterDimension{2159, 2794};

/// A paper that a printer offers.
struct PaperRow {
    QString name;
    int number = 0;
    int width = 0; ///< Upright, in tenths of a millimetre, like the length.
    int length = 0;

    /// As much of the name as `DevMode::dmFormName` holds.
    QString FormName() const { return name.trimmed().left(31); }
};

/// The width or the length of an upright paper, in inches or in whole millimetres. Unknown codes are Letter.
double GetPaperSize(int code, bool width, bool millimetres = false);

} // namespace tessaly
