// An export module with one type, "TEXT", which writes the text of each page on a line of its own. The user
// is played by the variable TEXT_EXPORT_FILE: it is the file chosen, and without it the choice is cancelled.

#include "engine/printing/export_library.h"
#include "harness/shapeless_receiver.h"
#include "platform/os/safe_file.h"

namespace tessaly::test {
namespace {

class TextExport : public ExportObject, ShapelessReceiver {
    QString Title() const override { return "Text"; }
    QString GetFileName(QWidget*) override { return qEnvironmentVariable("TEXT_EXPORT_FILE"); }

    bool StartDoc(PtrDevice&, int, int) override { return true; }
    void StartPage() override {}
    ExportReceiver& MFStructure() override { return *this; }
    void EndDoc() override { (void)ReplaceFile(FileName, text_); }
    void AbortDoc() override {}

    bool EndPage() override
    {
        text_ += '\n';
        return true;
    }

    bool ExtTextOut(const DrawingState&, int, int, const TextOutRecord& piece) override
    {
        text_ += piece.text.toUtf8();
        return true;
    }

    QByteArray text_;
};

class TextLibrary : public ExportLibrary {
    std::unique_ptr<ExportObject> CreateExportFromType(const QString& type) override
    {
        return type == "TEXT" ? std::make_unique<TextExport>() : nullptr;
    }

    std::unique_ptr<ExportObject> ChooseExportType(QWidget*) override { return CreateExportFromType("TEXT"); }

    std::unique_ptr<ProgressBox> OpenExportBox(QWidget*, const QString&, const QString&) override
    {
        return std::make_unique<ProgressBox>();
    }
};

} // namespace
} // namespace tessaly::test

TESSALY_MODULE_VERSION("2.37.0.12");

void TSEXPORT26()
{
    tessaly::RegisterExportLibrary(std::make_unique<tessaly::test::TextLibrary>());
}
