#pragma once

#include "designer/graphwizard/graph_page.h"

namespace tessaly {

extern const FormTable tsGWDatasourceDialog;

/// Chooses between the section that the graph stands in and a data source of its own, which is built here.
class tsGWDatasourceDlg : public GraphPage {
public:
    tsGWDatasourceDlg(QWidget& wizard, EditedGraph& edited);

    void TabSelected() override;
    /// After any change, compiles the sample in the section that is active now.
    void TabExiting() override;

private:
    void OnChoice();
    void ShowChoice();

    bool lChanged = false;
};

} // namespace tessaly
