#include "harness/locations.h"

#include <QDir>
#include <QFile>
#include <gmock/gmock.h>

#include <elf.h>

#include <cstring>
#include <optional>

namespace tessaly::test {
namespace {

template <class Header>
std::optional<Header> At(const QByteArray& file, quint64 offset)
{
    Header header{};
    if (offset > quint64(file.size()) || quint64(file.size()) - offset < sizeof header)
        return std::nullopt;
    std::memcpy(&header, file.constData() + offset, sizeof header);
    return header;
}

/// The entries of the run-time search path that the dynamic section names, DT_RPATH and DT_RUNPATH alike;
/// nothing when the file is no 64-bit ELF file.
std::optional<QStringList> SearchPath(const QString& path)
{
    QFile elf(path);
    if (!elf.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray file = elf.readAll();
    const auto head = At<Elf64_Ehdr>(file, 0);
    if (!head || std::memcmp(head->e_ident, ELFMAG, SELFMAG) != 0 || head->e_ident[EI_CLASS] != ELFCLASS64)
        return std::nullopt;

    const auto section = [&](quint64 index) {
        return At<Elf64_Shdr>(file, head->e_shoff + index * sizeof(Elf64_Shdr));
    };
    QStringList entries;
    for (quint64 index = 0; index < head->e_shnum; ++index) {
        const auto dynamic = section(index);
        if (!dynamic || dynamic->sh_type != SHT_DYNAMIC)
            continue;
        const auto strings = section(dynamic->sh_link);
        if (!strings)
            return std::nullopt;
        for (quint64 at = 0; at + sizeof(Elf64_Dyn) <= dynamic->sh_size; at += sizeof(Elf64_Dyn)) {
            const auto entry = At<Elf64_Dyn>(file, dynamic->sh_offset + at);
            if (entry && (entry->d_tag == DT_RUNPATH || entry->d_tag == DT_RPATH))
                entries +=
                    QString::fromUtf8(file.constData() + strings->sh_offset + entry->d_un.d_val).split(u':');
        }
    }
    return entries;
}

TEST(SearchPaths, OfTheBuiltProgramsAndModulesNameNoRelativeFolder)
{
    QStringList files = {BuildPath("lib/libtessaly.so.2"), BuildPath("bin/tessaly")};
    for (const QString& module : QDir(BuildPath("lib")).entryList({"lib*.so"}, QDir::Files))
        files << BuildPath("lib/" + module);
    for (const QString& program : QDir(BuildPath("bin")).entryList(QDir::Files | QDir::Executable))
        files << BuildPath("bin/" + program);

    int read = 0;
    for (const QString& file : files) {
        const std::optional<QStringList> entries = SearchPath(file);
        if (!entries)
            continue;
        ++read;
        // An empty entry, or one that does not start at the root or at the file's own folder, is taken from
        // the current directory, where anybody may have put a library of that name.
        for (const QString& entry : *entries)
            EXPECT_TRUE(entry.startsWith("$ORIGIN") || entry.startsWith('/'))
                << file.toStdString() << ": \"" << entries->join(':').toStdString() << '"';
    }
    EXPECT_GE(read, 4);
    // The host finds the library as an installed one does.
    EXPECT_THAT(SearchPath(BuildPath("bin/tessaly")).value_or(QStringList()),
                testing::Contains("$ORIGIN/../lib"));
}

} // namespace
} // namespace tessaly::test
