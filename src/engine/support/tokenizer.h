#pragma once

#include <QString>
#include <QStringView>

namespace tessaly {

/// Where the name that starts at `start` of an expression ends: the index of the first operator, bracket or
/// blank outside quotes and square brackets, else the text's size. Indexes count from 0.
qsizetype NextTokenPos(QStringView text, qsizetype start);

/// Whether delimiters inside quotes and square brackets are plain characters.
enum class Quotes { Ignored, Respected };

/// Takes a text apart at delimiters, one field at a time. Blanks and empty fields are kept.
class Tokenizer {
public:
    Tokenizer(QString text, QStringView delimiters, Quotes quotes = Quotes::Ignored);

    /// The next field; empty once they are used up.
    QString TokenNext();

    /// Whether the last field has been taken.
    bool TokenEnd() const { return right_ >= text_.size(); }

    /// The indexes of the delimiters around the field taken last: -1 and the text's size at its ends.
    qsizetype LeftTokenSepPos() const { return left_; }
    qsizetype RightTokenSepPos() const { return right_; }

private:
    QString text_;
    QString delimiters_;
    Quotes quotes_;
    qsizetype left_ = -1;
    qsizetype right_ = -1;
};

} // namespace tessaly
