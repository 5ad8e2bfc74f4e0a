#pragma once

#include "designer/context/command.h"
#include "designer/context/source_set.h"
#include "engine/datasources/table_swap.h"
#include "engine/model/report_document.h"
#include "engine/model/section.h"
#include "platform/runtime/value.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QObject;
class QWidget;

namespace tessaly {

class HostShellWindow;
class PtrDevice;
class ReportWindow;
class SQLConnection;

/// A report as a host sees it. `Print`, `PrintPreview`, `PrintExport`, `ShowPrintDlg` and `ShowSetupDlg` are
/// those of the document.
///
/// Sections count from 1 in the order of the designer's tabs; 0 is the first that is not a title section.
/// Where there is no such section a method does nothing, and answers false, 0, NIL or an empty text.
/// No error leaves a method: each is shown through `Prompts`.
class TsReport : public ReportDocument {
public:
    /// Reads a report to be run without a window; `IsValid` tells whether that succeeded. Its tables are
    /// looked for in `dataPath` first. A login that is given takes the place of those stored with its
    /// queries.
    TsReport(QWidget* owner, const QString& reportFile, const QString& dataPath = {},
             TableSwapList tableSwaps = {}, std::optional<QString> userId = {},
             std::optional<QString> password = {});
    /// Makes a report for the designer, whose user may add the tables of `sources`. Its window stays hidden
    /// until a report has been started or loaded. The frame's optional methods must be set by now.
    TsReport(HostShellWindow& frame, DesignerSourceSet sources, const QString& dataPath = {},
             TableSwapList tableSwaps = {}, std::optional<QString> userId = {},
             std::optional<QString> password = {});
    /// Not while one of its own runs is producing pages, which `Close` waits for.
    ~TsReport() override;

    /// Ends an open preview and releases the sections and the connections that the report has opened itself.
    /// It may be called again, and from inside a run, whose end it then waits for. A designer window
    /// closes without a question, and the frame's `RemoveChild` is called.
    void Close();

    /// Called at the end of every run, however it ended, also of one that was refused or cancelled before it
    /// started, once the run has let go of the device: it may start the next run. It may close the report,
    /// but not destroy it.
    std::function<void(TsReport&)> TsReportEnded;

    bool IsValid() const { return lIsValid; }
    const QString& ReportTitle() const { return cReportTitle; }
    const QString& ReportDescription() const { return cReportComments; }
    tsSection* _GetSection(int section = 0) const;

    // The designer. Without a window these do nothing, and answer false, 0 or null.

    /// Each starts a report in place of whatever the window held, and asks for its table and for the label
    /// format or the cross-tab's definition. False after a cancel, and while a run of the report is
    /// producing pages.
    bool NewRpt();
    bool NewLabelRpt();
    bool NewCrossTabRpt();
    /// Reads a report in place of whatever the window held, and shows it. A protected one asks for its
    /// password. False, as the starting methods are, while pages are being produced.
    bool LoadRpt(const QString& file);
    /// Shows the window of a report that has been built in code.
    void ShowAll();
    /// Closes the window as the user would, who is asked about unsaved changes. False when it stays open.
    bool EndWindow();

    ReportWindow* Window() const;
    /// An empty caption stands for a report without a name. The report's title follows in braces.
    void SetCaption(const QString& caption);
    /// The slot of the report's copy of its source set.
    int DBS() const;
    /// Whether changes take undo snapshots, as they do at first.
    void SetAllowUndo(bool allow);

    /// Null for an item that the menus leave out.
    QAction* MenuItem(Command command) const;
    /// Called before the window is first shown, for the host to fill the Recent Files popup. Its items, from
    /// `Command::FirstRecentFile` on, start hidden and without captions; `Command::NoRecentFiles` is shown.
    virtual void UpdateQuickMenus() {}

    // Runs

    PtrDevice& PrinterDevice() const { return *oPrinter; }
    /// Reports may share a device. False for none, and while the present one is in a run.
    bool SetPrinterDevice(std::shared_ptr<PtrDevice> device);

    bool Support1ofN() const { return lSupport1ofN; }
    void SetSupport1ofN(bool countPages) { lSupport1ofN = countPages; }
    /// How many rows may pass before a run lets events through and looks for a cancel.
    void SetYieldAfter(int rows) { nYieldAfter = rows; }

    // The paper, from the next run on. Lengths are in inches; paper and bin have their stored codes.

    bool SetLandscape(bool landscape, int section = 0);
    bool SetPaperSize(int paper, int section = 0);
    bool SetPaperBin(int bin, int section = 0);
    bool SetPaperLength(double inches, int section = 0);
    bool SetPaperWidth(double inches, int section = 0);
    bool SetTopMargin(double inches, int section = 0);
    bool SetLeftMargin(double inches, int section = 0);
    bool SetBottomMargin(double inches, int section = 0);
    bool SetRightMargin(double inches, int section = 0);

