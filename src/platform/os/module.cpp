#include "platform/os/module.h"

#include "platform/os/paths.h"

#include <QFile>
#include <QStringList>
#include <QVersionNumber>

#include <dlfcn.h>

namespace tessaly {
namespace {

QString SharedObjectName(const QString& fileName)
{
    const QString extension = ExtensionOf(fileName);
    if (!extension.isEmpty() && extension.compare(u".dll", Qt::CaseInsensitive) != 0)
        return fileName;
    return "lib" + WithExtension(fileName, ".so").toLower();
}

/// Whether a relative folder leads out of the one that it is taken from, as "..\\lib" does.
bool ClimbsOut(const QString& directory)
{
    return QString(directory).replace(u'\\', u'/').split(u'/').contains(QStringLiteral(".."));
}

/// What to offer the system's loader, best first. Each has a folder, but for a bare name at the end, which
/// the loader looks for only where the system keeps libraries.
QStringList Candidates(const QString& name, const QString& base)
{
    const QString directory = DirectoryOf(name);
    const QString fileName = SharedObjectName(FileNameOf(name));
    QStringList candidates;
    if (IsAbsolutePath(name)) {
        candidates << ResolvePath(directory + fileName);
    } else if (!ClimbsOut(directory)) {
        for (const QString& home : {LibraryDirectory(), ProgramDirectory(), WithSeparator(base)}) {
            if (IsAbsolutePath(home))
                candidates << ResolvePath(home + directory + fileName);
        }
    }
    // Whatever the system's loader would take from the current directory is left out.
    candidates.removeIf([](const QString& candidate) { return !candidate.startsWith(u'/'); });
    if (directory.isEmpty())
        candidates << fileName;
    return candidates;
}

} // namespace

Module Module::Load(const QString& name, const QString& base)
{
    return Open(name, base, RTLD_NOW | RTLD_LOCAL);
}

Module Module::FindLoaded(const QString& name)
{
    return Open(name, {}, RTLD_LAZY | RTLD_NOLOAD);
}

std::optional<QString> Module::Find(const QString& name, const QString& base)
{
    for (const QString& candidate : Candidates(name, base)) {
        if (IsAbsolutePath(candidate) && IsPlainFile(candidate))
            return candidate;
    }
    return std::nullopt;
}

QVersionNumber Module::StatedVersion(const QString& path)
{
    constexpr QByteArrayView mark = TESSALY_MODULE_VERSION_MARK;
    QFile file(path);
    const QByteArray content = OpenToRead(file) == Opening::Opened ? file.readAll() : QByteArray();
    const qsizetype found = content.indexOf(mark);
    if (found < 0)
        return {};
    return QVersionNumber::fromString(QLatin1StringView(content.constData() + found + mark.size()));
}

Module Module::Open(const QString& name, const QString& base, int flags)
{
    Module module;
    for (const QString& candidate : Candidates(name, base)) {
        // The loader would wait for ever on a pipe.
        if (IsAbsolutePath(candidate) && !IsPlainFile(candidate))
            continue;
        if (void* handle = dlopen(QFile::encodeName(candidate).constData(), flags)) {
            module.handle_.reset(handle, dlclose);
            break;
        }
    }
    return module;
}

void* Module::Address(const char* name) const
{
    return handle_ ? dlsym(handle_.get(), name) : nullptr;
}

} // namespace tessaly
