#include "engine/datasources/host_area.h"

#include "engine/support/errors.h"
#include "platform/dbf/work_areas.h"

namespace tessaly {

HostArea::HostArea(int number) : number_(number)
{
    SaveTableEnv();
}

void HostArea::SaveTableEnv()
{
    if (const WorkArea* area = FindArea(number_)) {
        nEnvRecNo = area->RecNo();
        nEnvOrder = area->ControllingOrder();
        aEnvRelations = area->Relations();
    }
}

void HostArea::RestTableEnv() const
{
    WorkArea* area = FindArea(number_);
    if (!area)
        return;
    area->ClearRelations();
    for (const Relation& relation : aEnvRelations)
        Protected([&] { area->SetRelation(AreaAlias(relation.targetArea), relation.key, relation.text); });
    Protected([&] { area->SetOrder(nEnvOrder); });
    Protected([&] { area->GoTo(nEnvRecNo); });
}

} // namespace tessaly
