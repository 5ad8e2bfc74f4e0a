#pragma once

#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QString>

#include <functional>
#include <vector>

class QAction;
class QCloseEvent;
class QLabel;
class QMdiArea;

namespace tessaly {

class MdiChildWindow;
class ReportDocument;

/// An entry of the host's list of recent reports.
struct QuickFile {
    QString caption;
    QString file;
};

/// The host's frame, in which designer windows and their previews open. A host derives from it or uses it as
/// it is. Its own menus give way to those of the active child and come back when there is none. Before it
/// closes, its windows close as the user would close them, each asking about unsaved changes; one that
/// stays open keeps the frame open too.
class HostShellWindow : public QMainWindow {
public:
    explicit HostShellWindow(QWidget* parent = nullptr);
    /// Destroys the children that are still open.
    ~HostShellWindow() override;

    QMdiArea& MdiArea() const { return *area_; }

    // What the host does for the designer's menus. All are optional, and are set before a report is opened:
    // the File menu leaves out the items that nothing would answer.

    std::function<void()> NewReport;
    std::function<void()> NewLabelReport;
    std::function<void()> NewCrossTabReport;
    std::function<void()> StandardReportWizard;
    std::function<void()> LabelReportWizard;
    std::function<void()> CrossTabReportWizard;
    std::function<void()> OpenReport;
    std::function<void()> FileExit;
    std::function<void()> WindowCascade;
    std::function<void()> WindowTile;
    std::function<void()> WindowTileHorizontal;
    /// Opens the file of a row of `aQuickFiles`.
    std::function<void(const QString& file)> OpenRptFile;
    /// A report's designer window is closing. The report may be destroyed once the handlers that are running
    /// have returned, as `DestroyLater` does it. A queued call or a zero timer is too soon: it runs in the
    /// loop of the next question or of an open context menu, while the handler that started that loop, or
    /// the menu command that closed the report, is still on the stack.
    std::function<void(ReportDocument& report)> RemoveChild;

    std::vector<QuickFile> aQuickFiles;

    /// The global settings have been saved.
    virtual void InitEnvironment() {}

    // The status bar. These do nothing unless the host has made one, with `statusBar()`.

    /// Shows a text until the next one, or a menu's description, takes its place.
    void SetMenuText(const QString& text);
    /// Sets the text that shows whenever there is no other.
    void SetPermanentText(const QString& text);
    QString PermanentText() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    friend class MdiChildWindow;

    void FollowActiveChild();
    void ShowMenusOf(MdiChildWindow* child);

    QMdiArea* area_;
    QPointer<QLabel> permanentText_;
    MdiChildWindow* menuOwner_ = nullptr; ///< Whose menus the bar shows; null for the host's own.
    QList<QPointer<QAction>> hostMenus_;  ///< Those that have given way.
};

/// The frame that a widget is, lies in or belongs to; null when there is none.
HostShellWindow* ShellOf(QWidget* widget);

} // namespace tessaly
