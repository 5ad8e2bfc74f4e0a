#pragma once

#include <QString>

namespace tessaly {

/// How texts are ordered.
enum class Collation {
    Clipper, ///< by their Windows-1252 bytes
    Windows, ///< as in a dictionary: by letter first, then by accent and case
};

/// The process-wide switches that conversions, comparisons and table reading obey. The library never reads
/// them from the settings file: the host applies them.
struct RuntimeOptions {
    QString dateFormat = QStringLiteral("MM/DD/YY");
    int epoch = 1900; ///< first of the hundred years that two-digit years fall into
    int digits = 10;  ///< places before the point of a number that has no width of its own
    int decimals = 2; ///< decimals of quotients, powers and other numbers that have none of their own
    QChar decimalSeparator = u'.';
    Collation collation = Collation::Clipper;
    bool deleted = false; ///< records that are marked as deleted are skipped
    bool ansi = true;     ///< tables that are not marked otherwise hold Windows-1252 rather than OEM text

    /// Whether the date format has a four-digit year.
    bool Century() const;

    /// The year within a hundred years from the epoch that ends in these two digits.
    int FullYear(int twoDigits) const;

    /// The point when the decimal separator is the comma, else the comma.
    QChar ThousandsSeparator() const { return decimalSeparator == u',' ? u'.' : u','; }
};

const RuntimeOptions& RuntimeSettings();
void SetRuntimeSettings(const RuntimeOptions& options);

/// Takes a format such as "DD.MM.YYYY"; its year decides whether the century is shown.
void SetDateFormat(const QString& format);

/// Widens the year of the date format to four digits or narrows it to two.
void SetCentury(bool on);

void SetEpoch(int year);
void SetDigits(int digits);
void SetDecimals(int decimals);
void SetDecimalSeparator(QChar separator);
void SetCollation(Collation collation);
void SetDeleted(bool on);
void SetAnsi(bool on);

/// Puts all settings back as they were when it was made.
class RuntimeSettingsGuard {
public:
    RuntimeSettingsGuard() = default;
    RuntimeSettingsGuard(const RuntimeSettingsGuard&) = delete;
    RuntimeSettingsGuard& operator=(const RuntimeSettingsGuard&) = delete;
    ~RuntimeSettingsGuard() { SetRuntimeSettings(saved_); }

private:
    RuntimeOptions saved_ = RuntimeSettings();
};

} // namespace tessaly
