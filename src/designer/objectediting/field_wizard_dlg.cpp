/*
 * Lists what a section offers in a tool window and starts drags of its rows. Refresh stores the
 * section, IniDataSetList fills the drop-down list, and FillRows derives the rows from the entry
 * selected there. Later choices in that list run FillRows again, and a new current row runs
 * EnableBrowse. The guarded oSection can become empty in between, so FillRows, OnBrowseBtn and
 * MouseDrag test it, while IniDataSetList counts on Refresh having just set it.
 */
#include "designer/objectediting/field_wizard_dlg.h"

#include "designer/objectediting/field_drag.h"
#include "engine/model/report_document.h"
#include "engine/model/section.h"
#include "engine/support/errors.h"
#include "engine/support/texts/object_editing.h"
#include "ui/controls/field_lists.h"
#include "ui/expressionbuilder/fld_browse_dlg.h"
#include "ui/forms/nested_loop.h"

#include <QDrag>
#include <QListWidget>

namespace tessaly {

namespace {

using namespace forms;

/// A list that leaves it to its owner to start a drag of the selected row.
class tsDOFWListBox : public QListWidget {
public:
    explicit tsDOFWListBox(QWidget* parent) : QListWidget(parent) { setDragDropMode(DragOnly); }

    std::function<void()> MouseDrag;

private:
    // Replaces the list's built-in drag of item data. Without a MouseDrag callback nothing is
    // dragged.
    void startDrag(Qt::DropActions) override
    {
        if (MouseDrag)
            Contained(MouseDrag);
    }
};

constexpr Control controls[] = {
    {"TableText", Label, {4, 3, 150, 10}, Text::FieldWizardTable},
    {"TableListBox", DropDownList, {4, 14, 148, 89}, GrowsWide},
    {"TheListBox1", Custom<tsDOFWListBox>, {4, 31, 148, 112}, GrowsWide | GrowsTall},
    {"BrowseBtn", Button, {4, 147, 84, 14}, Text::Browse, MovesDown | OpensDialog},
    {"CloseBtn", Button, {96, 147, 56, 14}, Text::Close, MovesRight | MovesDown},
};

/// The first entries of the drop-down list. The section's tables follow.
enum Choice { Everything, Functions, Variables, FirstTable };

// These texts are both the rows that the user sees and the expressions that MouseDrag passes on,
// so they must stay valid expressions.
constexpr const char* systemFunctions[] = {"PgNo()", "Time()", "Today()"};

QString Heading(TextId text)
{
    return u'<' + tsLangString(text) + u'>';
}

bool IsHeading(const QString& row)
{
    // The first character alone marks a heading, so a row that starts with it cannot be dragged.
    return row.startsWith(u'<');
}

/// Tables are found by name, as they may have been replaced since they were listed.
FieldList FieldsOf(tsSection& section, const QString& tableName)
{
    FieldList fields;
    for (ExpressionTable* table : section.Tables()) {
        // Blanks at the ends and case do not count, so "Orders " finds "ORDERS". The first match
        // wins, and an unknown name gives an empty list.
        if (table->cAbsName.trimmed().compare(tableName.trimmed(), Qt::CaseInsensitive) == 0) {
            table->AddFields2List(fields);
            break;
        }
    }
    return fields;
}

} // namespace

constexpr FormTable tsDOFieldWizardDialog{
    "tsDOFieldWizardDlg", {156, 165}, Text::FieldWizardCaption, controls, "Field Wizard"};

tsDOFieldWizardDlg::tsDOFieldWizardDlg(QWidget* owner, tsSection& section)
    : DialogWindow(tsDOFieldWizardDialog, owner)
{
    setWindowFlag(Qt::Tool);
    WhenChanged("TableListBox", [this] { FillRows(); });
    WhenChanged("TheListBox1", [this] { EnableBrowse(); });
    Get<tsDOFWListBox>("TheListBox1").MouseDrag = [this] { MouseDrag(); };
    WhenClicked("BrowseBtn", [this] { OnBrowseBtn(); });
    WhenClicked("CloseBtn", [this] { EndDialog(Rejected); });
    Refresh(section);
    Center();
}

void tsDOFieldWizardDlg::Refresh(tsSection& section)
{
    oSection = &section;
    // This must come before FillRows, which reads the entry that it selects.
    IniDataSetList();
    FillRows();
}

void tsDOFieldWizardDlg::IniDataSetList()
{
    // The order must follow Choice, because FillRows compares row numbers with it: these three are
    // rows 0 to 2, and the first table is row 3.
    QStringList choices{tsLangString(Text::AllTables), tsLangString(Text::SystemFunctions),
                        tsLangString(Text::ReportVariables)};
    for (const ExpressionTable* table : oSection->Tables())
        choices << table->cAbsName;

    ListControl list = List("TableListBox");
    list.Fill(choices);
    list.SelectRow(Everything);
}

void tsDOFieldWizardDlg::FillRows()
{
    ListControl rows = List("TheListBox1");
    const int choice = List("TableListBox").CurrentRow();
    // True for the group itself and for Everything. For a table, say row 4, it is false for both
    // groups, so only fields are listed.
    const auto lists = [choice](Choice group) { return choice == Everything || choice == group; };

    FieldList fields;
    if (oSection && choice == Everything)
        fields = oSection->Fields();
    else if (oSection && choice >= FirstTable)
        fields = FieldsOf(*oSection, TextValue("TableListBox"));
    __SetFields(fields, rows);

    // The functions do not depend on the section, so they are listed even when it is gone.
    if (lists(Functions)) {
        rows.Add(Heading(Text::SystemFunctions));
        for (const char* function : systemFunctions)
            rows.Add(function);
        rows.SelectRow(0);
    }
    if (oSection && lists(Variables)) {
        const std::vector<ExpressionVariable*> variables = oSection->Variables();
        rows.Add(Heading(Text::ReportVariables));
        for (const ExpressionVariable* variable : variables)
            rows.Add(variable->cName);
        rows.SelectRow(variables.empty() ? -1 : 0);
    }
    // The rows are new, so the button has to be set again for the row that is now current.
    EnableBrowse();
}

void tsDOFieldWizardDlg::EnableBrowse()
{
    const ListControl rows = List("TheListBox1");
    Enable("BrowseBtn", FieldAt(rows, rows.CurrentRow()) != nullptr);
}

void tsDOFieldWizardDlg::OnBrowseBtn()
{
    const ListControl rows = List("TheListBox1");
    // The section may have gone since the button was enabled, so it is tested again together with
    // the field.
    if (const auto field = FieldAt(rows, rows.CurrentRow()); field && oSection)
        BrowseField(this, *oSection, *field);
}

void tsDOFieldWizardDlg::MouseDrag()
{
    const QString row = TextValue("TheListBox1");
    // Headings only divide the list, and without a section there is nothing to compile the row
    // with.
    if (!oSection || row.isEmpty() || IsHeading(row))
        return;

    // Qt deletes the drag, and with it the data, when it is over.
    auto* drag = new QDrag(this);
    // The row's text travels together with what ExpBlk makes of it. The report goes along so that
    // a canvas can ask IsFor before it accepts the drop.
    drag->setMimeData(new FieldDrag(oSection->oTsReport, {row, oSection->ExpBlk(row)}));
    // The call returns when the drag has ended. Events run meanwhile and the section may vanish,
    // so nothing after this line uses it.
    InNestedLoop([drag] { return drag->exec(Qt::CopyAction); });
}

} // namespace tessaly
