#pragma once

#include "harness/dbf_writer.h"
#include "harness/locations.h"
#include "harness/scratch.h"
#include "platform/dbf/work_area.h"
#include "platform/dbf/work_areas.h"
#include "platform/runtime/error.h"
#include "platform/runtime/runtime_settings.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace tessaly::test {

using Records = std::vector<RecordNumber>;

class DbfTest : public testing::Test {
protected:
    ~DbfTest() override { CloseAllAreas(); }

    ScratchDirectory scratch;
    RuntimeSettingsGuard settings;
};

/// Runs for "ntx", "cdx" and "mdx".
class DriverTest : public DbfTest, public testing::WithParamInterface<std::string> {
protected:
    QString Sample(const QString& name) const { return SourcePath("tests/data/tables/" + kind + '/' + name); }

    const QString kind = QString::fromStdString(GetParam());
    const QString driver = "DBF" + kind.toUpper();
};

#define FOR_EACH_DRIVER(Suite)                                                                               \
    INSTANTIATE_TEST_SUITE_P(, Suite, testing::Values("ntx", "cdx", "mdx"),                                  \
                             [](const auto& test) { return test.param; })

/// The records from top to bottom.
inline Records Walk(WorkArea& area)
{
    Records records;
    for (area.GoTop(); !area.EoF(); area.Skip())
        records.push_back(area.RecNo());
    return records;
}

/// The records from bottom to top, put into top-to-bottom sequence.
inline Records WalkBack(WorkArea& area)
{
    Records records;
    for (area.GoBottom(); !area.BoF(); area.Skip(-1))
        records.push_back(area.RecNo());
    return {records.rbegin(), records.rend()};
}

/// Where a move has ended: the record, or 0 on the ghost row.
inline RecordNumber Place(const WorkArea& area)
{
    return area.EoF() ? 0 : area.RecNo();
}

inline auto RaisesErrorNaming(const char* text)
{
    return testing::ThrowsMessage<Error>(testing::HasSubstr(text));
}

} // namespace tessaly::test
