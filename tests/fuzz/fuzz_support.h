#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <random>

// What every fuzz program shares: a quiet library, started once, and a folder for the files it reads.

namespace tessaly::fuzz {

/// Makes an application on the offscreen platform, puts in prompts that show nothing and starts the library.
void StartQuietly(int* argc, char*** argv);

/// The input as bytes, without a copy.
QByteArray Bytes(const std::uint8_t* data, std::size_t size);

/// The input with its bytes from `start` to `end` repeated right after them, as often as `wanted` says and
/// `maxSize` leaves room for: large inputs come from repeated records rather than from random bytes. Empty
/// when that run is not in the input or there is no room for one more copy.
QByteArray Repeated(const QByteArray& bytes, qsizetype start, qsizetype end, qsizetype wanted,
                    qsizetype maxSize);

/// How a program grows an input of its kind: the grown bytes, or none when it cannot.
using Growth =
    std::function<QByteArray(const QByteArray& bytes, std::minstd_rand& random, qsizetype maxSize)>;

/// The custom mutation of the programs that have one: one time in 16 the input grows as `grow` says, where it
/// can, and otherwise libFuzzer mutates it as it would.
std::size_t MutateOrGrow(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned int seed,
                         const Growth& grow);

/// Writes a file of that name into the program's own folder, and answers its path.
QString WriteScratch(const QString& name, const QByteArray& content);

/// A path in the source tree, such as "samples/data".
QString SourcePath(const QString& relative);

/// Runs the step and lets our own errors pass: bad input may be refused, but not crash.
template <class Step>
void Refusable(Step step);

} // namespace tessaly::fuzz

#include "platform/runtime/error.h"

template <class Step>
void tessaly::fuzz::Refusable(Step step)
{
    try {
        step();
    } catch (const Error&) {
    }
}
