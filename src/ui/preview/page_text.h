#pragma once

#include "engine/support/language.h"
#include "engine/support/texts/printing.h"

#include <QString>

namespace tessaly {

/// "Page 2 of 9"; or "Page 2" when the pages have not been counted, which a total of 0 says.
inline QString PageText(int page, int total)
{
    if (total > 0)
        return tsLangString(Text::PageXOfY)
            .replace("XXX", QString::number(page))
            .replace("YYY", QString::number(total));
    return tsLangString(Text::PageLabel) + (page > 0 ? QString::number(page) : QString());
}

} // namespace tessaly
