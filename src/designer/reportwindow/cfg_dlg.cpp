/*
 * Edits program-wide settings in a dialog and puts them into effect on OK. InitValues fills the
 * controls from the stored settings, and SaveValues collects them again and writes the settings,
 * the driver list and the default font. The driver buttons change only the rows of the list, which
 * WriteDrivers stores as a whole. OnOkBtn reinitializes the running program only after everything
 * has been written, and otherwise keeps the dialog open.
 */
#include "designer/reportwindow/cfg_dlg.h"

#include "designer/datasourcedesign/data_source_kinds.h"
#include "designer/reportwindow/drivers_cfg_dlg.h"
#include "engine/drawobjects/default_font.h"
#include "engine/support/environment_settings.h"
#include "engine/support/language.h"
#include "engine/support/messages.h"
#include "engine/support/settings.h"
#include "engine/support/texts/drawobjects.h"
#include "engine/support/texts/settings_dialog.h"
#include "ui/controls/font_dlg.h"
#include "ui/mdi/host_shell_window.h"

#include <algorithm>

namespace tessaly {
namespace {

using namespace forms;

// The methods below find the controls by these names, so a name has to change in both places.
constexpr Control controls[] = {
    {"AnsiBox", CheckBox, {4, 3, 196, 11}, Text::AnsiSetting},
    {"DeletedBox", CheckBox, {4, 14, 196, 11}, Text::DeletedSetting},
    {"CenturyBox", CheckBox, {4, 25, 196, 11}, Text::CenturySetting},
    {"Metric", CheckBox, {4, 36, 196, 12}, Text::MetricSetting},
    {"Text1", Label, {4, 51, 191, 11}, Text::ReportPathSetting},
    {"DefRptDir", Edit, {4, 62, 191, 13}},
    {"Text2", Label, {4, 81, 191, 11}, Text::DataPathSetting},
    {"DBasePath", Edit, {4, 92, 191, 12}},
    {"Text3", Label, {4, 110, 191, 11}, Text::TempPathSetting},
    {"TempPath", Edit, {4, 121, 191, 13}},
    {"CollationText", Label, {4, 140, 88, 8}, Text::CollationSetting},
    {"CollationBox", DropDownList, {4, 151, 86, 37}},
    {"EpochText", Label, {96, 140, 56, 8}, Text::EpochSetting},
    {"EpochEdit", Edit, {96, 152, 56, 12}, Digits(4)},
    {"WarnOnExit", CheckBox, {158, 152, 104, 11}, Text::WarnOnExitSetting, Hidden},
    {"RDDGroup", GroupBox, {4, 173, 244, 67}, Text::DataDriversSetting},
    {"RDDs", ListBox, {12, 184, 176, 52}, Sorted},
    {"AddBtn", Button, {192, 184, 48, 14}, Text::Add},
    {"EditBtn", Button, {192, 201, 48, 14}, Text::Edit, OpensDialog},
    {"DeleteBtn", Button, {192, 219, 48, 13}, Text::Delete},
    {"OkBtn", Button, {208, 3, 53, 14}, Text::Ok, Default},
    {"CancelBtn", Button, {208, 22, 53, 13}, Text::Cancel},
    {"FontBtn", Button, {208, 61, 53, 14}, Text::FontGroup},
};

// These are positions in the list that the constructor fills, and must follow its order.
constexpr int clipperRow = 0;
constexpr int windowsRow = 1;
constexpr char driversSection[] = "DataDrivers";

/// Rows are read under any key, so none of the old keys may stay.
bool WriteDrivers(const QStringList& rows)
{
    const tsIniFileSpec file = Settings();
    int number = 0;
    // Both passes stop at the first failure, and no row is written unless every old key could be
    // deleted.
    return std::ranges::all_of(file.GetSection(driversSection),
                               [&](const auto& old) { return file.DeleteEntry(driversSection, old.key); }) &&
           std::ranges::all_of(rows, [&](const QString& row) {
               // Numbering starts afresh at 1, so three rows become RDD1, RDD2 and RDD3, whatever
               // keys they were read from.
               return file.WriteString(driversSection, QString("RDD%1").arg(++number), row.trimmed());
           });
}

} // namespace

constexpr FormTable TSCfgDialog{
    "TSCfgDialog", {267, 245}, Text::SettingsCaption, controls, "Configuring Tessaly"};

TSCfgDlg::TSCfgDlg(HostShellWindow& frame) : DialogWindow(TSCfgDialog, &frame), frame_(frame)
{
    // The rows have to exist before InitValues selects one of them.
    List("CollationBox").Fill({"Clipper", "Windows"});
    InitValues();

    WhenClicked("AddBtn", [this] { OnAddBtn(); });
    WhenClicked("EditBtn", [this] { OnEditBtn(); });
    WhenDoubleClicked("RDDs", [this] { OnEditBtn(); });
    WhenClicked("DeleteBtn", [this] { OnDeleteBtn(); });
    WhenClicked("FontBtn", [this] { OnFontBtn(); });
}

void TSCfgDlg::InitValues()
{
    const auto settings = EnvironmentSettings::Read();
    SetChecked("AnsiBox", settings.ansi);
    // The box shows the opposite of the stored flag; SaveValues turns it round again.
    SetChecked("DeletedBox", !settings.skipDeleted);
    SetChecked("CenturyBox", settings.century);
    // This box is hidden, yet it is filled and read back like the others, so that OK keeps the
    // stored value instead of resetting it.
    SetChecked("WarnOnExit", settings.warnOnExit);
    SetChecked("Metric", settings.metric);
    List("CollationBox").SelectRow(settings.collation == Collation::Clipper ? clipperRow : windowsRow);
    SetNumberValue("EpochEdit", settings.epoch);
    SetTextValue("DefRptDir", settings.reportPath);
    SetTextValue("DBasePath", settings.dataPath);
    SetTextValue("TempPath", settings.tempPath);

    for (const tsIniFileSpec::Entry& driver : Settings().GetSection(driversSection)) {
        // Entries without a value are left out of the list, and since OK rewrites the list as a
        // whole, they then vanish from the file too.
        if (!driver.value.isEmpty())
            List("RDDs").Add(driver.value);
    }
    SelectDriver(0);
    tsGetDefaultFont();
}

bool TSCfgDlg::SaveValues() const
{
    const EnvironmentSettings settings{
        .ansi = IsChecked("AnsiBox"),
        .skipDeleted = !IsChecked("DeletedBox"),
        .century = IsChecked("CenturyBox"),
        .warnOnExit = IsChecked("WarnOnExit"),
        .metric = IsChecked("Metric"),
        .collation =
            List("CollationBox").CurrentRow() == clipperRow ? Collation::Clipper : Collation::Windows,
        .epoch = WholeValue("EpochEdit"),
        .reportPath = TextValue("DefRptDir"),
        .dataPath = TextValue("DBasePath"),
        .tempPath = TextValue("TempPath"),
    };
    // The order matters after a failure: if the settings cannot be written, neither the drivers
    // nor the font are attempted.
    return settings.Write() && WriteDrivers(List("RDDs").Texts()) && tsSaveDefaultFont();
}

// Edit and Delete depend on a selected driver, so their state follows the result of SelectRow.
// Code that changes the selection should come through here.
void TSCfgDlg::SelectDriver(int row)
{
    Enable({"EditBtn", "DeleteBtn"}, List("RDDs").SelectRow(row));
}

void TSCfgDlg::OnAddBtn()
{
    // The list is sorted, so a new driver need not land at the end; the row that Add returns is
    // the one to select. The dialog is declared in the condition so that it still exists when its
    // row is read.
    if (TSDriversCfgDlg dialog(this); dialog.Show())
        SelectDriver(List("RDDs").Add(dialog.Row()));
}

void TSCfgDlg::OnEditBtn()
{
    ListControl drivers = List("RDDs");
    if (TSDriversCfgDlg dialog(this, drivers.CurrentText()); dialog.Show())
        drivers.SetTextAt(drivers.CurrentRow(), dialog.Row());
}

void TSCfgDlg::OnDeleteBtn()
{
    ListControl drivers = List("RDDs");
    drivers.Remove(drivers.CurrentRow());
    // Goes through SelectDriver so that the buttons are set anew, which matters once the last
    // driver has been removed.
    SelectDriver(0);
}

void TSCfgDlg::OnFontBtn()
{
    // DefaultFontSettings() is both the starting point and the target. The choice is not held in
    // this dialog, which is why SaveValues passes no font along.
    if (const auto chosen = ChooseFont(this, DefaultFontSettings()))
        DefaultFontSettings() = *chosen;
}

void TSCfgDlg::OnOkBtn()
{
    // On failure the dialog stays open with all entries intact, so the user can try again or
    // cancel.
    if (!SaveValues()) {
        ErrorMsg(this, Text::SettingsCaption,
                 tsLangString(Text::CannotWriteSettings).arg(Settings().FullPath()));
        return;
    }
    // Comes after the writing, so that whatever is set up again can go by the new settings.
    frame_.InitEnvironment();
    InitTsDataSourceList();
    EndDialog(Accepted);
}

} // namespace tessaly
