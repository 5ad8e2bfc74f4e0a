// The export module, libtsexport.so.

#include "engine/printing/export_library.h"
#include "engine/printing/ptr_device.h"
#include "engine/support/file_folders.h"
#include "engine/support/language.h"
#include "engine/support/texts/exporting.h"
#include "export_dialogs.h"
#include "export_types.h"
#include "page_collector.h"
#include "ui/controls/file_dialogs.h"
#include "ui/prompts/dialog_prompts.h"

namespace tessaly {
namespace {

/// On the command line there is nobody to ask, and every question counts as cancelled.
bool DialogsAreShown()
{
    return dynamic_cast<DialogPrompts*>(&CurrentPrompts()) != nullptr;
}

class FileExport : public ExportObject {
public:
    explicit FileExport(const tsExportType& type) : type_(type) {}

    QString Title() const override { return tsLangString(type_.title); }

    QString GetFileName(QWidget* owner) override
    {
        if (!DialogsAreShown())
            return {};
        const QString chosen = SaveFileName32(owner, Text::ExportFileCaption, FileName, {Title()},
                                              {type_.filePatterns}, OutputFileCheck(Text::ExportFileCaption));
        NoteChosenFile(FileKind::Export, chosen);
        return chosen;
    }

    // Opens the output under `FileName`, which must be set by now. The device is kept by address,
    // so it has to outlive the page calls.
    bool StartDoc(PtrDevice& device, int, int) override
    {
        device_ = &device;
        document_ = type_.open(FileName, device.JobTitle());
        return true;
    }

    // The geometry is read anew for each page, since the paper may change between pages.
    void StartPage() override { collector_.StartPage(device_->Geometry()); }

    void ResetDC() override
    {
        // The report may set its paper before there is a document.
        if (document_)
            collector_.SetGeometry(device_->Geometry());
    }

    ExportReceiver& MFStructure() override { return collector_; }

    bool EndPage() override
    {
        // The page is complete only now, because the collector gathers its records between
        // `StartPage` and this call.
        document_->AddPage(collector_.Page());
        return true;
    }

    // `document_` is emptied before `Finish` runs. If that raises an error, the temporary owner
    // destroys the document, and a later `AbortDoc` or `ResetDC` finds none.
    void EndDoc() override { std::exchange(document_, nullptr)->Finish(); }
    void AbortDoc() override { document_.reset(); }

private:
    // Refers to a row of the static table in export_types.cpp, so it stays valid after the dialog
    // that chose it is gone.
    const tsExportType& type_;
    PtrDevice* device_ = nullptr;
    PageCollector collector_;
    std::unique_ptr<ExportDocument> document_;
};

// Makes a `FileExport` from a type's name or from the user's choice. Either way a null result
// means that there is no export to run.
class Library : public ExportLibrary {
    std::unique_ptr<ExportObject> CreateExportFromType(const QString& name) override
    {
        for (const tsExportType& type : ExportTypes()) {
            // Case does not count, so `pdf` finds the row named `PDF`.
            if (name.compare(type.name, Qt::CaseInsensitive) == 0)
                return std::make_unique<FileExport>(type);
        }
        return nullptr;
    }

    std::unique_ptr<ExportObject> ChooseExportType(QWidget* owner) override
    {
        if (!DialogsAreShown())
            return nullptr;
        tsExportTypeDlg dialog(owner);
        return dialog.Show() ? std::make_unique<FileExport>(dialog.Chosen()) : nullptr;
    }

    std::unique_ptr<ProgressBox> OpenExportBox(QWidget* owner, const QString& caption,
                                               const QString& message) override
    {
        // Without dialogs the current prompts supply the box, and no `tsExportDlg` is made.
        if (!DialogsAreShown())
            return CurrentPrompts().OpenProgressBox(owner, caption, message);
        return std::make_unique<tsExportDlg>(owner, caption, message);
    }
};

} // namespace
} // namespace tessaly

TESSALY_MODULE_VERSION("2.37.0.1");

void TSEXPORT26()
{
    tessaly::RegisterExportLibrary(std::make_unique<tessaly::Library>());
}
