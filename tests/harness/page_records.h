#pragma once

#include "platform/graphics/recorded_page.h"

#include <QStringList>

#include <vector>

namespace tessaly::test {

/// The page's records of one type, in order.
template <typename Record>
std::vector<Record> RecordsOf(const RecordedPage& page)
{
    std::vector<Record> records;
    for (const PageRecord& record : page.records) {
        if (const auto* wanted = std::get_if<Record>(&record))
            records.push_back(*wanted);
    }
    return records;
}

/// The pieces of text on the page, in the order they were drawn.
inline QStringList TextsOf(const RecordedPage& page)
{
    QStringList texts;
    for (const TextOutRecord& record : RecordsOf<TextOutRecord>(page))
        texts.append(record.text);
    return texts;
}

} // namespace tessaly::test
