// The frame and the lives of its reports.

#include "designer_frame.h"

#include "engine/support/files.h"
#include "engine/support/texts/report_window.h"
#include "environment.h"
#include "platform/os/file_identity.h"
#include "platform/os/paths.h"
#include "recent_files.h"
#include "source_catalogue.h"
#include "tiling.h"
#include "ui/controls/file_dialogs.h"
#include "ui/mdi/cascade.h"

#include <QCloseEvent>
#include <QEvent>
#include <QFileInfo>
#include <QMdiArea>
#include <QMenu>
#include <QScreen>
#include <QStatusBar>

#include <algorithm>
#include <utility>

namespace tessaly::host {
namespace {

/// Room for a landscape page with its rulers.
constexpr QSize preferredSize{1180, 820};

/// Shows the frame's recent files in a report's File menu.
void FillRecentFiles(const TsReport& report, const std::vector<QuickFile>& files)
{
    constexpr int first = static_cast<int>(Command::FirstRecentFile);
    for (int id = first; id <= static_cast<int>(Command::LastRecentFile); ++id) {
        const auto row = static_cast<std::size_t>(id - first);
        QAction* item = report.MenuItem(Command{id});
        item->setVisible(row < files.size());
        if (row < files.size())
            item->setText(files[row].caption);
    }
    report.MenuItem(Command::NoRecentFiles)->setVisible(files.empty());
}

/// Maximises a report's window as it first shows. Maximising it earlier would show it, and it may yet turn
/// out that there is no report to show. Nor will activation do: the frame activates its hidden child when it
/// gets the focus back from a question that the report asks while it loads.
class MaximizeOnceShown : public QObject {
public:
    explicit MaximizeOnceShown(QMdiSubWindow& window) : QObject(&window), window_(window)
    {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            window_.removeEventFilter(this);
            window_.showMaximized();
            deleteLater();
        }
        return false;
    }

private:
    QMdiSubWindow& window_;
};

void NoteFileOf(const TsReport& report)
{
    if (!report.cRptFile.isEmpty())
        NoteRecentFile(report.cRptFile);
}

} // namespace

DesignerFrame::DesignerFrame(DataPlaces data) : data_(std::move(data))
{
    setWindowTitle("Tessaly");
    resize(preferredSize.boundedTo(screen()->availableSize() * 0.95));
    MdiArea().setBackground(palette().mid());
    statusBar();

    AnswerDesigner();
    CreateMenus();
}

DesignerFrame::~DesignerFrame()
{
    RemoveChild = nullptr;
}

void DesignerFrame::AnswerDesigner()
{
    NewReport = [this] { Start(&TsReport::NewRpt); };
    NewLabelReport = [this] { Start(&TsReport::NewLabelRpt); };
    NewCrossTabReport = [this] { Start(&TsReport::NewCrossTabRpt); };
    StandardReportWizard = [this] { RunWizard(tessaly::StandardReportWizard); };
    LabelReportWizard = [this] { RunWizard(tessaly::LabelReportWizard); };
    CrossTabReportWizard = [this] { RunWizard(tessaly::CrossTabReportWizard); };
    OpenReport = [this] { ChooseAndOpen(); };
    OpenRptFile = [this](const QString& file) { Open(file); };
    RemoveChild = [this](ReportDocument& report) { Release(report); };
    FileExit = [this] { close(); };
    WindowCascade = [this] { CascadeSubWindows(MdiArea()); };
    WindowTile = [this] { Tile(MdiArea(), Qt::Horizontal); };
    WindowTileHorizontal = [this] { Tile(MdiArea(), Qt::Vertical); };
}

void DesignerFrame::InitEnvironment()
{
    host::InitEnvironment();
}

DesignerSourceSet DesignerFrame::Sources() const
{
    DesignerSourceSet sources = FolderTables(data_.folder.value_or(DefaultDataPath()));
    sources.insert(sources.end(), data_.databaseTables.begin(), data_.databaseTables.end());
    return sources;
}

