#pragma once

#include <QString>

#include <memory>
#include <optional>

class QVersionNumber;

#define TESSALY_MODULE_VERSION_MARK "@(#)Tessaly module "

/// States a module's version, such as "2.37.0.1", where `Module::StatedVersion` finds it.
#define TESSALY_MODULE_VERSION(version)                                                                      \
    extern "C" [[gnu::used]] const char tsModuleVersion[] = TESSALY_MODULE_VERSION_MARK version

namespace tessaly {

/// A shared object loaded at run time, freed when its last `Module` goes.
class Module {
public:
    /// No module.
    Module() = default;

    /// Loads a module by its Windows or Unix name: "X.DLL" and "X" mean "libx.so". A relative name is looked
    /// for beside this library, beside the host program and in `base`, the folder of the settings that named
    /// it; a bare one then where the system keeps libraries. A drive letter stands for the root, and a
    /// relative name that leads up out of those folders is not loaded. The current directory is never
    /// searched, and only ordinary files are loaded. The result is empty when that fails.
    static Module Load(const QString& name, const QString& base = {});

    /// The module of that name if the process has loaded it already; nothing new is loaded.
    static Module FindLoaded(const QString& name);

    /// The file beside this library, the host program or in `base` that `Load` would take for the name.
    static std::optional<QString> Find(const QString& name, const QString& base = {});

    /// The version that a module's file states, read without loading it; null when it states none.
    static QVersionNumber StatedVersion(const QString& path);

    explicit operator bool() const { return handle_ != nullptr; }

    /// The system's handle, for passing on to another module.
    void* Handle() const { return handle_.get(); }

    /// The exported function of that name, such as `Entry<int(int)>("Twice")`; null when there is none.
    template <class Function>
    Function* Entry(const char* name) const
    {
        return reinterpret_cast<Function*>(Address(name));
    }

    bool Exports(const char* name) const { return Address(name) != nullptr; }

private:
    static Module Open(const QString& name, const QString& base, int flags);
    void* Address(const char* name) const;

    std::shared_ptr<void> handle_;
};

} // namespace tessaly
