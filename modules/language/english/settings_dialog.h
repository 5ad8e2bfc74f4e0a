/*
 * Supplies the English wording of the settings dialog and of the fields for one data driver, as a
 * table fixed at compile time that pairs text ids with UTF-8 strings.
 */
#pragma once

#include "engine/support/texts/settings_dialog.h"
#include "wording.h"

namespace tessaly::english {

// An ampersand marks the letter after it as the access key, so letters should differ among the
// texts shown together: "&century" uses C, and "&Class" uses it again among the driver's fields.
// `%1` is filled in later and must survive rewording.
inline constexpr Wording settings_dialog[] = {
    {Text::SettingsCaption, "Tessaly Settings"},
    {Text::CollationSetting, "&Order of texts:"},
    {Text::EpochSetting, "&Epoch:"},
    {Text::MetricSetting, "&Measure in centimetres"},
    {Text::DataDriversSetting, "Additional data drivers"},
    {Text::AnsiSetting, "Tables hold &ANSI text, not OEM"},
    {Text::CenturySetting, "Show the &century in dates"},
    {Text::DeletedSetting, "&Include records that are marked as deleted"},
    {Text::ReportPathSetting, "Folder for &reports:"},
    {Text::DataPathSetting, "Folder for ta&bles:"},
    {Text::TempPathSetting, "Folder for &temporary files:"},
    {Text::WarnOnExitSetting, "Ask before exiting"},
    {Text::CannotWriteSettings,
     "The settings could not be saved in %1.\rCheck that you may write to that file and its folder."},

    {Text::DriverRowCaption, "Data Driver"},
    {Text::DriverRowDescription, "&Description, as the list of drivers shows it:"},
    {Text::DriverRowDriver, "&Name of the driver:"},
    {Text::DriverRowClass, "&Class of its tables, unless that is the standard one:"},
};

} // namespace tessaly::english