bool DesignerFrame::Open(const QString& file)
{
    // Not by the toolkit's file names, which lose the bytes of a name that are not UTF-8.
    const QString wanted = AbsolutePath(ResolvePath(file));
    const auto identity = IdentityOf(wanted);
    for (const auto& report : reports_) {
        if (identity && IdentityOf(report->cRptFile) == identity) {
            report->ShowAll();
            return true;
        }
    }
    return Start([&](TsReport& report) { return report.LoadRpt(wanted); });
}

void DesignerFrame::ChooseAndOpen()
{
    // Unless the settings name a folder, the user most likely wants the one of the last report.
    const std::vector<QuickFile> recent = RecentFiles();
    const QString folder = EnvironmentSettings::Read().reportPath.isEmpty() && !recent.empty()
                               ? DirectoryOf(recent.front().file)
                               : WithSeparator(DefaultReportPath());
    const QString file = OpenFileName32(this, "Open Report", folder, {tsLangString(Text::ReportFiles)},
                                        {"*" + tsLangString(Text::ReportExtension)}, ValidReportFile);
    if (!file.isEmpty())
        Open(file);
}

bool DesignerFrame::Start(const std::function<bool(TsReport&)>& start)
{
    auto report = std::make_unique<TsReport>(*this, Sources(), data_.folder.value_or(QString()),
                                             TableSwapList(), SqlUser(), SqlPassword());
    if (reports_.empty())
        new MaximizeOnceShown(*report->Window());
    if (!start(*report)) {
        report->Close();
        return false;
    }
    Adopt(std::move(report));
    return true;
}

void DesignerFrame::RunWizard(decltype(tessaly::StandardReportWizard)& wizard)
{
    const DesignerSourceSet sources = Sources();
    if (sources.empty()) {
        InfoMsg(this, "Tessaly",
                "There are no tables to report on. Name their folder in the settings first.");
        return;
    }
    auto report = wizard(*this, sources, {data_.folder.value_or(QString()), SqlUser(), SqlPassword()});
    if (!report)
        return;
    if (reports_.empty())
        report->Window()->showMaximized();
    Adopt(std::move(report));
}

void DesignerFrame::Adopt(std::unique_ptr<TsReport> started)
{
    TsReport& report = *reports_.emplace_back(std::move(started));
    NoteFileOf(report);
    // Save As changes the caption.
    connect(report.Window(), &QWidget::windowTitleChanged, this, [&report] { NoteFileOf(report); });
    connect(report.MenuItem(Command::RecentFilesMenu)->menu(), &QMenu::aboutToShow, this, [this, &report] {
        aQuickFiles = RecentFiles();
        FillRecentFiles(report, aQuickFiles);
    });

    QMenu& setup = *report.MenuItem(Command::SetupMenu)->menu();
    setup.addSeparator();
    setup.addAction(settings_);
}

void DesignerFrame::Release(const ReportDocument& report)
{
    const auto found = std::ranges::find(reports_, &report, &std::unique_ptr<TsReport>::get);
    if (found != reports_.end()) {
        // The report is still busy closing, and its own menu may have started that.
        std::unique_ptr<TsReport> closed = std::move(*found);
        reports_.erase(found);
        DestroyLater(std::move(closed), *this);
    }
    if (reports_.empty())
        SetPermanentText({});
}

void DesignerFrame::closeEvent(QCloseEvent* event)
{
    event->ignore();
    if (EnvironmentSettings::Read().warnOnExit && !YesNo(this, "Tessaly", "Do you want to exit Tessaly?"))
        return;

    // Closing a report takes it off the list.
    std::vector<GuardedPtr<TsReport>> open;
    open.reserve(reports_.size());
    for (const auto& report : reports_)
        open.push_back(report.get());
    if (std::ranges::all_of(open, [](const auto& report) { return !report || report->EndWindow(); }))
        event->accept();
}

} // namespace tessaly::host
