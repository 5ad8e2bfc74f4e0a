/*
 * Holds the one set of options that the process shares. `RuntimeSettings` hands out a reference,
 * so its holder sees later changes. Epoch, digits and decimals are clamped by their own setters,
 * but `SetRuntimeSettings` takes its values as they are.
 */
#include "platform/runtime/runtime_settings.h"

#include "platform/runtime/number.h"

#include <algorithm>

namespace tessaly {

namespace {

RuntimeOptions& Current()
{
    // Made at the first call, so it is ready even for code that runs before `main`.
    static RuntimeOptions options;
    return options;
}

} // namespace

bool RuntimeOptions::Century() const
{
    return dateFormat.contains(u"YYYY");
}

int RuntimeOptions::FullYear(int twoDigits) const
{
    const int year = epoch - epoch % 100 + twoDigits;
    // With epoch 1950, 49 gives 1949 and moves on to 2049, while 50 stays 1950.
    return year < epoch ? year + 100 : year;
}

const RuntimeOptions& RuntimeSettings()
{
    return Current();
}

void SetRuntimeSettings(const RuntimeOptions& options)
{
    Current() = options;
}

void SetDateFormat(const QString& format)
{
    // The letters of a format are looked up as capitals.
    Current().dateFormat = format.toUpper();
}

void SetCentury(bool on)
{
    const QString twoDigits = QStringLiteral("YY");
    const QString fourDigits = QStringLiteral("YYYY");
    // Narrowed first, since replacing both YY pairs of a YYYY would make eight letters of it.
    Current().dateFormat.replace(fourDigits, twoDigits);
    if (on)
        Current().dateFormat.replace(twoDigits, fourDigits);
}

void SetEpoch(int year)
{
    Current().epoch = std::clamp(year, 1, 9999);
}

void SetDigits(int digits)
{
    Current().digits = std::clamp(digits, 1, Number::maxWidth);
}

void SetDecimals(int decimals)
{
    Current().decimals = std::clamp(decimals, 0, Number::maxDecimals);
}

void SetDecimalSeparator(QChar separator)
{
    Current().decimalSeparator = separator;
}

void SetCollation(Collation collation)
{
    Current().collation = collation;
}

void SetDeleted(bool on)
{
    Current().deleted = on;
}

void SetAnsi(bool on)
{
    Current().ansi = on;
}

} // namespace tessaly
