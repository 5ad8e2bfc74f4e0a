/*
 * Ties the host to its surroundings: it picks the folder to work in, passes stored settings on to
 * the library, and loads reports with the login found in environment variables.
 */
#include "environment.h"

#include "platform/os/paths.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QtGlobal>

#include <optional>

namespace tessaly::host {
namespace {

// A variable that is set but empty gives an empty string, not nullopt, so an empty password
// differs from none.
std::optional<QString> EnvironmentVariable(const char* name)
{
    return qEnvironmentVariableIsSet(name) ? std::optional(qEnvironmentVariable(name)) : std::nullopt;
}

} // namespace

QString UserDirectory()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/tessaly/";
}

void ChooseWorkingDirectory()
{
    // An existing settings file is enough, even in a folder that cannot be written to.
    const bool usable = FileExists(Settings().FullPath()) || QFileInfo(WorkingDirectory()).isWritable();
    // mkpath also succeeds when the folder exists. If it fails, the working directory stays as it
    // was.
    if (!usable && QDir().mkpath(UserDirectory()))
        SetWorkingDirectory(UserDirectory());
}

void InitEnvironment()
{
    const auto settings = EnvironmentSettings::Read();
    SetCentury(settings.century);
    SetAnsi(settings.ansi);
    SetDeleted(settings.skipDeleted);
    SetCollation(settings.collation);
    SetEpoch(settings.epoch);
}

std::optional<QString> SqlUser()
{
    return EnvironmentVariable("TESSALY_USER");
}

std::optional<QString> SqlPassword()
{
    return EnvironmentVariable("TESSALY_PASSWORD");
}

std::unique_ptr<TsReport> LoadReport(const QString& file, const QString& dataPath)
{
    auto report =
        std::make_unique<TsReport>(nullptr, file, dataPath, TableSwapList(), SqlUser(), SqlPassword());
    return report->IsValid() ? std::move(report) : nullptr;
}

QString NameOf(const TsReport& report)
{
    const QString& title = report.ReportTitle();
    // Only the last extension is cut: "sales.north.rpt" gives "sales.north".
    return title.isEmpty() ? QFileInfo(report.cRptFile).completeBaseName() : title;
}

} // namespace tessaly::host
