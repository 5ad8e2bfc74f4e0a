#pragma once

#include "designer/graphwizard/gw_axis_dlgs.h"
#include "designer/graphwizard/gw_cols_dlg.h"
#include "designer/graphwizard/gw_datasource_dlg.h"
#include "designer/graphwizard/gw_frame_dlg.h"
#include "designer/graphwizard/gw_graph_style_dlg.h"
#include "designer/graphwizard/gw_legend_dlg.h"

class QTabWidget;

namespace tessaly {

extern const FormTable tsGWDialog;

/// The graph wizard's window: seven pages on tabs.
///
/// Cancel would not undo what the pages have done, so it is offered only for a graph without columns.
/// For any other, Escape and the close box act as OK.
class tsGWDlg : public DialogWindow {
public:
    tsGWDlg(QWidget* owner, EditedGraph& edited);

    GraphPage& CurrentPage() const { return *current_; }

    void EndDialog(int result) override;

private:
    QTabWidget& Tabs() const;
    void Turn(int pages);
    void TabSelect();
    void keyPressEvent(QKeyEvent* event) override;
    void OnEscape() override;

    tsGWDatasourceDlg datasource_;
    tsGWColsDlg columns_;
    tsGWGraphStyleDlg style_;
    tsGWXAxisDlg xAxis_;
    tsGWYAxisDlg yAxis_;
    tsGWLegendDlg legend_;
    tsGWFrameDlg frame_;
    GraphPage* current_ = &datasource_;

    /// Ends the connection to the tabs, which signal as the pages are destroyed.
    QObject tabWatch_;
};

} // namespace tessaly
