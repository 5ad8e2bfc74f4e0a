#include "engine/printing/gdi_object_cache.h"

#include "platform/graphics/device_context.h"

namespace tessaly {
namespace {

template <typename Cached, typename Wanted>
bool Replace(Cached& cached, const Wanted& wanted)
{
    if (cached == wanted)
        return false;
    cached = wanted;
    return true;
}

} // namespace

bool GDIObjectCache::Select(DeviceContext& context, const Font& font)
{
    const bool changed = Replace(font_, font);
    if (changed)
        context.SelectFont(font);
    return changed;
}

bool GDIObjectCache::Select(DeviceContext& context, const Pen& pen)
{
    const bool changed = Replace(pen_, pen);
    if (changed)
        context.SelectPen(pen);
    return changed;
}

bool GDIObjectCache::Select(DeviceContext& context, const Brush& brush)
{
    const bool changed = Replace(brush_, brush);
    if (changed)
        context.SelectBrush(brush);
    return changed;
}

bool GDIObjectCache::SetTextColor(DeviceContext& context, Color color)
{
    const bool changed = Replace(textColor_, color);
    if (changed)
        context.SetTextColor(color);
    return changed;
}

void GDIObjectCache::SelectGDIPen(DeviceContext& context) const
{
    if (pen_)
        context.SelectPen(*pen_);
}

void GDIObjectCache::SelectGDIBrush(DeviceContext& context) const
{
    if (brush_)
        context.SelectBrush(*brush_);
}

void GDIObjectCache::ResetGDICache(DeviceContext& context)
{
    context.SelectFont(Font{});
    context.SelectPen(BlackPen);
    context.SelectBrush(WhiteBrush);
    *this = {};
}

void GDIObjectCache::SyncGDIObjs(DeviceContext& context) const
{
    if (font_)
        context.SelectFont(*font_);
    context.SetTextColor(textColor_);
    SelectGDIPen(context);
    SelectGDIBrush(context);
}

} // namespace tessaly
