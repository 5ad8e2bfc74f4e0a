#pragma once

#include "designer/graphwizard/sample_page.h"

namespace tessaly {

extern const FormTable tsGWGraphStyleDialog;

/// Sets the kind of graph, its effects and its title.
class tsGWGraphStyleDlg : public SamplePage {
public:
    tsGWGraphStyleDlg(QWidget& wizard, EditedGraph& edited);

private:
    void FollowSettings() override;
};

} // namespace tessaly
