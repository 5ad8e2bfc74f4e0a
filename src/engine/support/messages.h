#pragma once

#include "engine/support/language.h"

#include <QString>

class QWidget;

// The four message boxes. They show plain text, in which a carriage return breaks the line, and go through
// `Prompts`. A null owner means the active window.

namespace tessaly {

/// Stands in wherever a code turns out to have no meaning. It is the same in every language.
inline constexpr char internalErrorText[] = "Internal Error::Please report to Halvorn";

enum class MessageKind { Error, Information, YesNo, YesNoCancel };

/// The button that ended a message box.
enum class Answer { Ok = 1, Cancel = 2, Yes = 6, No = 7 };

/// A message or caption, given as a text's name or as its words.
class Phrase {
public:
    Phrase(QString words) : words_(std::move(words)) {}
    Phrase(const char* words) : words_(words) {}
    Phrase(TextId text) : words_(tsLangString(text)) {}
    Phrase(TextName auto name) : Phrase(TextId(name)) {}

    const QString& Words() const { return words_; }

private:
    QString words_;
};

Answer ErrorMsg(QWidget* owner, const Phrase& caption, const Phrase& message);
Answer InfoMsg(QWidget* owner, const Phrase& caption, const Phrase& message);
bool YesNo(QWidget* owner, const Phrase& caption, const Phrase& message);

/// Closing the box counts as Cancel.
Answer YesNoCancel(QWidget* owner, const Phrase& caption, const Phrase& message);

} // namespace tessaly
