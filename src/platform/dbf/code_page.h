#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace tessaly {

/// A single-byte character set. Every byte has a character of its own, so no text is changed by a round trip.
class CodePage {
public:
    /// The code page that a table's language byte names; for one that names none, the ANSI setting decides.
    static const CodePage& ForLanguageDriver(std::uint8_t language);
    static const CodePage& Ansi();

    QString Decode(QByteArrayView bytes) const;
    /// Nothing when the text holds a character that the code page lacks.
    std::optional<QByteArray> Encode(const QString& text) const;

private:
    explicit CodePage(int number);
    static const CodePage& Numbered(int number);

    std::array<char16_t, 256> characters_{};
};

} // namespace tessaly
