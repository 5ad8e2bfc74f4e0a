#include "engine/support/language.h"

#include "engine/support/messages.h"
#include "engine/support/settings.h"
#include "platform/os/module.h"

#include <utility>

namespace tessaly {
namespace {

using LoadString = const char*(int);

Module languageModule;
LoadString* loadString = nullptr;
bool languageChosen = false;

void Complain(const QString& message)
{
    ErrorMsg(nullptr, "Tessaly", message);
}

/// False when the module cannot be loaded at all, which is for the caller to report.
bool ReplaceLanguage(const QString& name)
{
    languageChosen = true;
    loadString = nullptr;
    languageModule = {};

    const Module module = Module::Load(name, WorkingDirectory());
    if (module.Exports("TSVERSION26")) {
        languageModule = module;
        loadString = module.Entry<LoadString>("tsLoadString");
    } else if (module) {
        Complain("File is not an TS 2.6 Language File: " + name);
    }
    return static_cast<bool>(module);
}

/// The settings decide only if the host has not named a module by the time the first text is needed.
void LoadOnFirstUse()
{
    if (!languageChosen)
        _LoadTsLanguageDLL();
}

} // namespace

QString tsLangString(TextId text)
{
    return tsLangString(text.Number());
}

QString tsLangString(int number)
{
    LoadOnFirstUse();
    return loadString ? QString::fromUtf8(loadString(number)) : QString();
}

void SetTsRunLangDLL(const QString& name)
{
    static bool warned = false;
    if (!ReplaceLanguage(name) && !std::exchange(warned, true))
        Complain("Cannot load language library: " + name);
}

void _LoadTsLanguageDLL()
{
    const QString name = Settings().GetString("Environment", "LanguageDLL32");
    ReplaceLanguage(name.isEmpty() ? "TS2ENG32.DLL" : name);
}

void* tsLangDLLHandle()
{
    LoadOnFirstUse();
    return languageModule.Handle();
}

} // namespace tessaly
