#include "ui/controls/file_dialogs.h"

#include "engine/printing/document_run.h"
#include "engine/support/errors.h"
#include "engine/support/texts/controls.h"
#include "platform/os/paths.h"
#include "ui/forms/dialog_window.h"
#include "ui/forms/nested_loop.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QListView>
#include <QRegularExpression>
#include <QTreeView>

#include <utility>

namespace tessaly {
namespace {

/// The filters as Qt wants them: "Pictures (*.JPG *.JPEG)".
QStringList NameFilters(const QStringList& names, const QStringList& filters)
{
    QStringList nameFilters;
    for (int index = 0; index < filters.size(); ++index) {
        const QString patterns = QString(filters[index]).replace(u';', u' ').replace("*.*", "*").simplified();
        nameFilters << QString("%1 (%2)").arg(names.value(index, patterns), patterns);
    }
    return nameFilters << tsLangString(Text::AllFiles) + " (*)";
}

/// The extension in the first pattern of such a filter; empty when that has none, or no fixed one.
QString SuffixOf(const QString& nameFilter)
{
    return QRegularExpression(R"(\(\*\.(\w+)( [^()]*)?\)$)").match(nameFilter).captured(1);
}

/// Qt's own dialog, since those of the desktops close before a name can be refused.
class CheckedFileDialog : public QFileDialog {
public:
    CheckedFileDialog(QWidget* owner, const Phrase& caption, const QStringList& nameFilters, FileCheck check)
        : QFileDialog(OwnerWindow(owner), caption.Words()), check_(std::move(check))
    {
        setOptions(DontUseNativeDialog | HideNameFilterDetails);
        setNameFilters(nameFilters);
        // Qt's own widths cut the sizes and dates of the detailed view short.
        if (auto* details = findChild<QTreeView*>("treeView")) {
            details->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
            details->header()->setSectionResizeMode(0, QHeaderView::Stretch);
        }
        const QFontMetrics metrics = fontMetrics();
        resize(sizeHint().expandedTo({metrics.averageCharWidth() * 110, metrics.height() * 30}));
    }

    QString Run(const QString& fileName)
    {
        const QFileInfo start(ResolvePath(fileName));
        if (start.isDir()) {
            setDirectory(start.absoluteFilePath());
        } else if (!fileName.isEmpty()) {
            if (start.dir().exists())
                setDirectory(start.absolutePath());
            selectFile(start.fileName());
        }
        CenterWindow(*this);
        return InNestedLoop([this] { return exec(); }) == Accepted ? selectedFiles().value(0) : QString();
    }

protected:
    /// A file to be saved is checked before Qt asks whether to replace it: a question about a file that is
    /// refused afterwards has no good answer.
    void accept() override
    {
        const QString path = selectedFiles().value(0);
        const bool saving = acceptMode() == AcceptSave && !path.isEmpty() && !QFileInfo(path).isDir();
        if (!saving || Checks(path))
            QFileDialog::accept();
    }

    /// By now Qt has entered folders and refused missing files.
    void done(int result) override
    {
        if (result != Accepted || acceptMode() == AcceptSave || Checks(selectedFiles().value(0)))
            QFileDialog::done(result);
    }

private:
    bool Checks(const QString& path)
    {
        if (Contained([&] { return Takes(path); }).value_or(false))
            return true;
        if (auto* files = findChild<QListView*>("listView"))
            files->clearSelection(); // or the refused file might be answered in place of the next one
        return false;
    }

    bool Takes(const QString& path)
    {
        const QFileInfo file(path);
        if (acceptMode() == AcceptSave && !(file.exists() ? file : QFileInfo(file.path())).isWritable()) {
            ErrorMsg(this, windowTitle(), tsLangString(Text::FileNotWritable).arg(path));
            return false;
        }
        return !check_ || check_(path);
    }

    FileCheck check_;
};

} // namespace

QString OpenFileName32(QWidget* owner, const Phrase& caption, const QString& fileName,
                       const QStringList& filterNames, const QStringList& filters, const FileCheck& check)
{
    CheckedFileDialog dialog(owner, caption, NameFilters(filterNames, filters), check);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return dialog.Run(fileName);
}

QString SaveFileName32(QWidget* owner, const Phrase& caption, const QString& fileName,
                       const QStringList& filterNames, const QStringList& filters, const FileCheck& check)
{
    CheckedFileDialog dialog(owner, caption, NameFilters(filterNames, filters), check);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(SuffixOf(dialog.nameFilters().first()));
    QObject::connect(&dialog, &QFileDialog::filterSelected,
                     [&](const QString& nameFilter) { dialog.setDefaultSuffix(SuffixOf(nameFilter)); });
    return dialog.Run(fileName);
}

FileCheck OutputFileCheck(const Phrase& caption)
{
    return [caption](const QString& path) {
        const auto refusal = OverwrittenInput(path);
        if (refusal)
            ErrorMsg(QApplication::activeModalWidget(), caption, *refusal);
        return !refusal;
    };
}

} // namespace tessaly
