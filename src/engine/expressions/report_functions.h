#pragma once

#include "platform/runtime/date.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace tessaly {

/// Registers the functions that reports have beyond the standard ones: `AddressBlk`, `MinutesBetween` and so
/// on.
void RegisterReportFunctions();

/// The text with the first letter of each word in upper case and the others in lower case. Blanks and line
/// breaks part the words.
QString Properize(const QString& text);

/// The date that a text of the form "YYYY-MM-DD…" begins with; the empty date when there is none.
Date SQLTimeStamp2Date(const QString& timeStamp);

/// Whether SQL timestamp columns read as dates, which they do at first, rather than as texts. Answers the
/// switch as it was before the call.
bool tsDateTimeAsDate(std::optional<bool> asDate = {});

/// The null pointer and a 32-bit value as an integer, for hosts that ask for them by these names.
void* NullHandle();
std::int64_t WinUInt(std::uint32_t value);

} // namespace tessaly
