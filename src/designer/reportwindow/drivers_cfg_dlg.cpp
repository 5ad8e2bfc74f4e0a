/*
 * Shows one comma-separated row as three text fields and joins them again on request. The
 * constructor splits the row and fills the fields, and `Row` puts the parts together in the same
 * order. Between the two, `EditChange` keeps OK enabled while both required parts hold more than
 * blanks.
 */
#include "designer/reportwindow/drivers_cfg_dlg.h"

#include "engine/support/texts/settings_dialog.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace tessaly {
namespace {

using namespace forms;

constexpr Control controls[] = {
    {"DescriptionText", Label, {4, 6, 232, 11}, Text::DriverRowDescription},
    {"Description", Edit, {4, 19, 232, 12}},
    {"DriverText", Label, {4, 38, 232, 11}, Text::DriverRowDriver},
    {"Driver", Edit, {4, 49, 232, 13}},
    {"ClassNameText", Label, {4, 74, 232, 11}, Text::DriverRowClass},
    {"ClassName", Edit, {4, 85, 232, 12}},
    {"OkBtn", Button, {260, 4, 54, 13}, Text::Ok, Default},
    {"CancelBtn", Button, {260, 22, 54, 14}, Text::Cancel},
};

} // namespace

constexpr FormTable TSDriversCfgDialog{
    "TSDriversCfgDialog", {317, 107}, Text::DriverRowCaption, controls, "Configuring Tessaly"};

TSDriversCfgDlg::TSDriversCfgDlg(QWidget* owner, const QString& row) : DialogWindow(TSDriversCfgDialog, owner)
{
    // A comma inside one part would turn its rest into the next.
    const auto* withoutCommas = new QRegularExpressionValidator(QRegularExpression("[^,]*"), this);
    int part = 0;
    for (const char* name : {"Description", "Driver", "ClassName"}) {
        // `value` gives an empty string past the last part, so an empty row leaves all three
        // fields blank. From "a,b, c" the class field receives " c", and `Row` trims that blank
        // away again.
        SetTextValue(name, row.split(u',').value(part++));
        Get<QLineEdit>(name).setValidator(withoutCommas);
    }
    WhenChanged({"Description", "Driver"}, [this] { EditChange(); });
    // The fields were filled before the handler was connected, so the button's first state is set
    // here.
    EditChange();
}

QString TSDriversCfgDlg::Row() const
{
    const QString row = Description().trimmed() + u',' + Driver().trimmed();
    const QString className = ClassName().trimmed();
    return className.isEmpty() ? row : row + ", " + className;
}

void TSDriversCfgDlg::EditChange()
{
    Enable("OkBtn", !Description().trimmed().isEmpty() && !Driver().trimmed().isEmpty());
}

} // namespace tessaly
