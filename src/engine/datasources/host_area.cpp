/*
 * Saves and restores an area's state by its alias, inside Protected, so that an error raised there
 * does not reach the caller.
 */
#include "engine/datasources/host_area.h"

#include "engine/support/errors.h"
#include "platform/dbf/work_areas.h"

namespace tessaly {

HostArea::HostArea(int number) : alias_(AreaAlias(number))
{
    SaveTableEnv();
}

void HostArea::SaveTableEnv()
{
    Protected([this] { env_ = SaveDbfEnv(alias_); });
}

void HostArea::RestTableEnv() const
{
    Protected([this] { RestDbfEnv(alias_, env_); });
}

} // namespace tessaly
