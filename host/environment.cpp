#include "environment.h"

#include <QFileInfo>
#include <QtGlobal>

#include <optional>

namespace tessaly::host {
namespace {

std::optional<QString> EnvironmentVariable(const char* name)
{
    return qEnvironmentVariableIsSet(name) ? std::optional(qEnvironmentVariable(name)) : std::nullopt;
}

} // namespace

void InitEnvironment()
{
    const tsIniFileSpec settings = Settings();
    const auto word = [&](const char* key) { return settings.GetStringUpper("Environment", key); };
    const auto isOn = [&](const char* key) { return word(key) == "ON" || word(key) == "TRUE"; };
    const auto isOff = [&](const char* key) { return word(key) == "OFF" || word(key) == "FALSE"; };

    SetCentury(isOn("SetCentury"));
    SetAnsi(!isOff("SetAnsi"));
    SetDeleted(!isOff("SetDeleted"));
    SetCollation(word("SetCollation") == "CLIPPER" ? Collation::Clipper : Collation::Windows);
    const int epoch = settings.GetInt("Environment", "SetEpoch");
    SetEpoch(epoch > 0 ? epoch : RuntimeOptions().epoch);
}

std::unique_ptr<TsReport> LoadReport(const QString& file, const QString& dataPath)
{
    auto report = std::make_unique<TsReport>(nullptr, file, dataPath, TableSwapList(),
                                             EnvironmentVariable("TESSALY_USER"),
                                             EnvironmentVariable("TESSALY_PASSWORD"));
    return report->IsValid() ? std::move(report) : nullptr;
}

QString NameOf(const TsReport& report)
{
    const QString& title = report.ReportTitle();
    return title.isEmpty() ? QFileInfo(report.cRptFile).completeBaseName() : title;
}

} // namespace tessaly::host
