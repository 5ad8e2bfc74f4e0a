/*
 * Gives a field a display text, stored in a record of its own ahead of the field's other records
 * and handed to the designer as the text to show.
 */
#include "engine/drawobjects/fixed_field.h"

#include "engine/drawobjects/object_records.h"
#include "engine/drawobjects/read_context.h"
#include "engine/support/errors.h"

#include <utility>

namespace tessaly {

namespace {
constexpr int displayTextVersion = 1;
}

tsFixedField::tsFixedField(QPoint origin, QSize size, QString displayText)
    : tsField(origin, size), DisplayText(std::move(displayText))
{
}

DrawObjectType tsFixedField::ObjType() const
{
    return DrawObjectType::FixedField;
}

std::unique_ptr<tsRectangle> tsFixedField::Clone() const
{
    return std::make_unique<tsFixedField>(*this);
}

bool tsFixedField::ImportCfg(const ReadContext& context)
{
    SetTessalyState(States().reading);
    // The text is read before tsField's part because ExportCfg writes it first; the two orders
    // must change together, or the records no longer match their readers.
    DisplayText = context.file.ReadRecord(ObjectRecord::lengthWidth).Text();
    return tsField::ImportCfg(context);
}

void tsFixedField::ExportCfg(RecordWriter& file) const
{
    file.WriteRecord(displayTextVersion, ObjectRecord::lengthWidth, Payload().Text(DisplayText));
    tsField::ExportCfg(file);
}

QString tsFixedField::DesignText() const
{
    return DisplayText;
}

} // namespace tessaly
