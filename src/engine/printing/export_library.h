#pragma once

#include "engine/printing/export_object.h"
#include "engine/support/progress_box.h"
#include "platform/os/module.h"

#include <QString>

#include <memory>

class QWidget;

namespace tessaly {

/// What the export module supplies. The module states its version with `TESSALY_MODULE_VERSION("2.37.0.x")`,
/// and hands over its `ExportLibrary` from its entry `TSEXPORT26`.
class ExportLibrary {
public:
    virtual ~ExportLibrary() = default;

    /// Null for a type that is not known.
    virtual std::unique_ptr<ExportObject> CreateExportFromType(const QString& type) = 0;
    /// Lets the user choose the type; null when that is cancelled.
    virtual std::unique_ptr<ExportObject> ChooseExportType(QWidget* owner) = 0;
    /// The box of an export run. It must show nothing while the prompts in force show nothing.
    virtual std::unique_ptr<ProgressBox> OpenExportBox(QWidget* owner, const QString& caption,
                                                       const QString& message) = 0;
    /// `handle` is the system's handle of the language module.
    virtual void SetLanguage(void* /*handle*/) {}
};

/// For `TSEXPORT26` to call.
void RegisterExportLibrary(std::unique_ptr<ExportLibrary> library);

/// The export module's library, loaded if need be; null after telling the user why not. The module's code
/// stays loaded while the pointer is held.
std::shared_ptr<ExportLibrary> tsCheckExportDLL(const QString& moduleName = "tsexport.dll");

/// Makes an object of the library keep the module's code loaded for as long as it lives. Null stays null.
std::shared_ptr<ExportObject> TiedToLibrary(std::unique_ptr<ExportObject> object,
                                            std::shared_ptr<ExportLibrary> library);

/// Lets go of the export module, which is unloaded once nothing of it is in use. The next export loads it
/// again.
void _tsAxittsExportLibrary();

/// Hands the language module, if one is loaded, to the export module.
void SetTsExportLangDLL();

} // namespace tessaly

extern "C" void TSEXPORT26();
