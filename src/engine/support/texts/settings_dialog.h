#pragma once

// Texts of the global settings dialog and of the dialog for one of its driver rows.

namespace tessaly::Text {

enum SettingsDialogText {
    SettingsCaption = 4788,
    CollationSetting = 4789,
    EpochSetting = 4790,
    MetricSetting = 4791,
    DataDriversSetting = 4793,
    AnsiSetting = 4794,
    CenturySetting = 4795,
    DeletedSetting = 4796,
    ReportPathSetting = 4797,
    DataPathSetting = 4798,
    TempPathSetting = 4799,
    WarnOnExitSetting = 7250,
    CannotWriteSettings = 7251,

    DriverRowCaption = 4560,
    DriverRowDescription = 4561,
    DriverRowDriver = 4562,
    DriverRowClass = 4563,
};

} // namespace tessaly::Text
