#pragma once

#include <QRect>
#include <QString>

#include <memory>
#include <optional>
#include <variant>

namespace tessaly {

class ExportObject;

struct PrintOptions {
    QString title = "Tessaly Report"; ///< The name of the print job.
    QString printFile = {};           ///< Where a job for a file goes; "PRINT.PRN" when blank.
    /// The file is only what the report stored, which is offered when the user is asked and never written
    /// unasked: a report must not choose where a host's output goes.
    bool printFileOffered = false;
    /// Offered in place of "PRINT.PRN" when the user is asked for the file and `printFile` is blank.
    QString proposedFile = {};
    QString caption = "Tessaly";        ///< Of the progress box and the preview window.
    QString message = "Please Wait..."; ///< In the progress box.
    bool preBody = false;               ///< Page 1 is the owner's `PrintPreBody`.
    bool postBody = false;              ///< The owner's `PrintPostBody` follows the body.
};

enum class ShowState { Normal = 1, Minimized = 2, Maximized = 3 };
enum class ZoomStep { WholePage = 0, PageWidth = 1, FullSize = 2 };
enum class PreviewWindowKind { Dialog, MdiChild };

/// Where a window stood, so that the next one can open there.
struct WindowPlacement {
    QRect normalGeometry;
    ShowState showState = ShowState::Normal;
};

struct PreviewOptions {
    PrintOptions print = {}; ///< Also serves a print or export run that the user starts from the preview.
    bool modal = true;
    ShowState showState = ShowState::Normal;
    std::optional<ZoomStep> zoom = {}; ///< By default that of the device's last preview.
    PreviewWindowKind window = PreviewWindowKind::Dialog;
    /// Of the progress box when the user prints from the preview, in place of `print.caption`.
    std::optional<QString> printCaption = {};
};

/// An export object, the name of an export type such as "PDF", or nothing to let the user choose.
using ExportTarget = std::variant<std::monostate, std::shared_ptr<ExportObject>, QString>;

struct ExportOptions {
    ExportTarget target = {};
    QString fileName = {};        ///< Counts only with the name of a type.
    bool fileNameOffered = false; ///< As `PrintOptions::printFileOffered`.
    /// Of the document, where the type keeps one. A report's own export goes by the report's title, and
    /// another by `PrintOptions::title`.
    std::optional<QString> title = {};
    QString caption = {};
    std::optional<QString> message = {};
    bool preBody = false;
    bool postBody = false;
};

/// How a run ended.
enum class RunOutcome {
    None, ///< No run has been made, or it is still going, or it was a preview that ran.
    /// The job is with the print server, or the file is whole and in its place. Expressions that could not
    /// be worked out on some rows have been told of; there they counted as false or empty.
    Delivered,
    NothingToPrint, ///< There was no page; no job or file was made. Only a preview says so.
    Cancelled,
    /// The user has been told why, unless the report's owner gave up without a word. A run that was refused
    /// ends so too, as does one of a report that goes on past the last page that a run can make.
    Failed,
};

} // namespace tessaly
