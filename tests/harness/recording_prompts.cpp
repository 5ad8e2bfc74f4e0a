/*
 * Takes the user's place: it records what would be shown and replies from queues that a test fills
 * beforehand. An empty queue means declining. `Prompted` hands out one instance per process, so
 * records and unused answers stay until it is reset.
 */
#include "harness/recording_prompts.h"

#include "engine/expressions/expression_request.h"
#include "engine/support/progress_box.h"

namespace tessaly::test {

bool RecordingPrompts::ShowError(const QString& message, bool offerSuppress)
{
    errors << message;
    return offerSuppress && ticksSuppress;
}

std::unique_ptr<ProgressBox> RecordingPrompts::OpenProgressBox(QWidget* owner, const QString& caption,
                                                               const QString& message)
{
    progressCaptions << caption;
    return Prompts::OpenProgressBox(owner, caption, message);
}

Answer RecordingPrompts::ShowMessage(QWidget*, MessageKind kind, const QString& caption, const QString& text)
{
    messages.push_back({kind, caption, text});
    // These kinds leave the queue alone, so answers meant for later questions keep their place.
    if (kind == MessageKind::Error || kind == MessageKind::Information)
        return Answer::Ok;
    // Without a queued answer the question is turned down, with No where Cancel isn't on offer.
    if (answers.empty())
        return kind == MessageKind::YesNo ? Answer::No : Answer::Cancel;
    const Answer answer = answers.front();
    answers.pop_front();
    return answer;
}

std::optional<QString> RecordingPrompts::BuildExpression(QWidget*, const ExpressionRequest& request)
{
    offeredExpressions << request.expression;
    if (expressions.empty())
        return std::nullopt;
    const QString expression = expressions.front();
    expressions.pop_front();
    return expression;
}

QStringList RecordingPrompts::Shown() const
{
    // Errors come first, then messages, whatever order the two kinds appeared in.
    QStringList shown = errors;
    for (const Message& message : messages)
        shown << message.text;
    return shown;
}

RecordingPrompts& Prompted()
{
    static RecordingPrompts prompts;
    return prompts;
}

} // namespace tessaly::test
