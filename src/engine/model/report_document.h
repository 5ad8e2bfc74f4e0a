#pragma once

#include "engine/datasources/report_context.h"
#include "engine/datasources/table_swap.h"
#include "engine/model/layout/print_state.h"
#include "engine/model/run_texts.h"
#include "engine/printing/report_owner_protocol.h"
#include "engine/printing/run_options.h"
#include "platform/os/guarded.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class QWidget;

namespace tessaly {

class Error;
class PrinterSettings;
class PtrDevice;
class ReportObserver;
class tsSection;
struct ConnectRequest;

inline constexpr double centimetresPerInch = 2.54;

/// A report: its sections, its settings, its connections and its printer device. It has no window.
class ReportDocument : public ReportContext, public ReportOwnerProtocol, public Guarded {
public:
    /// An empty report at the screen's resolution, on the default printer.
    explicit ReportDocument(QWidget* window = nullptr);
    ReportDocument(const ReportDocument&) = delete;
    ReportDocument& operator=(const ReportDocument&) = delete;
    ~ReportDocument() override;

    // What the host gives

    QWidget* oWindow;                    ///< Owns the dialogs that the report opens; may be null.
    std::shared_ptr<PtrDevice> oPrinter; ///< Never null.
    QString cRptFile;                    ///< Empty until it has been read or saved.
    QString cDefaultDataPath;
    TableSwapList aDbfSwap; ///< Applied whenever the report is read.
    /// These take the place of the login that is stored with each query.
    std::optional<QString> cLoginUserID;
    std::optional<QString> cLoginPassword;

    // What the report file stores

    QString cReportTitle;
    QString cReportComments;
    QString cPrintFile;
    /// Whether `cPrintFile` is still what the report file said, rather than what the host or the user gave.
    bool PrintFileIsStored() const
    {
        return !cPrintFile.trimmed().isEmpty() && cPrintFile == printFileAsRead_;
    }
    /// `cPrintFile` as the report file gives it.
    void SetStoredPrintFile(const QString& fileName) { cPrintFile = printFileAsRead_ = fileName; }
    QByteArray cReportPassword; ///< Scrambled; empty when the report is not protected.
    bool lSupport1ofN = false;  ///< A run counts its pages first.
    bool lGridInches = false;   ///< The grid is given in the unit of measure, not in pixels.
    double nHGrid = 0;
    double nVGrid = 0;
    bool lGridOn = false;
    bool lSnapOn = false;
    bool lProofOn = false;

    // Units. All coordinates are pixels at this resolution, which is set before there are sections.

    int nHPixelsPerInch;
    int nVPixelsPerInch;
    bool lMetric = false; ///< The designer's unit of measure is the centimetre, not the inch.

    int HPixelsPerUnit() const;
    int VPixelsPerUnit() const;
    /// A length in inches, to the nearest pixel.
    int HPixels(double inches) const;
    int VPixels(double inches) const;

    // Sections

    /// `aSections`: every section, whoever owns it, in the order of the designer's tabs. Destroying a section
    /// or a frame shortens the list, so whoever does that must not be walking it.
    const std::vector<tsSection*>& Sections() const { return aSections; }
    int SectionCount() const { return static_cast<int>(aSections.size()); }
    std::vector<tsSection*> TopLevelSections() const;
    /// Numbers the passes in which all sections compile, during which the names that expressions may use
    /// stay as they are; 0 outside them.
    int ValidationPass() const { return validating_ ? validationPass_ : 0; }
    /// The last of them in tab order; null when there is none.
    tsSection* LastTopLevelSection() const;
    /// The last top-level section if it is a summary, else null. Sections of the frames in a summary that
    /// has been read follow it.
    tsSection* SummarySection() const;

    /// Lists a section under that number, counted from 1, and keeps it or, when it has a parent, makes it
    /// that one's last child. The current section stays current.
    tsSection& InsertSection(std::unique_ptr<tsSection> section, int number);
    /// The same at the end of the list, where only a top-level section goes behind a summary.
    tsSection& AppendSection(std::unique_ptr<tsSection> section);
    /// Lists a section that its frame owns at the end: before a summary when the frame has been drawn, and
    /// behind the section being read, whatever it is, when the frame has been read.
    void ListEmbeddedSection(tsSection& section, bool read);

    /// Moves a section, with all inside it, past a sibling: behind one that follows it, before any other.
    void MoveSection(tsSection& section, const tsSection& sibling);

    /// Destroys a section that is not embedded, with all inside it, and makes the one before it current.
    void DeleteSection(tsSection& section);
    /// Destroys all sections, and ends the connections that the report has opened itself.
    void DestroySections();

    /// The current section; null when there is none.
    tsSection* Section() const { return current_; }
    /// Its number, or 0.
    int SectionNo() const;
    /// Makes a section current, the first for a number out of range, and tells the observer.
    void SetSectionNo(int number);
    /// Makes a listed section current, or none, without a word to the observer.
    void SetSection(tsSection* section) { current_ = section; }

    bool lBkgndMode = false; ///< The designer edits the current section's background band.

    // Data and expressions

    bool lConnected = false; ///< The sections have been connected and compiled.

    /// Does `ConnectSections` unless that has been done. False after showing its error.
    bool Connect2Source();
    /// Connects all sections, prepares their data quickly and compiles them. Errors are raised.
    void ConnectSections();
    /// The window, the folders and the login with which all of the report's data is connected.
    ConnectRequest RequestToConnect() const;
    /// Compiles the expressions of all sections, and reports each that fails.
    void ValidateExpressions();
    /// Evaluates each once and drops the value.
    void ExecuteExpressions();

