#pragma once

#include "platform/graphics/brush.h"
#include "platform/graphics/color.h"
#include "platform/graphics/font.h"
#include "platform/graphics/pen.h"

#include <optional>

namespace tessaly {

class DeviceContext;

/// Remembers the font, text colour, pen and brush that are selected into a context, so that a page records a
/// selection only when it changes something. Whoever selects past the cache puts the old value back.
class GDIObjectCache {
public:
    /// Each answers whether the value differed from the cached one and so was selected.
    bool Select(DeviceContext& context, const Font& font);
    bool Select(DeviceContext& context, const Pen& pen);
    bool Select(DeviceContext& context, const Brush& brush);
    bool SetTextColor(DeviceContext& context, Color color);

    /// Select the cached pen or brush again, if there is one.
    void SelectGDIPen(DeviceContext& context) const;
    void SelectGDIBrush(DeviceContext& context) const;

    /// Selects the default font, pen and brush, and empties the cache.
    void ResetGDICache(DeviceContext& context);

    /// Selects all that is cached into a context that has lost it. The text colour is always set.
    void SyncGDIObjs(DeviceContext& context) const;

private:
    std::optional<Font> font_;
    std::optional<Pen> pen_;
    std::optional<Brush> brush_;
    Color textColor_;
};

} // namespace tessaly
