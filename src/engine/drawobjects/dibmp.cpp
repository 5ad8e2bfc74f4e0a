/*
 * Passes loading and drawing on to a tsImage, and notes beside it whether the picture was last
 * asked for by resource name. An empty name, a null block or a field without text is turned away
 * before flag or picture changes. DIBColors stands apart and works on raw header bytes.
 */
#include "engine/drawobjects/dibmp.h"

#include "engine/drawobjects/work_area_text.h"
#include "platform/runtime/value.h"

#include <QtEndian>

namespace tessaly {
namespace {

/// 0 for a member that lies beyond the bytes.
template <typename Integer>
unsigned MemberAt(QByteArrayView header, qsizetype offset)
{
    return offset + qsizetype{sizeof(Integer)} <= header.size()
               ? qFromLittleEndian<Integer>(header.data() + offset)
               : 0U;
}

} // namespace

bool DIBMP::LoadDIBFromFile(const QString& fileName)
{
    isResource_ = false;
    return image_.LoadFromFile(fileName);
}

bool DIBMP::LoadDIBFromOpenFile(QIODevice& file)
{
    isResource_ = false;
    return image_.LoadFromOpenFile(file);
}

bool DIBMP::LoadDIBFromResource(const QString& name)
{
    if (name.isEmpty())
        return false;
    isResource_ = true;
    return image_.LoadFromResource(name);
}

bool DIBMP::LoadDIBFromCodeBlock(const Block& block)
{
    if (!block)
        return false;
    isResource_ = false;
    return LoadDIBFromDynaString(block().AsText());
}

bool DIBMP::LoadDIBFromField(const Value& field, const Value& area)
{
    const std::optional<QString> text = WorkAreaText(field, area);
    if (!text)
        return false;
    isResource_ = false;
    return LoadDIBFromDynaString(*text);
}

const DIBMP& DIBMP::DrawDIB(DeviceContext& context, int top, int left, int height, int width, int sourceTop,
                            int sourceLeft, bool part) const
{
    // The order changes here from top and height first to left and width first. Width and height
    // fall back separately: for a 100 by 50 picture, width 200 and height 0 give 200 by 50.
    image_.Draw(context, left, top, width != 0 ? width : Width(), height != 0 ? height : Height(), sourceLeft,
                sourceTop, part);
    return *this;
}

unsigned DIBColors(QByteArrayView header)
{
    constexpr unsigned coreHeaderSize = 12;
    constexpr int coreBitCountOffset = 10;
    constexpr int bitCountOffset = 14;
    constexpr int usedColorsOffset = 32;

    const unsigned size = MemberAt<quint32>(header, 0);
    // Cuts off what follows the header, so that after a 12-byte core header the colour table is
    // not read as the count at offset 32.
    header.truncate(std::min<qsizetype>(size, header.size()));
    if (const unsigned used = MemberAt<quint32>(header, usedColorsOffset))
        return used;
    const unsigned bits =
        MemberAt<quint16>(header, size == coreHeaderSize ? coreBitCountOffset : bitCountOffset);
    // Pixels of up to 8 bits index a table, so 8 bits give 256 entries; 24 bits give 0.
    return bits == 1 || bits == 4 || bits == 8 ? 1U << bits : 0;
}

} // namespace tessaly
