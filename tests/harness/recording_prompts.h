#pragma once

#include "engine/support/prompts.h"

#include <QStringList>

#include <deque>
#include <vector>

namespace tessaly::test {

/// Notes what the user would have been shown and answers in their place, so that no test waits for a dialog.
class RecordingPrompts : public Prompts {
public:
    struct Message {
        MessageKind kind;
        QString caption;
        QString text;
    };

    bool ShowError(const QString& message, bool offerSuppress) override;
    Answer ShowMessage(QWidget* owner, MessageKind kind, const QString& caption,
                       const QString& text) override;
    std::optional<QString> BuildExpression(QWidget* owner, const ExpressionRequest& request) override;
    std::unique_ptr<ProgressBox> OpenProgressBox(QWidget* owner, const QString& caption,
                                                 const QString& message) override;

    /// The texts of all errors and messages, for `EXPECT_THAT(Prompted().Shown(), IsEmpty())` and the like.
    QStringList Shown() const;

    QStringList errors;
    std::vector<Message> messages;

    /// Replies to the coming yes-or-no questions. Once they are used up, questions are declined.
    std::deque<Answer> answers;
    bool ticksSuppress = false;

    /// What the user enters in the coming expression builders. Once they are used up, it is cancelled.
    std::deque<QString> expressions;
    QStringList offeredExpressions; ///< The texts that those were opened with.
    QStringList progressCaptions;   ///< Of the progress boxes opened.
};

/// The prompts in force in every test; each test starts with new ones.
/// To see the real dialogs, put `DialogPrompts` in force with a `ScopedPrompts`.
RecordingPrompts& Prompted();

} // namespace tessaly::test
