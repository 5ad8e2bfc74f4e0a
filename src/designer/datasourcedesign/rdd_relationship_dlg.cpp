/*
 * Lets the user edit how a child table follows its parent: the two key expressions, the join type,
 * and the child's index and tag. The constructor copies the child's settings into members, and the
 * button handlers change those copies. Each such change ends in UpdateControls, which refreshes
 * the labels and decides which buttons work. Choosing an index or a tag goes through UseOrder,
 * which also replaces the child expression with the key of that order. The results are read
 * through the accessors.
 */
#include "designer/datasourcedesign/rdd_relationship_dlg.h"

#include "designer/datasourcedesign/rdd_tag_dlg.h"
#include "engine/expressions/expression_request.h"
#include "engine/expressions/report_functions.h"
#include "engine/support/prompts.h"
#include "engine/support/texts/source_design.h"
#include "ui/forms/line_breaks.h"

#include <algorithm>
#include <utility>

namespace tessaly {
namespace {

using namespace forms;

constexpr Control controls[] = {
    {"ParentGroup", GroupBox, {2, 5, 201, 32}, Text::ParentExpression},
    {"ParentRelText", Label, {6, 18, 190, 17}},
    {"ChangeParentBtn", Button, {210, 16, 54, 14}, Text::ChangeButton, OpensDialog},
    {"ChildGroup", GroupBox, {2, 44, 201, 32}, Text::ChildExpression},
    {"ChildRelText", Label, {6, 57, 190, 17}},
    {"ChangeChildBtn", Button, {210, 55, 54, 14}, Text::ChangeButton, OpensDialog},
    {"RelTypeText", Label, {0, 83, 75, 11}, Text::RelationTypeLabel, AlignRight},
    {"RelTypeCombo", DropDownList, {78, 81, 124, 50}, Sorted},
    {"IndexGroup", GroupBox, {2, 99, 201, 32}, Text::RelationIndexHeading},
    {"IndexText", Label, {6, 112, 190, 17}},
    {"ChangeIndexBtn", Button, {210, 108, 54, 14}, Text::SelectIndexButton, OpensDialog},
    {"ClearBtn", Button, {210, 127, 54, 14}, Text::ClearIndexButton},
    {"TagGroup", GroupBox, {2, 136, 201, 32}, Text::RelationTagHeading},
    {"TagText", Label, {6, 149, 190, 17}},
    {"ChangeTagBtn", Button, {210, 147, 54, 14}, Text::ChangeButton, OpensDialog},
    {"OKBtn", Button, {64, 176, 54, 14}, Text::Ok, Default},
    {"CancelBtn", Button, {139, 176, 54, 14}, Text::Cancel},
};

// The constructor looks each button up by the name given here, so it must match a name in
// controls.
constexpr std::pair<const char*, Text::SourceDesignText> tips[] = {
    {"ChangeParentBtn", Text::ChangeParentTip}, {"ChangeChildBtn", Text::ChangeChildTip},
    {"ChangeIndexBtn", Text::SelectIndexTip},   {"ClearBtn", Text::ClearIndexTip},
    {"ChangeTagBtn", Text::ChangeTagTip},       {"OKBtn", Text::KeepRelationTip},
    {"CancelBtn", Text::DiscardRelationTip},
};

QString Heading(TextId side, const tsRDDTable& table)
{
    return tsLangString(side) + "  (" + table.cAbsName + u')';
}

} // namespace

// The extern declaration in the header gives this constant external linkage. With constexpr alone
// it would be local to this source file, and the registration code could not link to it.
constexpr FormTable tsRDDRelationshipDialog{
    "tsRDDRelationshipDialog", {273, 196}, Text::RelationshipCaption, controls, "Configuring Local Tables"};

// The section and the child are kept by reference and must outlive the dialog. The parent is used
// for a heading and not kept.
tsRDDRelationshipDlg::tsRDDRelationshipDlg(QWidget* owner, ExpressionScope& section, const tsRDDTable& parent,
                                           tsRDDTable& child, bool indexAllowed)
    : DialogWindow(tsRDDRelationshipDialog, owner),
      section_(section),
      child_(child),
      indexAllowed_(indexAllowed),
      probe_(child),
      parentExpression_(child.cParentExp),
      childExpression_(child.cRelationExp),
      index_(child.cNtx),
      tag_(child.cNtxTag),
      indexHasTags_(HasTags(child.cDriver))
{
    SetTextValue("ParentGroup", Heading(Text::ParentExpression, parent));
    SetTextValue("ChildGroup", Heading(Text::ChildExpression, child));
    for (const auto& [button, tip] : tips)
        Get(button).setToolTip(tsLangString(tip));

    ListControl types = List("RelTypeCombo");
    types.Add(tsLangString(Text::RelateFirstRow), QString(joinFirstRow));
    types.Add(tsLangString(Text::RelateAllRows), QString(joinAllRows));
    // Any join type other than joinAllRows is shown as joinFirstRow.
    types.SelectValue(QString(child.cJoinType == joinAllRows ? joinAllRows : joinFirstRow));
    UpdateControls();

    WhenClicked("ChangeParentBtn",
                [this] { EditExpression(parentExpression_, Text::ParentExpression, nullptr); });
    WhenClicked("ChangeChildBtn",
                [this] { EditExpression(childExpression_, Text::ChildExpression, &child_); });
    WhenClicked("ChangeIndexBtn", [this] { OnChangeIndexBtn(); });
    WhenClicked("ChangeTagBtn", [this] { OnChangeTagBtn(); });
    WhenClicked("ClearBtn", [this] { OnClearBtn(); });
}

QString tsRDDRelationshipDlg::RelationType() const
{
    // The list is sorted by its text, so a row number does not tell the type; the value stored
    // with the row does.
    return List("RelTypeCombo").CurrentValue().toString();
}

void tsRDDRelationshipDlg::UpdateControls()
{
    // With a tagged index and no tag, both flags are true: the tag label shows the "no tag" text,
    // the child expression can be edited, and Clear is off. Once a tag is chosen, tagUnchosen
    // turns false: the child expression is locked and Clear is on, if index changes are allowed.
    const bool offersTags = !index_.isEmpty() && indexHasTags_;
    const bool tagUnchosen = offersTags && tag_.isEmpty();

    ShowValue("ParentRelText", parentExpression_);
    ShowValue("ChildRelText", childExpression_);
    ShowValue("IndexText", index_);
    ShowValue("TagText", tagUnchosen ? tsLangString(Text::NoTag) : tag_);

    // With a tag, the child's side is that tag's key.
    Enable("ChangeChildBtn", tag_.isEmpty());
    Enable("ChangeIndexBtn", indexAllowed_);
    Enable("ChangeTagBtn", indexAllowed_ && offersTags);
    Enable("ClearBtn", indexAllowed_ && !index_.isEmpty() && !tagUnchosen);
}

void tsRDDRelationshipDlg::ShowValue(const char* label, const QString& value)
{
    QWidget& widget = Get(label);
    const QString whole = OnOneLine(value);
    const QString shown = widget.fontMetrics().elidedText(whole, Qt::ElideMiddle, widget.width());
    SetTextValue(label, shown);
    // The tooltip is set only when the label had to be shortened; otherwise the empty text removes
    // an earlier one. The paragraph tag makes Qt treat it as rich text, which wraps. Without the
    // escaping, an expression such as A<B could be read as markup.
    widget.setToolTip(shown == whole ? QString() : "<p>" + whole.toHtmlEscaped() + "</p>");
}

void tsRDDRelationshipDlg::EditExpression(QString& expression, TextId caption, ExpressionTable* onlyTable)
{
    const ExpressionRequest request{.caption = tsLangString(caption),
                                    .section = section_,
                                    .expression = expression,
                                    .allowEmpty = false,
                                    .showVariables = false,
                                    .table = onlyTable};
    // The reference is to one of the dialog's own members, so this assignment is what keeps the
    // edit. A cancelled edit yields no value, and the old text stays.
    expression = CurrentPrompts().BuildExpression(this, request).value_or(expression);
    UpdateControls();
}

void tsRDDRelationshipDlg::OnChangeIndexBtn()
{
    const QString caption = tsLangString(Text::RelationIndexCaption) + u' ' + child_.cAbsName;
    const QString file = probe_.AskForFile(this, caption, Properize(probe_.Extension()));
    if (file.isEmpty())
        return;
    // Both members must be set before UseOrder, because the UpdateControls at its end reads them.
    // The first order of the file is taken until the user picks another tag.
    index_ = file;
    indexHasTags_ = HasTags(file);
    UseOrder(probe_.Orders(file).at(0));
}

void tsRDDRelationshipDlg::OnChangeTagBtn()
{
    if (!probe_.Test(this, index_))
        return;
    const std::vector<OrderInfo> orders = probe_.Orders(index_);
    tsRDDTagDlg chooser(this, index_, orders, tag_, false);
    if (!chooser.Show())
        return;
    // The chooser answers with the name just as it stands in orders, so an exact search finds it.
    // tag_ has been through Properize and might not match.
    if (const auto chosen = std::ranges::find(orders, chooser.Tag(), &OrderInfo::name);
        chosen != orders.end())
        UseOrder(*chosen);
}

void tsRDDRelationshipDlg::OnClearBtn()
{
    // The child expression keeps its text, but with the tag gone the user can edit it again.
    index_ = probe_.DefaultIndex();
    indexHasTags_ = HasTags(index_);
    tag_.clear();
    UpdateControls();
}

void tsRDDRelationshipDlg::UseOrder(const OrderInfo& order)
{
    tag_ = Properize(order.name);
    childExpression_ = order.keyText;
    UpdateControls();
}

} // namespace tessaly
