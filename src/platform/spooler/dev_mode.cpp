/*
 * Converts printer settings and printer names between their structures and the byte blocks in
 * which they are stored. Reading tolerates short blocks by checking bounds at each access. Writing
 * starts from the stored block where there is one and changes just the known members, so that
 * foreign bytes survive. Texts in the blocks are Windows-1252 and end with a zero byte.
 */
#include "platform/spooler/dev_mode.h"

#include "platform/os/windows1252.h"

#include <QtEndian>

namespace tessaly {
namespace {

// Where the members lie in a settings block. All numbers are little-endian.
constexpr int publicSize = 156;
constexpr int nameSize = 32;
constexpr int deviceNameAt = 0;
constexpr int layoutVersionAt = 32;
constexpr int publicSizeAt = 36;
constexpr int fieldsAt = 40;
constexpr int formNameAt = 70;
// The end of the last member used here, 70 + 32 = 102 bytes. `ToBlock` needs at least this much
// room.
constexpr int usedSize = formNameAt + nameSize;
constexpr std::uint16_t layoutVersion = 0x0401;

// Reading and writing both walk this table, so a member added here is handled in both directions.
// Offset 52 is absent because no member of `DevMode` holds it; its bytes live on in `storedBlock`.
constexpr struct {
    int offset;
    std::int16_t DevMode::*member;
} shortMembers[] = {
    {44, &DevMode::dmOrientation},  {46, &DevMode::dmPaperSize}, {48, &DevMode::dmPaperLength},
    {50, &DevMode::dmPaperWidth},   {54, &DevMode::dmCopies},    {56, &DevMode::dmDefaultSource},
    {58, &DevMode::dmPrintQuality}, {60, &DevMode::dmColor},     {62, &DevMode::dmDuplex},
    {64, &DevMode::dmYResolution},
};

// A names block starts with four words: the offsets of the three texts, and flags.
constexpr int driverOffsetAt = 0;
constexpr int nameOffsetAt = 2;
constexpr int portOffsetAt = 4;
// Four words of two bytes. Texts cannot start before this.
constexpr int namesHeaderSize = 8;

template <typename Number>
std::optional<Number> NumberAt(const QByteArray& block, int offset)
{
    // Written as a sum in `qsizetype`, so that a number reaching over the end by a single byte is
    // already refused.
    if (offset + qsizetype{sizeof(Number)} > block.size())
        return std::nullopt;
    return qFromLittleEndian<Number>(block.constData() + offset);
}

// Does not check bounds: the block must already reach past the number.
template <typename Number>
void PutNumber(QByteArray& block, int offset, Number number)
{
    qToLittleEndian(number, block.data() + offset);
}

QString NameAt(const QByteArray& block, int offset)
{
    const QByteArray field = block.mid(offset, nameSize);
    // A name that fills its field has no zero byte, so the search for the end is limited to the
    // field.
    return FromWindows1252(field.left(qstrnlen(field.constData(), field.size())));
}

void PutName(QByteArray& block, int offset, const QString& name)
{
    // Bytes behind the end of a name may hold leftovers. Leaving an equal name alone keeps them,
    // and with them the exact block.
    if (NameAt(block, offset) == name)
        return;
    // At most 31 bytes of the name are stored, so that a zero byte always ends it.
    const QByteArray field = ToWindows1252(name).left(nameSize - 1).leftJustified(nameSize, '\0');
    block.replace(offset, nameSize, field);
}

/// The block without the driver's private bytes.
QByteArray PublicPart(const QByteArray& block)
{
    // A declared size that does not even reach past the start of the fields word is disbelieved,
    // and the whole block is used. One larger than the block also gives the whole block.
    const int declared = NumberAt<std::uint16_t>(block, publicSizeAt).value_or(0);
    return declared > fieldsAt ? block.left(declared) : block;
}

QByteArray EmptyBlock()
{
    QByteArray block(publicSize, '\0');
    PutNumber(block, layoutVersionAt, layoutVersion);
    PutNumber<std::uint16_t>(block, publicSizeAt, publicSize);
    return block;
}

std::optional<QString> TextByOffset(const QByteArray& block, int offsetAt)
{
    const int offset = NumberAt<std::uint16_t>(block, offsetAt).value_or(0);
    // An offset into the header, a missing offset word and a text without a closing zero byte all
    // end up as -1.
    const qsizetype end = offset < namesHeaderSize ? -1 : block.indexOf('\0', offset);
    if (end < 0)
        return std::nullopt;
    return FromWindows1252(block.mid(offset, end - offset));
}

} // namespace

void DevMode::SetPaper(int code, const PaperRow* row)
{
    dmPaperSize = static_cast<std::int16_t>(code);
    dmFields |= FieldPaperSize;
    // Without a row the old form name is cleared, as it would otherwise name a different paper
    // than the code.
    dmFormName = row ? row->FormName() : QString();
}

DevMode DevMode::FromBlock(const QByteArray& block)
{
    const QByteArray members = PublicPart(block);
    DevMode mode;
    mode.dmDeviceName = NameAt(members, deviceNameAt);
    mode.dmFields = NumberAt<std::uint32_t>(members, fieldsAt).value_or(0);
    // `value_or` falls back on the member's current value, which is still the default of a fresh
    // `DevMode`.
    for (const auto& [offset, member] : shortMembers)
        mode.*member = NumberAt<std::int16_t>(members, offset).value_or(mode.*member);
    mode.dmFormName = NameAt(members, formNameAt);
    // A block without room for all our members cannot be written back.
    if (members.size() >= usedSize)
        mode.storedBlock = block;
    return mode;
}

// Only names that differ are rewritten, while numbers are put back at the same places, so
// unchanged settings reproduce their block.
QByteArray DevMode::ToBlock() const
{
    QByteArray block = storedBlock.size() >= usedSize ? storedBlock : EmptyBlock();
    PutName(block, deviceNameAt, dmDeviceName);
    PutNumber(block, fieldsAt, dmFields);
    for (const auto& [offset, member] : shortMembers)
        PutNumber(block, offset, this->*member);
    PutName(block, formNameAt, dmFormName);
    return block;
}

// The device name, the supported fields, the bin, the resolution and the stored block stay those
// of the target, since they belong to its printer.
void CopyCriticalDmMembers(const DevMode& source, DevMode& target)
{
    target.dmOrientation = source.dmOrientation;
    target.dmPaperSize = source.dmPaperSize;
    target.dmPaperLength = source.dmPaperLength;
    target.dmPaperWidth = source.dmPaperWidth;
    target.dmCopies = source.dmCopies;
    target.dmColor = source.dmColor;
    target.dmDuplex = source.dmDuplex;
    target.dmFormName = source.dmFormName;
}

std::optional<DevNames> DevNames::FromBlock(const QByteArray& block)
{
    const auto name = TextByOffset(block, nameOffsetAt);
    const auto driver = TextByOffset(block, driverOffsetAt);
    const auto port = TextByOffset(block, portOffsetAt);
    if (!name || !driver || !port)
        return std::nullopt;
    return DevNames{*name, *driver, *port, block};
}

QByteArray DevNames::ToBlock() const
{
    // As long as a stored block is present, changes to the three texts do not reach the result.
    if (!storedBlock.isEmpty())
        return storedBlock;

    QByteArray block(namesHeaderSize, '\0');
    const auto append = [&block](int offsetAt, const QString& text) {
        // The offset is taken before the text is added, so it points at its first byte. With the
        // name "Ink" the name starts at 8 and the driver at 12, after three letters and a zero
        // byte.
        PutNumber(block, offsetAt, static_cast<std::uint16_t>(block.size()));
        block += ToWindows1252(text) + '\0';
    };
    append(nameOffsetAt, name);
    append(driverOffsetAt, driver);
    append(portOffsetAt, port);
    return block + '\0';
}

QByteArray tschrWord(std::uint16_t word)
{
    // The word 258, or 0x0102, gives the bytes 2 and 1.
    QByteArray bytes(2, '\0');
    PutNumber(bytes, 0, word);
    return bytes;
}

} // namespace tessaly
