/*
 * Looks up the swap for a table and reduces it to the parts that really change something.
 */
#include "engine/datasources/table_swap.h"

#include "platform/dbf/work_areas.h"

#include <algorithm>

namespace tessaly {
namespace {

std::optional<QString> UnlessBlank(const std::optional<QString>& text)
{
    return text && !text->trimmed().isEmpty() ? text : std::nullopt;
}

} // namespace

TableAttributes TableSwap::Attributes() const
{
    // Blank parts become empty optionals, so a receiver that uses `value_or` keeps its present
    // value.
    return {UnlessBlank(driver), UnlessBlank(file), UnlessBlank(index), UnlessBlank(tag)};
}

int TableSwap::OpenArea() const
{
    if (const auto* alias = std::get_if<QString>(&area))
        return AreaNumber(*alias);
    const auto* number = std::get_if<int>(&area);
    // An unset `area` leaves `number` null and gives 0.
    return number && FindArea(*number) ? *number : 0;
}

const TableSwap* FindSwap(const TableSwapList& swaps, const QString& displayName)
{
    const auto found = std::ranges::find_if(swaps, [&](const TableSwap& swap) {
        return swap.name.trimmed().compare(displayName, Qt::CaseInsensitive) == 0;
    });
    // The pointer leads into `swaps` and holds only while that list is unchanged.
    return found == swaps.end() ? nullptr : &*found;
}

} // namespace tessaly
