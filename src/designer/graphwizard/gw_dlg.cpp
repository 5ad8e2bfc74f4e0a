/*
 * Puts the wizard's pages on a QTabWidget and tells each when it is entered and left. Turns by tab
 * or by button end in TabSelect, which leaves the old page before it enters the new one. current_
 * remembers the page last entered, since the tab widget already shows the new one when it signals.
 * EndDialog also leaves the page on view, so its pending work comes before the window closes.
 */
#include "designer/graphwizard/gw_dlg.h"

#include "engine/graphs/graph.h"
#include "engine/support/errors.h"
#include "engine/support/texts/drawobjects.h"
#include "engine/support/texts/graph_wizard.h"
#include "ui/forms/help_request.h"

#include <QKeyEvent>
#include <QTabWidget>

#include <algorithm>
#include <initializer_list>

namespace tessaly {
namespace {

using namespace forms;

constexpr Control controls[] = {
    {"GWTab", Custom<QTabWidget>, {4, 4, 304, 190}},
    {"CancelBtn", Button, {108, 198, 46, 14}, Text::Cancel},
    {"PrevBtn", Button, {161, 198, 46, 14}, Text::GraphPrevious},
    {"NextBtn", Button, {209, 198, 46, 14}, Text::GraphNext},
    {"OkBtn", Button, {262, 198, 46, 14}, Text::GraphDone},
};

} // namespace

constexpr FormTable tsGWDialog{"tsGWDialog", {312, 217}, Text::GraphWizard, controls, "Drawing Tools"};

tsGWDlg::tsGWDlg(QWidget* owner, EditedGraph& edited)
    : DialogWindow(tsGWDialog, owner),
      datasource_(*this, edited),
      columns_(*this, edited),
      style_(*this, edited),
      xAxis_(*this, edited),
      yAxis_(*this, edited),
      legend_(*this, edited),
      frame_(*this, edited)
{
    for (GraphPage* page : std::initializer_list<GraphPage*>{&datasource_, &columns_, &style_, &xAxis_,
                                                             &yAxis_, &legend_, &frame_}) {
        page->Embed(Tabs());
        Tabs().addTab(page, page->windowTitle());
    }
    // Connected after the tabs are added, because adding the first one already signals a change.
    // The first page is therefore entered by hand below.
    connect(&Tabs(), &QTabWidget::currentChanged, &tabWatch_, [this] { TabSelect(); });
    WhenClicked("PrevBtn", [this] { Turn(-1); });
    WhenClicked("NextBtn", [this] { Turn(1); });

    // Decided once, on opening: Cancel stays when columns are added later.
    ShowControl("CancelBtn", edited.oSample.Columns().empty());
    Enable("PrevBtn", false);
    current_->TabSelected();
}

QTabWidget& tsGWDlg::Tabs() const
{
    return Get<QTabWidget>("GWTab");
}

/// At either end the page is left and entered again.
void tsGWDlg::Turn(int pages)
{
    const int target = std::clamp(Tabs().currentIndex() + pages, 0, Tabs().count() - 1);
    // On the last of seven tabs, Next gives 7, clamped to 6. setCurrentIndex would not signal for
    // the same index, so TabSelect is called directly.
    if (target == Tabs().currentIndex())
        TabSelect();
    else
        Tabs().setCurrentIndex(target);
}

void tsGWDlg::TabSelect()
{
    Contained([this] { current_->TabExiting(); });
    // The cast holds because the constructor adds only GraphPages as tabs.
    current_ = static_cast<GraphPage*>(Tabs().currentWidget());
    Enable("PrevBtn", Tabs().currentIndex() > 0);
    Contained([this] { current_->TabSelected(); });
}

void tsGWDlg::EndDialog(int result)
{
    Contained([this] { current_->TabExiting(); });
    DialogWindow::EndDialog(result);
}

void tsGWDlg::keyPressEvent(QKeyEvent* event)
{
    // Help is about the page on view, also where the keyboard is outside it, as on a tab that was clicked.
    if (event->key() == Qt::Key_F1)
        HelpRequest(current_, tsGWDialog.helpContext);
    else
        DialogWindow::keyPressEvent(event);
}

void tsGWDlg::OnEscape()
{
    EndDialog(Get("CancelBtn").isHidden() ? Accepted : Rejected);
}

} // namespace tessaly
