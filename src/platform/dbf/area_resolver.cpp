#include "platform/dbf/area_resolver.h"

#include "platform/dbf/file_names.h"
#include "platform/dbf/work_area.h"
#include "platform/dbf/work_areas.h"
#include "platform/os/guarded.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"

#include <utility>

namespace tessaly {

Block AreaResolver::Field(const QString& name) const
{
    const GuardedPtr<WorkArea> area = FindArea(area_);
    const int position = area ? area->FieldPos(name) : 0;
    if (position == 0)
        return {};
    return [area, position, name] {
        if (WorkArea* open = area.get())
            return open->FieldGet(position);
        throw Error(QString("The table with the field %1 has been closed.").arg(name));
    };
}

std::unique_ptr<NameResolver> AreaResolver::Area(const Value& area) const
{
    if (area.IsNumber())
        return area.AsInt() >= 0 ? std::make_unique<AreaResolver>(area.AsInt()) : nullptr;
    if (!area.IsText())
        return nullptr;

    const QString alias = area.AsText().trimmed().toUpper();
    if (const int number = AreaNumber(alias))
        return std::make_unique<AreaResolver>(number);
    // A stored index key may name its table by the alias it has by default.
    const WorkArea* own = FindArea(area_);
    if (alias == u"FIELD" || alias == u"_FIELD" || (own && alias == BaseName(own->FileName())))
        return std::make_unique<AreaResolver>(area_);
    return nullptr;
}

Block AreaResolver::Within(Block expression) const
{
    return [area = area_, expression = std::move(expression)] {
        const AreaSelection selection(area);
        return expression();
    };
}

void RegisterWorkAreaFunctions()
{
    RegisterFunction("RecNo", 0, 0, [](Arguments) -> Value {
        const WorkArea* area = FindArea(CurrentAreaNumber());
        return area ? area->RecNo() : 0;
    });
    RegisterFunction("Deleted", 0, 0, [](Arguments) -> Value {
        WorkArea* area = FindArea(CurrentAreaNumber());
        return area && area->Deleted();
    });
}

} // namespace tessaly
