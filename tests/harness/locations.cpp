#include "harness/locations.h"

namespace tessaly::test {

QString SourcePath(const QString& relative)
{
    return SOURCE_DIR "/" + relative;
}

QString BuildPath(const QString& relative)
{
    return BUILD_DIR "/" + relative;
}

} // namespace tessaly::test
