#pragma once

#include "engine/support/text_id.h"

#include <span>

namespace tessaly {

/// One text in one language, in UTF-8.
struct Wording {
    TextId text;
    const char* words;
};

using Area = std::span<const Wording>;

} // namespace tessaly
