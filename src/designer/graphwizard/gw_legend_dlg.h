#pragma once

#include "designer/graphwizard/sample_page.h"

namespace tessaly {

extern const FormTable tsGWLegendDialog;

/// Shows or hides the legend, and sets its place, colours and font.
class tsGWLegendDlg : public SamplePage {
public:
    tsGWLegendDlg(QWidget& wizard, EditedGraph& edited);

private:
    void FollowSettings() override;
};

} // namespace tessaly
