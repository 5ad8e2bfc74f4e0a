#pragma once

#include "designer/graphwizard/sample_page.h"

namespace tessaly {

extern const FormTable tsGWFrameDialog;

/// Sets the three walls and the angle of view, none of which a pie has.
class tsGWFrameDlg : public SamplePage {
public:
    tsGWFrameDlg(QWidget& wizard, EditedGraph& edited);

private:
    void FollowSettings() override;
};

} // namespace tessaly
