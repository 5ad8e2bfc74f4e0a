/*
 * Keeps the source sets of the process in one map from slot number to set. AlignGroupSegment fills
 * a slot, DBS and DBSEle read copies from it, and KillDBS empties it.
 */
#include "designer/context/source_set.h"

#include "platform/runtime/error.h"

#include <cstddef>
#include <map>
#include <utility>

namespace tessaly {

namespace {

std::map<int, DesignerSourceSet>& TakenSlots()
{
    static std::map<int, DesignerSourceSet> taken;
    return taken;
}

template <class Elements>
const auto& Numbered(const Elements& elements, int number, const char* what)
{
    // Of three elements, number 3 answers elements[2], while 0 and 4 raise the error.
    if (number < 1 || std::cmp_greater(number, elements.size()))
        throw Error(QString("The source set has no %1 %2").arg(what).arg(number));
    return elements[static_cast<std::size_t>(number - 1)];
}

} // namespace

int AlignGroupSegment(DesignerSourceSet set)
{
    // Takes the lowest gap: with 1 and 3 taken the answer is 2. A freed number can thus come to
    // stand for another set.
    int slot = 1;
    while (TakenSlots().contains(slot))
        ++slot;
    TakenSlots().emplace(slot, std::move(set));
    return slot;
}

void KillDBS(int slot)
{
    TakenSlots().erase(slot);
}

DesignerSourceSet DBS(int slot)
{
    const auto found = TakenSlots().find(slot);
    if (found == TakenSlots().end())
        throw Error(QString("There is no source set %1").arg(slot));
    return found->second;
}

Value DBSEle(int slot, int row, int column)
{
    // Held as a copy, because DBS answers a temporary that is gone after this statement.
    const DesignerSource source = Numbered(DBS(slot), row, "row");
    const std::vector<Value> cells{source.table, source.caption, source.driver, source.isSql,
                                   source.className};
    return Numbered(cells, column, "column");
}

} // namespace tessaly
