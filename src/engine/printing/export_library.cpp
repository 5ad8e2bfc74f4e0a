#include "engine/printing/export_library.h"

#include "engine/support/errors.h"
#include "engine/support/language.h"
#include "engine/support/messages.h"
#include "engine/support/texts/printing.h"

#include <QVersionNumber>

#include <utility>

namespace tessaly {
namespace {

struct LoadedModule {
    Module code; // First, so that it is the last to go.
    std::unique_ptr<ExportLibrary> library;
};

std::shared_ptr<ExportLibrary> current;
LoadedModule* beingLoaded = nullptr;

std::shared_ptr<ExportLibrary> Load(const QString& path)
{
    if (!QVersionNumber(2, 37, 0).isPrefixOf(Module::StatedVersion(path)))
        return nullptr;

    const auto loaded = std::make_shared<LoadedModule>(LoadedModule{Module::Load(path)});
    if (auto* entry = loaded->code.Entry<void()>("TSEXPORT26")) {
        beingLoaded = loaded.get();
        Contained(entry);
        beingLoaded = nullptr;
    }
    if (!loaded->library)
        return nullptr;
    return {loaded, loaded->library.get()};
}

} // namespace

void RegisterExportLibrary(std::unique_ptr<ExportLibrary> library)
{
    if (beingLoaded)
        beingLoaded->library = std::move(library);
}

std::shared_ptr<ExportLibrary> tsCheckExportDLL(const QString& moduleName)
{
    if (current)
        return current;

    const auto path = Module::Find(moduleName);
    if (!path) {
        ErrorMsg(nullptr, Text::ExportErrorCaption, Text::ExportModuleMissing);
        return nullptr;
    }
    current = Load(*path);
    if (!current)
        ErrorMsg(nullptr, Text::ExportErrorCaption, tsLangString(Text::ExportModuleRefused) + ": " + *path);
    return current;
}

std::shared_ptr<ExportObject> TiedToLibrary(std::unique_ptr<ExportObject> object,
                                            std::shared_ptr<ExportLibrary> library)
{
    if (!object)
        return nullptr;
    return {object.release(), [library = std::move(library)](ExportObject* dying) { delete dying; }};
}

void _tsAxittsExportLibrary()
{
    current.reset();
}

void SetTsExportLangDLL()
{
    if (!tsLangDLLHandle())
        return;
    if (const auto library = tsCheckExportDLL())
        library->SetLanguage(tsLangDLLHandle());
}

} // namespace tessaly
