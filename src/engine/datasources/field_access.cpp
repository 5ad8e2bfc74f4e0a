/*
 * Gives expressions access to fields by number and registers the functions they call for it. A
 * field read comes in two forms: the plain call looks up the work area or source on every read,
 * while a bind function prepares a block where the arguments allow it. An empty block leaves the
 * reading to the plain call.
 */
#include "engine/datasources/field_access.h"

#include "engine/datasources/sort_order.h"
#include "engine/expressions/object_registry.h"
#include "platform/dbf/work_area.h"
#include "platform/dbf/work_areas.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/runtime_settings.h"

#include <cstdlib>

namespace tessaly {
namespace {

int AreaOf(const Value& numberOrAlias)
{
    return numberOrAlias.IsText() ? AreaNumber(numberOrAlias.AsText()) : numberOrAlias.AsInt();
}

Block BindAreaField(Arguments a)
{
    // An alias given as text stays unbound, so AreaOf resolves it at each call.
    if (!a[0].IsNumber() || !a[1].IsNumber())
        return {};
    return [area = a[0].AsInt(), position = a[1].AsInt()] { return tsFieldGet(area, position); };
}

Block BindSourceField(Arguments a)
{
    if (!a[0].IsNumber() || !a[1].IsNumber())
        return {};
    // A number with no object behind it ends here too: dynamic_cast of null gives null, and so an
    // empty block.
    auto* source = dynamic_cast<FieldSource*>(GetDataSource(a[0].AsInt()));
    return source ? source->BindField(a[1].AsInt()) : Block{};
}

} // namespace

Value TSDSGetField(int number, int selector)
{
    return RegisteredObject<FieldSource>(number).FieldGet(selector);
}

Value tsFieldGet(int area, int position)
{
    WorkArea* table = FindArea(area);
    return table && position >= 1 && position <= table->FieldCount() ? table->FieldGet(position) : Value{};
}

Registrable* GetDataSource(int number)
{
    return FindRegisteredObject(number);
}

QString _DefaultPicture(const Value& value)
{
    const RuntimeOptions& settings = RuntimeSettings();
    // Letters are replaced pair by pair, so a four-digit year takes two steps: MM/DD/YYYY becomes
    // 99/99/9999.
    if (value.IsDate())
        return QString(settings.dateFormat).replace("MM", "99").replace("YY", "99").replace("DD", "99");
    if (value.IsInteger())
        return "999,999,999,999";
    // Integers have been taken above. With digits 10 and decimals 2 this gives ten nines, a point
    // and two nines; a negative digits setting counts by its size.
    if (value.IsNumber())
        return QString(std::abs(settings.digits), u'9') + u'.' + QString(settings.decimals, u'9');
    return value.IsLogical() ? "L" : QString();
}

void RegisterFieldAccessFunctions()
{
    RegisterFunction(
        "tsFieldGet", 2, 2, [](Arguments a) { return tsFieldGet(AreaOf(a[0]), a[1].AsInt()); },
        BindAreaField);
    RegisterFunction(
        "TSDSGetField", 2, 2, [](Arguments a) { return TSDSGetField(a[0].AsInt(), a[1].AsInt()); },
        BindSourceField);
    RegisterFunction("tsNum2Str", 3, 3,
                     [](Arguments a) { return tsNum2Str(a[0].AsDouble(), a[1].AsInt(), a[2].AsInt()); });
    RegisterFunction("tsSortStr", 3, 3,
                     [](Arguments a) { return tsSortStr(a[0].AsDouble(), a[1].AsInt(), a[2].AsInt()); });
    RegisterFunction("_DefaultPicture", 1, 1, [](Arguments a) { return _DefaultPicture(a[0]); });
}

} // namespace tessaly
