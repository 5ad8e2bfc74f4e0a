#pragma once

#include "designer/context/designer_context.h"
#include "designer/designsurface/design_canvas.h"
#include "designer/designsurface/section_designer.h"
#include "engine/drawobjects/rectangle.h"
#include "harness/recording_prompts.h"
#include "harness/report_builder.h"
#include "ui/mdi/host_shell_window.h"

#include <QScrollBar>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace tessaly::test {

/// A canvas of 850 by 400 pixels in a window that only counts changes. Its section is on Letter paper with
/// margins of 96 pixels. The user's actions take object coordinates and go through the window system.
class CanvasTest : public testing::Test, public DesignerContext {
protected:
    CanvasTest();
    ~CanvasTest() override;

    SectionDesigner& Designer() { return *canvas->Current(); }

    /// Unlike the report builder's, this box is in object coordinates.
    template <class Object = tsRectangle>
    Object& Add(tsBand& band, const BoundingBox& box)
    {
        canvas->update();
        return AddObject<Object>(band, {box.Origin() - QPoint(0, band.nCanvasTop), box.Size()});
    }
    static std::vector<tsRectangle*> ObjectsOf(const tsBand& band);
    void SnapTo(int pixels);
    /// Makes the canvas so small that it scrolls.
    void Shrink(QSize size);

    void PressAt(QPoint point, Qt::KeyboardModifiers modifiers = {});
    void MoveTo(QPoint point);
    void Release();
    void ClickAt(QPoint point, Qt::KeyboardModifiers modifiers = {});
    void RightClickAt(QPoint point);
    void DoubleClickAt(QPoint point);
    void Drag(QPoint from, QPoint to);
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {});

    /// What a complete repaint shows at the point.
    QColor ColorAt(QPoint point);
    /// Whether the partial repaints so far have left the screen as a complete one would.
    bool ScreenIsFresh();

    // The window

    ReportDocument& Report() const override { return report; }
    HostShellWindow& Frame() const override { return shell; }
    QWidget* Widget() override { return frame; }
    SectionEditor* CurrentEditor() const override { return canvas->Current(); }
    int DBS() const override { return 0; }
    void SelectTool(WorkTool tool) override { canvas->SetTool(tool); }
    void SetBackGroundMode(bool background) override;
    void SetMetric(bool metric) override { report.lMetric = metric; }
    void MenuInitialize() override { pasteEnabled = Designer().Allows(Command::Paste); }
    void Repaint() override { canvas->update(); }
    void InvalidateDrawArea() override { canvas->update(); }
    void SectionLeft(tsSection& left) override { canvas->SectionLeft(left); }
    void SectionEntered(tsSection& entered) override { canvas->SectionEntered(entered); }
    void BandsStacked(tsSection& stacked) override { canvas->BandsStacked(stacked); }
    void ReportUpdated() override { ++changes; }

    mutable ReportDocument report;
    tsSection& section;
    tsBand& header; ///< Rows 0 to 47.
    tsBand& body;   ///< Rows 66 to 161.
    tsBand& footer; ///< Rows 180 to 227.
    tsBand& last;   ///< Rows 246 to 285; its strip ends on 303.

    mutable HostShellWindow shell;
    QWidget* frame = new QWidget(&shell);
    QScrollBar* across = new QScrollBar(Qt::Horizontal, frame);
    QScrollBar* down = new QScrollBar(Qt::Vertical, frame);
    DesignCanvas* canvas = new DesignCanvas(*this, *frame, *across, *down);

    int changes = 0;
    bool pasteEnabled = false; ///< As the menus were last told.

private:
    QPoint InWindow(QPoint point);

    QPoint pointer_;
};

} // namespace tessaly::test
