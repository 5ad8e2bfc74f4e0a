#include "platform/dbf/code_page.h"

#include "platform/runtime/error.h"
#include "platform/runtime/runtime_settings.h"

#include <iconv.h>

#include <algorithm>
#include <map>
#include <string_view>

namespace tessaly {
namespace {

constexpr int ansiCodePage = 1252;
constexpr int oemCodePage = 850;

struct LanguageDrivers {
    int codePage;
    std::string_view bytes;
};

constexpr LanguageDrivers languageDrivers[] = {
    {1252, "\x03\x57\x58\x59"},
    {437, "\x01\x09\x0B\x0D\x0F\x11\x15\x18\x19\x1B"},
    {850, "\x02\x0A\x0E\x10\x12\x14\x16\x1A\x1D\x25\x37"},
    {852, "\x1F\x22\x23\x64"},
    {866, "\x26\x65"},
    {865, "\x08\x17\x66"},
    {1250, "\xC8"},
    {1251, "\xC9"},
    {1254, "\xCA"},
    {1253, "\xCB"},
};

} // namespace

CodePage::CodePage(int number)
{
    const iconv_t converter = iconv_open("WCHAR_T", ("CP" + QByteArray::number(number)).constData());
    if (reinterpret_cast<std::intptr_t>(converter) == -1)
        throw Error(QString("This system doesn't know code page %1.").arg(number));

    for (std::size_t code = 0; code < characters_.size(); ++code) {
        char byte = static_cast<char>(code);
        auto character = static_cast<wchar_t>(code); // stays for a byte that the code page leaves undefined
        char* in = &byte;
        char* out = reinterpret_cast<char*>(&character);
        std::size_t inLeft = sizeof byte;
        std::size_t outLeft = sizeof character;
        iconv(converter, &in, &inLeft, &out, &outLeft);
        characters_[code] = static_cast<char16_t>(character);
    }
    iconv_close(converter);
}

const CodePage& CodePage::Numbered(int number)
{
    static std::map<int, CodePage> known;
    const auto found = known.find(number);
    return (found != known.end() ? found : known.emplace(number, CodePage(number)).first)->second;
}

const CodePage& CodePage::Ansi()
{
    return Numbered(ansiCodePage);
}

const CodePage& CodePage::ForLanguageDriver(std::uint8_t language)
{
    for (const auto& [codePage, bytes] : languageDrivers) {
        if (bytes.find(static_cast<char>(language)) != bytes.npos)
            return Numbered(codePage);
    }
    return Numbered(RuntimeSettings().ansi ? ansiCodePage : oemCodePage);
}

QString CodePage::Decode(QByteArrayView bytes) const
{
    QString text(bytes.size(), Qt::Uninitialized);
    std::ranges::transform(bytes, text.data(),
                           [this](char byte) { return characters_[static_cast<uchar>(byte)]; });
    return text;
}

std::optional<QByteArray> CodePage::Encode(const QString& text) const
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar character : text) {
        const char16_t unit = character.unicode();
        const auto code = unit < 0x80 ? unit : std::ranges::find(characters_, unit) - characters_.begin();
        if (code == std::ssize(characters_))
            return std::nullopt;
        bytes += static_cast<char>(code);
    }
    return bytes;
}

} // namespace tessaly
