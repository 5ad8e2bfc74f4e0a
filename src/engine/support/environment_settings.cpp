/*
 * Moves switches, unit, collation, epoch and paths between an EnvironmentSettings value and one
 * section of the settings file. Two tables pair a key with a pointer to the member it fills, and
 * both directions walk the same tables, so an entry added there is read and written alike. Reading
 * starts from a default-constructed value and replaces only what it recognises, while writing puts
 * out the defaults as well.
 */
#include "engine/support/environment_settings.h"

#include "engine/support/settings.h"

#include <utility>

namespace tessaly {
namespace {

constexpr char section[] = "Environment";
constexpr char unitKey[] = "UnitOfMeasure";
constexpr char collationKey[] = "SetCollation";
constexpr char epochKey[] = "SetEpoch";

constexpr std::pair<const char*, bool EnvironmentSettings::*> switchKeys[] = {
    {"SetAnsi", &EnvironmentSettings::ansi},
    {"WarnOnExit", &EnvironmentSettings::warnOnExit},
    {"SetDeleted", &EnvironmentSettings::skipDeleted},
    {"SetCentury", &EnvironmentSettings::century},
};

constexpr std::pair<const char*, QString EnvironmentSettings::*> pathKeys[] = {
    {"RptPath", &EnvironmentSettings::reportPath},
    {"DataPath", &EnvironmentSettings::dataPath},
    {"TempPath", &EnvironmentSettings::tempPath},
};

} // namespace

EnvironmentSettings EnvironmentSettings::Read()
{
    const tsIniFileSpec file = Settings();
    const auto word = [&](const char* key) { return file.GetStringUpper(section, key).trimmed(); };

    EnvironmentSettings settings;
    for (const auto& [key, member] : switchKeys) {
        // Any other word matches neither branch and leaves the default: "YES" keeps SetAnsi true
        // but SetCentury false.
        if (const QString value = word(key); value == "ON" || value == "TRUE")
            settings.*member = true;
        else if (value == "OFF" || value == "FALSE")
            settings.*member = false;
    }
    // Two spellings are read, but Write puts out only "CM".
    settings.metric = word(unitKey) == "CM" || word(unitKey) == "METRIC";
    if (word(collationKey) == "CLIPPER")
        settings.collation = Collation::Clipper;
    // Zero and negative numbers keep the default of 1900.
    if (const int epoch = file.GetInt(section, epochKey); epoch > 0)
        settings.epoch = epoch;
    for (const auto& [key, member] : pathKeys)
        settings.*member = file.GetString(section, key).trimmed();
    return settings;
}

bool EnvironmentSettings::Write() const
{
    const tsIniFileSpec file = Settings();
    bool written = true;
    const auto write = [&](const char* key, const QString& value) {
        // After the first failure the && skips the remaining keys; those written before it are not
        // taken back.
        written = written && file.WriteString(section, key, value);
    };

    for (const auto& [key, member] : switchKeys)
        write(key, this->*member ? "ON" : "OFF");
    write(unitKey, metric ? "CM" : "INCHES");
    write(collationKey, collation == Collation::Clipper ? "CLIPPER" : "WINDOWS");
    write(epochKey, QString::number(epoch));
    for (const auto& [key, member] : pathKeys)
        write(key, (this->*member).trimmed());
    return written;
}

} // namespace tessaly
