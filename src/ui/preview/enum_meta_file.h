#pragma once

#include "platform/graphics/page_record.h"

namespace tessaly {

class DeviceContext;

/// The code of a comment that names a temporary file which the page no longer needs once it has been played.
inline constexpr int temporaryFileComment = 999999;

/// For hosts that walk a recorded page themselves: plays one record, and answers true for "go on".
///
/// Each picture is first moved to just below the one before it, for as long as the library is loaded. The
/// file of a `temporaryFileComment` is erased, but only if it is one that `TempFile` handed out.
bool tsEnumMetaFile(DeviceContext& context, PageRecord& record);

} // namespace tessaly
