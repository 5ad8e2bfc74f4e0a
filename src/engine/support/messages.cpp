/*
 * Gives the four message boxes one common path: each names its MessageKind and goes through Show,
 * which passes caption and message through ShownNames and hands them to the prompts in force at
 * that moment.
 */
#include "engine/support/messages.h"

#include "engine/support/prompts.h"
#include "platform/os/paths.h"

namespace tessaly {
namespace {

Answer Show(QWidget* owner, MessageKind kind, const Phrase& caption, const Phrase& message)
{
    return CurrentPrompts().ShowMessage(owner, kind, ShownNames(caption.Words()),
                                        ShownNames(message.Words()));
}

} // namespace

Answer ErrorMsg(QWidget* owner, const Phrase& caption, const Phrase& message)
{
    return Show(owner, MessageKind::Error, caption, message);
}

Answer InfoMsg(QWidget* owner, const Phrase& caption, const Phrase& message)
{
    return Show(owner, MessageKind::Information, caption, message);
}

bool YesNo(QWidget* owner, const Phrase& caption, const Phrase& message)
{
    // Every answer but Yes counts as a no, so the unattended Prompts never confirm.
    return Show(owner, MessageKind::YesNo, caption, message) == Answer::Yes;
}

Answer YesNoCancel(QWidget* owner, const Phrase& caption, const Phrase& message)
{
    return Show(owner, MessageKind::YesNoCancel, caption, message);
}

} // namespace tessaly
