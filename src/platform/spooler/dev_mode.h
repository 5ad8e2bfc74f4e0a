#pragma once

#include "platform/spooler/paper.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

namespace tessaly {

/// The bits of `DevMode::dmFields`, which say what members the printer honours.
enum DevModeField : std::uint32_t {
    FieldOrientation = 0x1,
    FieldPaperSize = 0x2,
    FieldPaperLength = 0x4,
    FieldPaperWidth = 0x8,
    FieldCopies = 0x100,
    FieldDefaultSource = 0x200,
    FieldPrintQuality = 0x400,
    FieldColor = 0x800,
    FieldDuplex = 0x1000,
    FieldYResolution = 0x2000,
    FieldFormName = 0x10000,
};

enum OrientationCode : std::int16_t { OrientationPortrait = 1, OrientationLandscape = 2 };
enum ColorCode : std::int16_t { ColorMonochrome = 1, ColorFull = 2 };
enum DuplexCode : std::int16_t { DuplexOff = 1, DuplexLongEdge = 2, DuplexShortEdge = 3 };

/// How a printer is set up. Report files store it as a block of bytes.
struct DevMode {
    QString dmDeviceName;
    std::uint32_t dmFields = 0;
    std::int16_t dmOrientation = OrientationPortrait;
    std::int16_t dmPaperSize = PaperLetter;
    std::int16_t dmPaperLength = letterDimension.Height;
    std::int16_t dmPaperWidth = letterDimension.Width;
    std::int16_t dmCopies = 1;
    std::int16_t dmDefaultSource = BinAuto;
    std::int16_t dmPrintQuality = 0;
    std::int16_t dmColor = ColorFull;
    std::int16_t dmDuplex = DuplexOff;
    std::int16_t dmYResolution = 0;
    QString dmFormName;

    /// The block that these settings were read from, if any. It holds what we have no use for but must not
    /// lose: the other members and the private bytes of the driver that made it.
    QByteArray storedBlock;

    bool Has(DevModeField field) const { return (dmFields & field) != 0; }

    /// Chooses a paper. `row` is what the printer says of it, or null when it does not list it.
    void SetPaper(int code, const PaperRow* row);

    /// Members that a short block does not reach keep their defaults.
    static DevMode FromBlock(const QByteArray& block);
    /// Settings that were read and not changed give the same bytes again.
    QByteArray ToBlock() const;
};

/// Carries over what survives a change of printer: orientation, paper, copies, colour and duplex.
void CopyCriticalDmMembers(const DevMode& source, DevMode& target);

/// Which printer is meant. Driver and port are only texts: nothing is ever loaded or opened by them.
struct DevNames {
    QString name;
    QString driver;
    QString port;
    QByteArray storedBlock; ///< The block that the names were read from, if any; it is written back as it is.

    /// Nothing when an offset or a text leads out of the block.
    static std::optional<DevNames> FromBlock(const QByteArray& block);
    QByteArray ToBlock() const;
};

/// The low and then the high byte of a word, as hosts need them to put such blocks together.
QByteArray tschrWord(std::uint16_t word);

} // namespace tessaly
