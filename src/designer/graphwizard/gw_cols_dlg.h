#pragma once

#include "designer/graphwizard/graph_page.h"
#include "designer/graphwizard/gw_field_list_dlg.h"
#include "engine/graphs/graph_expression.h"
#include "ui/controls/pop_up_menu.h"

#include <QString>

#include <optional>
#include <vector>

namespace tessaly {

struct ExpressionRequest;
struct tsGWColCfgItem;

extern const FormTable tsGWColsDialog;

/// Edits what the graph plots: its columns, in a tree with popups, and the labels of its rows.
class tsGWColsDlg : public GraphPage {
public:
    tsGWColsDlg(QWidget& wizard, EditedGraph& edited);

    void TabSelected() override;
    /// Hides the field list and, after any change, fetches a new row for the sample.
    void TabExiting() override;

private:
    void Refresh();
    void NoteChanged();
    void FollowFieldListBtn();
    std::vector<PopUpItem> PopUpFor(const tsGWColCfgItem& line);

    GraphExpression Compiled(const QString& text) const;
    std::optional<GraphExpression> Build(const ExpressionRequest& request);
    std::optional<GraphExpression> AskForValue(const QString& present = {});

    // Positions and value numbers count from 1.

    void InsertColumn(int position, const QString& title, const GraphExpression& value);
    void AskForColumn(int position);
    void DeleteColumn(int position);
    void EditTitle(int position);
    void AddValue(int position);
    void EditValue(int position, int number);
    void OnXAxisLabelBtn();

    tsGWFieldListDlg oFieldList;
    bool lChanged = false;
};

} // namespace tessaly
