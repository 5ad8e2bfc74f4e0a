#pragma once

#include "designer/graphwizard/sample_page.h"

namespace tessaly {

class tsGraphAxisY;

extern const FormTable tsGWXAxisDialog;
extern const FormTable tsGWYAxisDialog;

/// Sets how many categories are labelled, and the X axis's title, header and fonts.
class tsGWXAxisDlg : public SamplePage {
public:
    tsGWXAxisDlg(QWidget& wizard, EditedGraph& edited);

private:
    void FollowSettings() override;
};

/// Sets the scale, steps, number picture, title, header and fonts of the left Y axis.
/// A range or a pair of steps that makes no sense stays in the edits while it is being typed.
class tsGWYAxisDlg : public SamplePage {
public:
    tsGWYAxisDlg(QWidget& wizard, EditedGraph& edited);

    void TabSelected() override;

private:
    tsGraphAxisY& Axis() const;
    void BindScale();
    void BindSteps();
    void ShowRange();
    void ShowSteps();
    void WriteRange();
    void WriteSteps();
    void FollowSettings() override;
};

} // namespace tessaly
