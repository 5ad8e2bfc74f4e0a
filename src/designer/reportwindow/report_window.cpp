// The window's parts, its modes, and what it hears from the report.

#include "designer/reportwindow/report_window.h"

#include "designer/designsurface/band_bar.h"
#include "designer/designsurface/design_canvas.h"
#include "designer/designsurface/ruler_bar.h"
#include "designer/designsurface/section_designer.h"
#include "designer/designsurface/tab_bar.h"
#include "designer/reportwindow/cfg_dlg.h"
#include "designer/reportwindow/drivers_cfg_dlg.h"
#include "designer/reportwindow/report_cfg_dlg.h"
#include "engine/model/report_document.h"
#include "engine/model/section.h"
#include "engine/printing/ptr_device.h"
#include "engine/support/errors.h"
#include "engine/support/language.h"
#include "engine/support/settings.h"
#include "engine/support/texts/report_window.h"
#include "platform/runtime/number.h"
#include "ui/forms/artwork.h"
#include "ui/forms/form_registry.h"
#include "ui/mdi/host_shell_window.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QPointer>
#include <QScrollBar>
#include <QToolBar>

#include <algorithm>
#include <utility>

namespace tessaly {

ReportWindow::ReportWindow(HostShellWindow& frame, ReportDocument& report, DesignerSourceSet sources,
                           Owner owner)
    : MdiChildWindow(frame),
      report_(report),
      owner_(std::move(owner)),
      nDBS(AlignGroupSegment(std::move(sources))),
      undo_(report)
{
    // Made before `LayOut`, which takes the toolbar from it.
    menu_ = std::make_unique<TSChildMenu>(*this, Commands(), [this] { MenuInitialize(); });
    LayOut();
    setWindowIcon(Artwork("tools/report"));

    report_.lMetric = Settings().GetStringUpper("Environment", "UnitofMeasure") == "CM";
    report_.SetObserver(this);
    ResetReport();
}

ReportWindow::~ReportWindow()
{
    // A window that is no longer the report's observer has already left it and skips these steps.
    // The question itself still reads the report, which must therefore exist until this point.
    if (report_.Observer() == this) {
        // Ending the text edit may report a change, and `ReportUpdated` must not take a snapshot
        // for it in a window that is going.
        lAllowUndo = false;
        Contained([this] {
            report_.oPrinter->_QuitPreview(false);
            EndTextEdit();
        });
        LeaveReport();
    }
    // The canvas and the bars call back, which they cannot do any more from the base class's destructor.
    delete widget();
}

// Builds the parts in the order in which they need each other: the canvas takes both scroll bars,
// and the tab bar takes the canvas. They are children of `body`, which the destructor deletes as a
// whole.
void ReportWindow::LayOut()
{
    auto* body = new QWidget(this);
    auto* across = new QScrollBar(Qt::Horizontal, body);
    auto* down = new QScrollBar(Qt::Vertical, body);
    oRulerBar = new tsRulerBar(*this, body);
    oBandBar = new tsBandBar(*this, body);
    canvas_ = new DesignCanvas(*this, *body, *across, *down);
    oTabBar = new tsTabBar(*canvas_, body);

    // Three columns: the band bar, the canvas and the vertical scroll bar. The toolbar spans all
    // three in row 0, the ruler, the tabs and the horizontal scroll bar span the first two, and
    // the vertical scroll bar runs from row 1 to row 3.
    auto* grid = new QGridLayout(body);
    grid->setContentsMargins({});
    grid->setSpacing(0);
    grid->addWidget(menu_->CreateToolBar(), 0, 0, 1, 3);
    grid->addWidget(oRulerBar, 1, 0, 1, 2);
    grid->addWidget(oBandBar, 2, 0);
    grid->addWidget(canvas_, 2, 1);
    grid->addWidget(oTabBar, 3, 0, 1, 2);
    grid->addWidget(across, 4, 0, 1, 2);
    grid->addWidget(down, 1, 2, 3, 1);

    // Focus given to the body goes on to the canvas, so keys reach the drawing.
    body->setFocusProxy(canvas_);
    setWidget(body);
}

/// Wide enough for the paper and the toolbar.
QSize ReportWindow::FirstSize() const
{
    constexpr int aroundPaper = 64;
    constexpr int preferredHeight = 640;
    // Without a section the paper counts as 0 wide. Paper 800 wide asks for 864, and a wider size
    // hint wins over that.
    const int paper = report_.Section() ? report_.Section()->LogPaperWidth() : 0;
    return {std::max(paper + aroundPaper, sizeHint().width()), preferredHeight};
}

void ReportWindow::ShowAll()
{
    // The flag is set before the calls, so a later `ShowAll` does not place the window again and
    // leaves its size and position alone.
    if (!std::exchange(wasShown_, true)) {
        owner_.updateQuickMenus();
        PlaceInFrame(FirstSize());
    }
    ShowActive();
    MenuInitialize();
    Repaint();
}

void ReportWindow::SetCaption(const QString& caption)
{
    const QString name = caption.isEmpty() ? tsLangString(Text::UntitledReport) : caption;
    // A report "Sales" with the title "By region" reads "Sales {By region}"; without a title the
    // braces are left out too.
    setWindowTitle(report_.cReportTitle.isEmpty() ? name : name + " {" + report_.cReportTitle + "}");
}

SectionEditor* ReportWindow::CurrentEditor() const
{
    return canvas_->Current();
}

void ReportWindow::EndTextEdit()
{
    if (SectionEditor* editor = CurrentEditor())
        editor->EndTextEdit();
}

void ReportWindow::SelectTool(WorkTool tool)
{
    canvas_->SetTool(tool);
    MenuInitialize();
}

void ReportWindow::SetBackGroundMode(bool background)
{
    tsSection* section = report_.Section();
    if (!section)
        return;
    // The section is left while the old mode still holds and entered again under the new one, with
    // its bands recalculated in between. Without a section the mode stays unchanged.
    SectionLeft(*section);
    report_.lBkgndMode = background;
    section->CalcBandPosition();
    SectionEntered(*section);
}

void ReportWindow::SetMetric(bool metric)
{
    // `exchange` stores the new unit and returns the old one, so setting the same unit twice does
    // not convert the spacing twice.
    if (std::exchange(report_.lMetric, metric) == metric)
        return;
    if (report_.lGridInches) {
        // A spacing in pixels does not depend on the unit and is left alone. Because of the
        // rounding, 1 cm becomes 0.394 inches and comes back as 1.001 cm.
        for (double* spacing : {&report_.nHGrid, &report_.nVGrid})
            *spacing = Round(metric ? *spacing * centimetresPerInch : *spacing / centimetresPerInch, 3);
    }
    Repaint();
}

void ReportWindow::Repaint()
{
    oRulerBar->update();
    oBandBar->update();
    oTabBar->update();
    InvalidateDrawArea();
}

// The ruler follows horizontal movement alone and the band bar vertical, so a direction without
// movement costs no scrolling.
void ReportWindow::CanvasScrolled(QPoint distance)
{
    if (distance.x() != 0)
        oRulerBar->HorzScroll(distance.x());
    if (distance.y() != 0)
        oBandBar->VertScroll(distance.y());
}

void ReportWindow::InvalidateDrawArea()
{
    canvas_->update();
}

void ReportWindow::SectionLeft(tsSection& section)
{
    canvas_->SectionLeft(section);
}

void ReportWindow::SectionEntered(tsSection& section)
{
    // The canvas takes over the section first, since `CurrentEditor` gets its answer from there;
    // menus and painting follow once the other parts have caught up.
    canvas_->SectionEntered(section);
    oTabBar->RevealCurrentTab();
    RefreshFieldWizard(section);
    MenuInitialize();
    Repaint();
}

void ReportWindow::SectionListChanged()
{
    oTabBar->update();
}

void ReportWindow::BandsStacked(tsSection& section)
{
    canvas_->BandsStacked(section);
    oBandBar->update();
}

void ReportWindow::ReportUpdated()
{
    // While undo is switched off, a change still refreshes the menus and tabs but leaves no
    // snapshot.
    if (lAllowUndo)
        undo_.TakeSnapshot();
    MenuInitialize();
    // A section's title follows its layout.
    oTabBar->update();
}

void ReportWindow::SavingChanged(bool saving)
{
    if (saving)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QGuiApplication::restoreOverrideCursor();
}

void ReportWindow::RunningChanged(bool running)
{
    if (running) {
        MenuInitialize();
        return;
    }
    // The device still calls itself running while it ends the report.
    report_.oPrinter->WhenIdle([self = QPointer(this)] {
        if (self)
            self->MenuInitialize();
    });
}

void ReportWindow::Activated()
{
    Contained([this] {
        MenuInitialize();
        // There is no editor while the report has no section.
        if (SectionEditor* editor = CurrentEditor())
            editor->ShowObjectPosition();
    });
}

void RegisterReportWindow()
{
    // The tables are passed by address, which works because they are constants that last as long
    // as the program.
    RegisterForms({&TSCfgDialog, &TSDriversCfgDialog, &tsReportCfgDialog});
}

} // namespace tessaly
