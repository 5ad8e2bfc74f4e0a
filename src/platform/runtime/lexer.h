#pragma once

#include <QString>
#include <QStringView>

namespace tessaly {

/// Cuts the text of an expression into its words and signs, one at a time.
class Lexer {
public:
    enum class Kind {
        End,
        Number,
        Text, ///< spelt without its quotation marks
        Name,
        Sign, ///< an operator, a bracket or a dotted word such as .AND. and .T.
    };

    struct Token {
        Kind kind = Kind::End;
        QStringView spelling;

        /// Whether it is this sign, in either letter case.
        bool Is(QStringView sign) const;
    };

    explicit Lexer(QStringView text);

    const Token& Peek() const { return token_; }
    Token Take();

    /// Takes the next token if it is this sign.
    bool Accept(QStringView sign);

    /// Takes the next token, which must be this sign.
    void Expect(QStringView sign);

    /// Raises an error that says what is wrong and at which character.
    [[noreturn]] void Fail(const QString& problem) const;

private:
    Token Scan();
    Token ScanNumber();
    Token ScanText(QChar closingMark);
    Token ScanSign();
    Token Cut(Kind kind, qsizetype end);
    QChar At(qsizetype position) const;
    qsizetype Skip(qsizetype position, bool (*belongs)(QChar)) const;

    QStringView text_;
    qsizetype start_ = 0; ///< of the next token
    qsizetype end_ = 0;
    Token token_;
};

} // namespace tessaly
