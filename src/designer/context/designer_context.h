#pragma once

#include "designer/context/command_window.h"
#include "designer/context/work_tool.h"
#include "engine/model/report_observer.h"

#include <QPoint>

namespace tessaly {

class HostShellWindow;
class ReportDocument;
class SectionEditor;

/// A report's designer window, as the commands and the design surface see it. Whoever changes the report ends
/// with its `SetRptUpdated(true)`, which takes the undo snapshot and brings menus and preview up to date.
class DesignerContext : public ReportObserver, public CommandWindow {
public:
    virtual ReportDocument& Report() const = 0;
    virtual HostShellWindow& Frame() const = 0;
    /// Null while there is no current section. It lasts until another is made current, or Undo.
    virtual SectionEditor* CurrentEditor() const = 0;

    /// The slot of the tables that the host offers for this report.
    virtual int DBS() const = 0;

    /// Whether a change takes a snapshot.
    bool lAllowUndo = true;

    // Modes

    /// Also presses the tool's button.
    virtual void SelectTool(WorkTool tool) = 0;
    /// Does nothing without a current section.
    virtual void SetBackGroundMode(bool background) = 0;
    /// Switches between centimetres and inches, and converts the grid.
    virtual void SetMetric(bool metric) = 0;

    // Keeping the window up to date

    /// Enables and checks the menu items and tools. To be called when the selection or the clipboard changes.
    virtual void MenuInitialize() = 0;
    /// Asks for the canvas and all bars to be painted again.
    virtual void Repaint() = 0;
    /// Asks for the canvas to be painted again.
    virtual void InvalidateDrawArea() = 0;
    /// The canvas has moved its pixels by the distance, and the bars beside it are to follow.
    virtual void CanvasScrolled(QPoint /*distance*/) { Repaint(); }

protected:
    ~DesignerContext() = default;
};

/// Null for a report in run mode.
DesignerContext* DesignerOf(const ReportDocument& report);

} // namespace tessaly
