/*
 * Lists the fields of the active section and hands the picked one to its owner as an expression
 * that can be plotted. OnAddBtn, reached by the button or a double click, tries the field in
 * PlottedForm and calls AddColumn with the title from the edit. The owner must set AddColumn and
 * HideFieldList before the window is used, as tsGWColsDlg does in its constructor.
 */
#include "designer/graphwizard/gw_field_list_dlg.h"

#include "designer/graphwizard/edited_graph.h"
#include "engine/expressions/evaluation.h"
#include "engine/model/base_section.h"
#include "engine/support/texts/graph_wizard.h"
#include "ui/controls/field_lists.h"

#include <QScreen>

#include <algorithm>
#include <optional>

namespace tessaly {
namespace {

using namespace forms;

constexpr Control controls[] = {
    {"FldsListBox", ListBox, {4, 4, 112, 132}, Sorted | GrowsWide | GrowsTall},
    {"TitleText", Label, {4, 140, 112, 10}, Text::GraphTitle, MovesDown},
    {"TitleEdit", Edit, {4, 150, 112, 13}, MovesDown | GrowsWide},
    {"AddBtn", Button, {37, 167, 46, 14}, Text::Add, Default | Follows(50, 100, 0, 0)},
};

/// The expression that plots a field; nothing for one that cannot be plotted.
std::optional<QString> PlottedForm(ExpressionScope& section, const QString& field)
{
    const auto valueOf = [&](const QString& text) { return ExecuteCodeBlock(section.ExpBlk(text)); };
    const Value value = valueOf(field);
    if (value.IsNumber() || value.IsDate())
        return field;
    if (!value.IsText() && !value.IsLogical())
        return std::nullopt;
    // A text field Code becomes Val(Code) and a logical Paid becomes iif(Paid,1,0). The result is
    // evaluated as well, and a field that still gives no number is refused.
    const QString converted = QString(value.IsText() ? "Val(%1)" : "iif(%1,1,0)").arg(field);
    return valueOf(converted).IsNumber() ? std::optional(converted) : std::nullopt;
}

} // namespace

constexpr FormTable tsGWFieldListDialog{"tsGWFieldListDlg", {120, 185}, Text::GraphFieldList, controls};

tsGWFieldListDlg::tsGWFieldListDlg(QWidget& wizard, const EditedGraph& edited)
    : DialogWindow(tsGWFieldListDialog, &wizard), edited_(edited)
{
    setWindowFlag(Qt::Tool);
    WhenPicked("FldsListBox", [this] { SetTextValue("TitleEdit", TextValue("FldsListBox")); });
    WhenDoubleClicked("FldsListBox", [this] { OnAddBtn(); });
    WhenClicked("AddBtn", [this] { OnAddBtn(); });
}

void tsGWFieldListDlg::InitFieldList()
{
    __SetFields(edited_.ActiveSection().Fields(), List("FldsListBox"));
}

void tsGWFieldListDlg::SetShown(bool shown)
{
    // move() itself sets WA_Moved, so the window is placed here only once.
    if (shown && !testAttribute(Qt::WA_Moved))
        PlaceBesideWizard();
    setVisible(shown);
}

void tsGWFieldListDlg::PlaceBesideWizard()
{
    constexpr int gap = 8;
    const QRect wizard = parentWidget()->frameGeometry();
    const QRect screen = parentWidget()->screen()->availableGeometry();
    // With the wizard's right edge at 900 and the screen's at 1000, a width of 120 gives the
    // smaller of 908 and 880: the window overlaps the wizard rather than leaving the screen.
    move(std::min(wizard.right() + gap, screen.right() - width()), wizard.top());
}

void tsGWFieldListDlg::OnAddBtn()
{
    if (const auto expression = PlottedForm(edited_.ActiveSection(), TextValue("FldsListBox")))
        AddColumn(*expression, TextValue("TitleEdit"));
}

void tsGWFieldListDlg::OnEscape()
{
    // Hiding is left to the owner, whose check box has to lose its tick too.
    HideFieldList();
}

} // namespace tessaly
