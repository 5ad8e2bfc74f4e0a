#include "ui/preview/enum_meta_file.h"

#include "engine/support/temp_files.h"
#include "platform/graphics/device_context.h"

#include <QFile>

#include <algorithm>
#include <limits>
#include <utility>

namespace tessaly {
namespace {

void EraseNamedFile(CommentRecord& comment)
{
    const QString name = std::exchange(comment.text, {});
    if (IsTempFile(name))
        QFile::remove(name);
}

void StackBelowLast(Edges& box)
{
    static int nextTop = 0;
    const int height = std::min(box.Height(), std::numeric_limits<int>::max() - nextTop);
    box.top = nextTop;
    box.bottom = nextTop += height;
}

} // namespace

bool tsEnumMetaFile(DeviceContext& context, PageRecord& record)
{
    if (auto* comment = std::get_if<CommentRecord>(&record); comment && comment->code == temporaryFileComment)
        EraseNamedFile(*comment);
    else if (auto* picture = std::get_if<ImageRecord>(&record))
        StackBelowLast(picture->box);
    context.Play(record);
    return true;
}

} // namespace tessaly
