/*
 * Picks the text that an error shows and lends it out as UTF-8.
 */
#include "platform/runtime/error.h"

#include <utility>

namespace tessaly {

Error::Error(QString description, QString subCodeText)
    : Description(std::move(description)), SubCodeText(std::move(subCodeText))
{
}

const QString& Error::Message() const
{
    return Description.isEmpty() ? SubCodeText : Description;
}

const char* Error::what() const noexcept
{
    // Stored in the object because the returned pointer must stay valid after this call.
    what_ = Message().toUtf8();
    return what_.constData();
}

} // namespace tessaly
