#pragma once

#include "engine/support/messages.h"

namespace tessaly {

/// Shows one of the four message boxes and waits for the answer.
Answer RunMessageBox(QWidget* owner, MessageKind kind, const QString& caption, const QString& message);

} // namespace tessaly
