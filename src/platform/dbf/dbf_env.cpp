#include "platform/dbf/dbf_env.h"

#include "platform/dbf/work_area.h"
#include "platform/dbf/work_areas.h"

namespace tessaly {

DbfEnv SaveDbfEnv(const QString& alias)
{
    const WorkArea& area = Area(alias);
    DbfEnv env{area.RecNo(), area.ControllingOrder()};
    for (const Relation& relation : area.Relations())
        env.relations.push_back({relation.text, AreaAlias(relation.targetArea), relation.key});
    return env;
}

void RestDbfEnv(const QString& alias, const DbfEnv& env)
{
    WorkArea& area = Area(alias);
    area.ClearRelations();
    for (const auto& [text, targetAlias, key] : env.relations) {
        if (AreaNumber(targetAlias) != 0)
            area.SetRelation(targetAlias, key ? key : area.Compile(text), text);
    }
    area.SetOrder(env.order);
    area.GoTo(env.record);
}

} // namespace tessaly
