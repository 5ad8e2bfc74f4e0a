#pragma once

#include <QByteArrayView>
#include <QtEndian>

#include <algorithm>
#include <cstdint>

namespace tessaly {

/// Picks numbers and texts out of a header or page. The caller has made sure that they lie inside it.
class Bytes : public QByteArrayView {
public:
    Bytes(QByteArrayView bytes) : QByteArrayView(bytes) {}

    std::uint8_t U8(qsizetype at) const { return static_cast<std::uint8_t>(data()[at]); }
    std::uint16_t U16(qsizetype at) const { return qFromLittleEndian<std::uint16_t>(data() + at); }
    std::uint32_t U32(qsizetype at) const { return qFromLittleEndian<std::uint32_t>(data() + at); }
    std::uint16_t BigU16(qsizetype at) const { return qFromBigEndian<std::uint16_t>(data() + at); }
    std::uint32_t BigU32(qsizetype at) const { return qFromBigEndian<std::uint32_t>(data() + at); }

    /// A text that ends at a zero byte or at the end of its slot.
    QByteArrayView ZeroTerminated(qsizetype at, qsizetype slot) const
    {
        return {data() + at, std::find(data() + at, data() + at + slot, '\0')};
    }
};

} // namespace tessaly