    bool Quit() override;

    // The report file

    bool lIsValid = false; ///< It has been read, or set up as a new one.

    /// Reads `cRptFile`, of any version, into a report without sections. False after telling the user why
    /// not; the sections read until then stay. The designer is asked for the password, and connects at once.
    bool ReadReport() { return ReadReportFrom(cRptFile); }
    /// The same from a copy that lies elsewhere. Tables and pictures are still looked for beside `cRptFile`.
    bool ReadReportFrom(const QString& fileName);
    /// Saves in the current version. False after telling the user why not; an existing file is then
    /// unchanged.
    /// The report's own file is found whatever its case, as when it was read; any other name is taken
    /// exactly as it is given.
    bool WriteRpt2File(const QString& fileName) const { return SaveUnder(SavePath(fileName)); }
    /// The file that `WriteRpt2File` saves to under that name.
    QString SavePath(const QString& fileName) const;
    /// The same under exactly that name, as Save As saves.
    bool SaveUnder(const QString& path) const;
    /// Whether a save to exactly `path` would replace a file that reports read, after telling the user so: a
    /// table, say, which a question whether to replace the file must not offer.
    bool RefusesToReplace(const QString& path, QWidget* owner) const;
    /// The folder of `cRptFile`, ending in a separator.
    QString ReportFolder() const;
    /// What the report calls itself: its title, else its file's name without the extension; empty for a
    /// report without either. Runs that are not given another name go by it.
    QString DocumentTitle() const;

    // Runs. Each starts from the paper of the first section. Without a section, or while the device is busy,
    // the run is refused with a message and ends `Failed`; how a run ended is the device's `LastOutcome`.

    void Print(const RunTexts& texts = {});
    /// The print options of `window` are made from `texts`.
    void PrintPreview(const RunTexts& texts = {}, PreviewOptions window = {});
    /// Without a target the user chooses one. The file is `cPrintFile` unless one is given.
    void PrintExport(ExportOptions options = {});

    /// Both answer whether the user confirmed, and hand other paper to `UpdateSectionPaperSize`.
    bool ShowPrintDlg();
    bool ShowSetupDlg();
    /// Gives the device's paper to the section and to all others; in the designer the user is asked about
    /// the others, and the report is marked changed.
    void UpdateSectionPaperSize(tsSection& section);

    // Laying out pages, for the device and for the sections

    PrintAnswer PrintStart(PtrDevice& device) override;
    int PrintSetPage(PtrDevice& device, int page) override;
    PrintAnswer PrintPageBody(PtrDevice& device, bool draw) override;
    void PrintEnd(PtrDevice& device) override;
    void PrintRefused(PtrDevice& device) override;

    PrintState printState;

    /// Makes a section the next to print.
    void PushSection(tsSection& section) { printState.aSectionStack.push_back(&section); }

    // The designer

    /// The observer must be withdrawn before it dies.
    void SetObserver(ReportObserver* observer) { observer_ = observer; }
    ReportObserver* Observer() const { return observer_; }
    /// `lInitWindow`: whether the report is open in the designer.
    bool InDesigner() const { return observer_ != nullptr; }

    /// Whether there are changes that have not been saved. Announcing one restarts an open preview.
    bool RptUpdated() const { return lRptUpdated; }
    void SetRptUpdated(bool updated);
    /// How often changes have been announced, so that a command that runs others can tell whether they did.
    int AnnouncedChanges() const { return announcedChanges_; }
    /// Sets the flag and does nothing else.
    void SetRptUpdatedQuietly(bool updated) { lRptUpdated = updated; }

protected:
    /// The last step of `PrintEnd`, and all of `PrintRefused`.
    virtual void RunEnded() {}
    /// Ends a preview of this report, and sees to it that the device does not call the report again.
    void LeaveDevice();

private:
    friend class tsSection;

    void OpenTables();
    void CompileSections();

    bool ClaimDevice();
    bool PrepareRun();
    PrintOptions PrintOptionsFor(const RunTexts& texts) const;
    /// Shows the device's dialog on the first section's paper, which `copy` hands to it.
    bool EditPaper(void (*copy)(PrinterSettings&, const tsSection&), bool (PtrDevice::*showDialog)());

    void ConnectForRun();
    void CreateSectionStack();
    bool PopSection();
    bool TurnPage();
    void TakePaperOf(const tsSection& section);
    int SkipPages(int from, int wanted);
    void DiscardPage();
    PrintAnswer PrintPage();
    PrintAnswer PrintSections();
    bool ChangesSheet(const tsSection& section) const;
    bool NeedsOwnPage(const tsSection& section) const;
    void JoinPage(tsSection& section, const tsSection& previous);
    void ReportFailure(const Error& error);

    int EndBeforeSummary() const;
    void List(tsSection& section, int number);
    void Unlist(const tsSection& section);
    void LeaveCurrentSection();

    /// While all sections compile, those inside others have compiled their data and variables already.
    bool validating_ = false;
    int validationPass_ = 0;
    std::vector<tsSection*> aSections;
    std::vector<std::unique_ptr<tsSection>> topLevel_; ///< Only owns them; the order is that of `aSections`.
    tsSection* current_ = nullptr;
    ReportObserver* observer_ = nullptr;
    bool lRptUpdated = false;
    int announcedChanges_ = 0;
    QString printFileAsRead_;
};

} // namespace tessaly
