#pragma once

#include <QString>

namespace tessaly::test {

/// A path in the source tree, such as "samples/order-list.rpt" or "tests/data/tables".
QString SourcePath(const QString& relative);

/// A path in the build tree, such as "bin/tessaly".
QString BuildPath(const QString& relative);

} // namespace tessaly::test
