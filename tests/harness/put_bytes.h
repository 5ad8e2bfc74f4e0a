/*
 * Writes numbers in either byte order, or text, over existing bytes; the array keeps its size
 * while the range lies within it.
 */
#pragma once

#include <QByteArray>

#include <cstdint>

// Overwrites parts of a binary file's content.

namespace tessaly::test {

// 0x1234 in two bytes at 4 puts 0x34 at 4 and 0x12 at 5.
inline void PutLittle(QByteArray& bytes, qsizetype at, int size, std::uint64_t number)
{
    for (int index = 0; index < size; ++index)
        bytes[at + index] = static_cast<char>(number >> 8 * index);
}

inline void PutBig(QByteArray& bytes, qsizetype at, int size, std::uint64_t number)
{
    for (int index = 0; index < size; ++index)
        bytes[at + size - 1 - index] = static_cast<char>(number >> 8 * index);
}

inline void PutText(QByteArray& bytes, qsizetype at, const QByteArray& text)
{
    bytes.replace(at, text.size(), text);
}

} // namespace tessaly::test
