// A settings file is read as the library reads its own: sections and keys looked up, a section listed, a key
// written and deleted again. What is written must read back, and every other key must keep its value. Now
// and then a mutation repeats one of the lines many times, so that long sections and long files are tried
// too.

#include "engine/support/settings.h"
#include "fuzz_support.h"

#include <QByteArrayList>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <random>

using namespace tessaly;

namespace {

void Check(bool holds)
{
    if (!holds)
        std::abort();
}

/// The first section's name and keys, as the file gives them, to ask for.
struct Names {
    QString section = "Environment";
    QStringList keys = {"TempPath", "LanguageDLL32"};
};

Names NamesIn(const tsIniFileSpec& settings, const QByteArray& bytes)
{
    Names names;
    for (const QByteArray& line : bytes.split('\n')) {
        const QByteArray trimmed = line.trimmed();
        if (trimmed.startsWith('[') && trimmed.contains(']')) {
            names.section = QString::fromUtf8(trimmed.mid(1, trimmed.indexOf(']') - 1)).trimmed();
            break;
        }
    }
    // A few are enough: each lookup reads the whole file, which has just changed.
    for (const tsIniFileSpec::Entry& entry : settings.GetSection(names.section)) {
        if (names.keys.size() < 8)
            names.keys << entry.key;
    }
    return names;
}

} // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned int seed)
{
    return fuzz::MutateOrGrow(
        data, size, maxSize, seed, [](const QByteArray& bytes, auto& random, qsizetype most) {
            const QByteArrayList lines = bytes.split('\n');
            if (lines.size() < 2)
                return QByteArray();
            const QByteArray line = lines[random() % lines.size()] + '\n';
            const qsizetype at = bytes.indexOf(line);
            return fuzz::Repeated(bytes, at, at + line.size(), 1 + random() % 10'000, most);
        });
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzz::StartQuietly(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = fuzz::Bytes(data, size);
    const tsIniFileSpec settings(fuzz::WriteScratch("DADOV.INI", bytes));
    const Names names = NamesIn(settings, bytes);
    std::vector<tsIniFileSpec::Entry> before = settings.GetSection(names.section);
    for (const QString& key : names.keys)
        settings.GetString(names.section, key, "default");
    settings.GetInt("Engine", "Yield");

    // A new key, in a section that may or may not be there.
    const QString key = "FuzzKey";
    const QString value = " a \"value\" ";
    if (!settings.WriteString(names.section, key, value))
        return 0;
    Check(settings.GetString(names.section, key) == value.trimmed());
    std::vector<tsIniFileSpec::Entry> after = settings.GetSection(names.section);
    std::erase_if(after, [&](const tsIniFileSpec::Entry& entry) {
        return entry.key.compare(key, Qt::CaseInsensitive) == 0;
    });
    std::erase_if(before, [&](const tsIniFileSpec::Entry& entry) {
        return entry.key.compare(key, Qt::CaseInsensitive) == 0;
    });
    Check(after == before);

    Check(settings.DeleteEntry(names.section, key));
    Check(settings.GetString(names.section, key, "gone") == "gone");
    return 0;
}
