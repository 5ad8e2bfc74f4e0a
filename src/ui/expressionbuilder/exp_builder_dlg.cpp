/*
 * Runs the dialog in which an expression is put together from fields, functions, variables and
 * operators. The constructor fills the lists from the request and then connects the handlers; list
 * entries and operator buttons all reach the editor through Insert. Test and OK both judge the
 * text with Check, which compiles and runs it; Test only reports the verdict, while OK lets
 * MayClose decide whether the dialog ends.
 */
#include "ui/expressionbuilder/exp_builder_dlg.h"

#include "engine/expressions/evaluation.h"
#include "engine/expressions/expression_scope.h"
#include "engine/expressions/function_table.h"
#include "engine/support/errors.h"
#include "engine/support/texts/expression_builder.h"
#include "platform/runtime/text_rules.h"
#include "ui/controls/field_lists.h"
#include "ui/expressionbuilder/fld_browse_dlg.h"
#include "ui/forms/form_registry.h"
#include "ui/forms/text_editor.h"

#include <QShortcut>

namespace tessaly {
namespace {

using namespace forms;

// The lists and the editor share what the window grows by.
constexpr Options belowLists = Follows(0, 60, 0, 0);
constexpr Options operatorButton = Bold | Follows(40, 60, 0, 0);

// The operator buttons carry a literal sign as caption, the others a text id. ConnectHandlers
// finds them by that difference and inserts the sign itself, so a new operator needs only a row
// here.
constexpr Control controls[] = {
    {"FieldText", Label, {4, 4, 108, 9}, Text::BuilderFields},
    {"FieldListBox", ListBox, {4, 15, 108, 73}, Follows(0, 0, 40, 60)},
    {"TableListBox", DropDownList, {4, 91, 108, 65}, Sorted | Follows(0, 60, 40, 0)},
    {"BrowseBtn", Button, {14, 112, 86, 12}, Text::Browse, belowLists | OpensDialog},
    {"FunctionText", Label, {118, 4, 94, 9}, Text::BuilderFunctions, Follows(40, 0, 0, 0)},
    {"FunctionListBox", ListBox, {118, 15, 94, 89}, Sorted | Follows(40, 0, 35, 60)},
    {"VariableText", Label, {218, 4, 62, 9}, Text::BuilderVariables, Follows(75, 0, 0, 0)},
    {"VariableListBox", ListBox, {218, 15, 62, 89}, Follows(75, 0, 25, 60)},
    {"EQBtn", Button, {118, 112, 14, 12}, "=", operatorButton},
    {"LTBtn", Button, {132, 112, 14, 12}, "<", operatorButton},
    {"GTBtn", Button, {146, 112, 14, 12}, ">", operatorButton},
    {"PLBtn", Button, {170, 112, 14, 12}, "+", operatorButton},
    {"MnBtn", Button, {184, 112, 14, 12}, "-", operatorButton},
    {"MtBtn", Button, {198, 112, 14, 12}, "*", operatorButton},
    {"DVBtn", Button, {212, 112, 14, 12}, "/", operatorButton},
    {"OPBtn", Button, {237, 112, 14, 12}, "(", operatorButton},
    {"CPBtn", Button, {251, 112, 14, 12}, ")", operatorButton},
    {"AndBtn", Button, {274, 112, 25, 12}, ".and.", operatorButton},
    {"OrBtn", Button, {299, 112, 26, 12}, ".or.", operatorButton},
    {"NotBtn", Button, {326, 112, 25, 12}, ".not.", operatorButton},
    {"ExpEditBox", MultiLineEdit, {4, 130, 348, 33}, Limit(512) | Follows(0, 60, 100, 40)},
    {"OkBtn", Button, {292, 15, 54, 15}, Text::Ok, MovesRight},
    {"CancelBtn", Button, {292, 32, 54, 15}, Text::Cancel, MovesRight},
    {"ClearButton", Button, {292, 72, 54, 14}, Text::Clear, MovesRight},
    {"TestButton", Button, {292, 89, 54, 15}, Text::Test, MovesRight},
};

} // namespace

constexpr FormTable tsExpBuilderDialog{
    "tsExpBuilderDialog", {355, 165}, Text::BuilderCaption, controls, "Tessaly's Expression Builder"};

tsExpBuilderDlg::tsExpBuilderDlg(QWidget* owner, const ExpressionRequest& request)
    : DialogWindow(tsExpBuilderDialog, owner), request_(request)
{
    if (!request.caption.isEmpty())
        setWindowTitle(windowTitle() + " - " + request.caption);

    // The lists and the editor are filled before ConnectHandlers runs, so none of this sets off a
    // handler of the dialog.
    IniDataSetListBox();
    IniFldListBox({});
    IniFuncListBox();
    IniVarListBox();
    Enable("TestButton", request.validate);

    SetTextValue("ExpEditBox", request.expression);
    // The first thing inserted then lands behind the existing expression, not in front of it.
    Get<TextEditor>("ExpEditBox").moveCursor(QTextCursor::End);
    Focus("ExpEditBox");
    ConnectHandlers();
}

QString tsExpBuilderDlg::Expression() const
{
    return TrimBlanks(TextValue("ExpEditBox")).toString();
}

void tsExpBuilderDlg::IniDataSetListBox()
{
    // A request for one table offers that table alone; otherwise all tables of the section are
    // listed.
    FillTables(request_.table ? std::vector{request_.table} : request_.section.Tables(),
               List("TableListBox"));
}

// The name matters only when the request has no table of its own; with one, the fields always come
// from that table.
void tsExpBuilderDlg::IniFldListBox(const QString& tableName)
{
    if (request_.table) {
        FieldList fields;
        request_.table->AddFields2List(fields);
        __SetFields(fields, List("FieldListBox"));
    } else {
        __SetFields(request_.section.Fields(), List("FieldListBox"), tableName);
    }
    // No field is chosen after a refill, so the Insert key does nothing until the user picks one.
    List("FieldListBox").SelectRow(-1);
}

void tsExpBuilderDlg::IniFuncListBox()
{
    if (request_.showFunctions)
        List("FunctionListBox").Fill(aFunctionTable());
    Enable("FunctionListBox", request_.showFunctions);
}

void tsExpBuilderDlg::IniVarListBox()
{
    ListControl list = List("VariableListBox");
    if (request_.showVariables) {
        for (const ExpressionVariable* variable : request_.section.Variables())
            list.Add(variable->cName);
    }
    // The list is disabled both when the request does not want variables and when the section has
    // none.
    Enable("VariableListBox", list.Count() > 0);
}

void tsExpBuilderDlg::ConnectHandlers()
{
    for (const char* list : {"FieldListBox", "FunctionListBox", "VariableListBox"}) {
        // Captures the list's name by value: the pointer is to a literal and stays valid after the
        // loop, when the handlers run.
        const auto insertEntry = [this, list] {
            if (List(list).CurrentRow() >= 0)
                Insert(TextValue(list));
        };
        WhenDoubleClicked(list, insertEntry);
        // The shortcut works only while its own list has the focus, so each list inserts its own
        // entry and the key keeps its usual meaning in the editor. Contained shows an error
        // instead of letting it escape into Qt.
        new QShortcut(
            Qt::Key_Insert, &Get(list), [insertEntry] { Contained(insertEntry); }, Qt::WidgetShortcut);
    }
    for (const Control& control : controls) {
        if (const char* sign = control.caption.sign)
            WhenClicked(control.name, [this, sign] { Insert(sign); });
    }
    WhenChanged("TableListBox", [this] { IniFldListBox(ChosenTable(List("TableListBox"))); });
    WhenClicked("BrowseBtn", [this] { OnBrowseBtn(); });
    WhenClicked("TestButton", [this] { OnTestButton(); });
    WhenClicked("ClearButton", [this] {
        // Clearing relies on inserted text replacing the selection. Going through Insert also
        // returns the focus to the editor.
        Get<TextEditor>("ExpEditBox").selectAll();
        Insert({});
    });
}

void tsExpBuilderDlg::Insert(const QString& text)
{
    InsertText("ExpEditBox", text);
    Focus("ExpEditBox");
}

void tsExpBuilderDlg::OnBrowseBtn()
{
    const ListControl list = List("FieldListBox");
    if (const auto field = FieldAt(list, list.CurrentRow()))
        BrowseField(this, request_.section, *field);
}

void tsExpBuilderDlg::OnTestButton()
{
    InfoMsg(this, Text::BuilderCaption, Wording(Check()));
}

void tsExpBuilderDlg::OnOkBtn()
{
    // The base class is reached only when the expression may stand; otherwise the dialog stays
    // open with the focus back in the editor.
    if (MayClose())
        DialogWindow::OnOkBtn();
    else
        Focus("ExpEditBox");
}

bool tsExpBuilderDlg::MayClose()
{
    // Without validation any text is accepted, even one that does not compile. trimmed() also
    // removes line breaks and tabs, so an expression made of nothing else counts as empty.
    if (!request_.validate || (request_.allowEmpty && Expression().trimmed().isEmpty()))
        return true;
    const Verdict verdict = Check();
    // Yes means going back to correct the text, hence the negation: only No closes the dialog with
    // an expression that does not compile. A wrong type never gets this choice; it is reported and
    // keeps the dialog open.
    if (verdict == Verdict::DoesNotCompile && request_.askIfInvalid)
        return !YesNo(this, Text::BuilderCaption, Text::BuilderAsksToCorrect);
    if (verdict != Verdict::Valid)
        ErrorMsg(this, Text::BuilderCaption, Wording(verdict));
    return verdict == Verdict::Valid;
}

// The type is judged on a real result, so a check runs the expression once. An error raised while
// it runs is not caught here and goes to the caller.
tsExpBuilderDlg::Verdict tsExpBuilderDlg::Check() const
{
    const Block block = request_.section.ExpBlk(Expression());
    if (!block)
        return Verdict::DoesNotCompile;
    return CheckValueType(request_.resultTypes, ExecuteCodeBlock(block)) ? Verdict::Valid
                                                                         : Verdict::WrongType;
}

QString tsExpBuilderDlg::Wording(Verdict verdict) const
{
    // Only this verdict depends on the request, since the message is built from the result types
    // it accepts.
    if (verdict == Verdict::WrongType)
        return TypeErrorMsg(request_.resultTypes);
    return tsLangString(verdict == Verdict::Valid ? Text::ExpressionIsValid : Text::ExpressionIsInvalid);
}

void RegisterExpressionBuilder()
{
    RegisterForms({&tsExpBuilderDialog, &tsFldBrowseDialog});
}

} // namespace tessaly