    // The rows. False means that there is no data source; a text that does not compile is shown as an error.

    QString GetFilterExpression(int section = 0) const;
    bool SetFilterExpression(const QString& filter, int section = 0);
    QString GetSeekExpression(int section = 0) const;
    bool SetSeekExpression(const QString& seek, int section = 0);
    QString GetWhileExpression(int section = 0) const;
    bool SetWhileExpression(const QString& condition, int section = 0);
    int GetStartRec(int section = 0) const;
    bool SetStartRec(int record, int section = 0);

    QString FilterExpression() const { return GetFilterExpression(); }
    QString SeekExpression() const { return GetSeekExpression(); }
    QString WhileExpression() const { return GetWhileExpression(); }
    int StartRec() const { return GetStartRec(); }

    /// Takes a list such as "CUSTOMER.CITY DESC, CUSTOMER.NAME". A unique sort keeps one row of each key.
    bool SetSortOrder(const QString& order, bool unique = false, int section = 0);
    QString GetSortOrderText(int section = 0) const;
    bool GetSortOrderUnique(int section = 0) const;
    bool SetIndex(const QString& indexFile, const QString& tag, int section = 0);

    // Variables, by a name in any case

    int GetVariableCount(int section = 0) const;
    /// The position counts from 1.
    QString GetVariableName(int section, int position) const;
    Value GetVariableValue(const QString& name, int section = 0) const;
    /// The value also takes the place of the initial expression.
    bool SetVariableValue(const QString& name, const Value& value, int section = 0);
    QString GetVarInitExpression(const QString& name, int section = 0) const;
    QString GetVarUpdateExpression(const QString& name, int section = 0) const;
    /// Both take the text of an expression, or a block of the host's.
    bool SetVarInitExpression(const QString& name, const Value& expression, int section = 0);
    bool SetVarUpdateExpression(const QString& name, const Value& expression, int section = 0);

    /// Lets the user edit an expression over the section's data. Answers it unchanged after a cancel.
    QString ExpressionBuilder(QWidget* owner, const QString& caption, const QString& expression,
                              const ExpressionBuilderOptions& options = {.logicalOnly = true},
                              int section = 0);

    // Tables and connections. Both count only before the report has connected, which its first run does.

    /// Redirects the first table whose display name in upper case is `tableName`.
    bool SetTableAttributes(const QString& tableName, const TableAttributes& attributes);
    /// Queries on the connection's data source use it, and the report never disconnects it.
    bool SetSQLConnection(std::shared_ptr<SQLConnection> connection);

    // The clauses of the query of section 0, which go into the statement as they are given. Without a data
    // source they read and answer false. Over a DBF table they read as NIL, and a write is ignored.

    bool SQLAlwaysSelectAll() const;
    bool SetSQLAlwaysSelectAll(bool all);
    Value SQLUserCols() const;
    bool SetSQLUserCols(const QString& columns);
    Value SQLDistinct() const;
    bool SetSQLDistinct(bool distinct);
    Value SQLFrom() const;
    bool SetSQLFrom(const QString& clause);
    /// The conditions that join the tables.
    Value SQLTableWhere() const;
    bool SetSQLTableWhere(const QString& condition);
    Value SQLFilterWhere() const;
    bool SetSQLFilterWhere(const QString& condition);
    Value SQLGroupBy() const;
    bool SetSQLGroupBy(const QString& clause);
    Value SQLHaving() const;
    bool SetSQLHaving(const QString& condition);
    Value SQLUnion() const;
    bool SetSQLUnion(const QString& statement);
    Value SQLOrderBy() const;
    bool SetSQLOrderBy(const QString& clause);
    /// What encloses the names of tables and columns.
    Value SQLDelimiter() const;
    bool SetSQLDelimiter(const QString& delimiter);

private:
    /// What the two modes share: a report without sections that knows where its data is.
    struct DataAccess {
        QString dataPath;
        TableSwapList tableSwaps;
        std::optional<QString> userId;
        std::optional<QString> password;
    };
    TsReport(DataAccess access, QWidget* owner);

    void RunEnded() override;
    void ReleaseContents();
    /// Forgets a window of the host's once it is destroyed, so that no dialog of the report is given it as
    /// owner after that.
    void WatchWindow(QWidget* window);

    QPointer<QObject> window_; ///< The designer's, which the frame takes along when it goes first.
    std::unique_ptr<QObject> windowWatch_; ///< Ends the watching with the report.
    std::vector<const QWidget*> watched_;
};

/// Destroys a report that its host lets go of, such as one whose window has closed, once control is back in
/// the event loop below the handler that let go of it; when that happens within a loop that a handler of
/// the designer started (a context menu, a drag, a dialog, a question), once that handler has returned.
/// The key or the click in the report's own menu that closed it may still be handled meanwhile. Until then
/// `keeper` holds it, and destroys it with itself at the latest.
void DestroyLater(std::unique_ptr<TsReport> report, QObject& keeper);

} // namespace tessaly
