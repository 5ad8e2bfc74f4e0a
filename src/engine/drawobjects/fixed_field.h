#pragma once

#include "engine/drawobjects/field.h"

namespace tessaly {

/// A field that the designer shows with a text of its own in place of the expression.
class tsFixedField : public tsField {
public:
    explicit tsFixedField(QPoint origin = {}, QSize size = {0, 0}, QString displayText = {});

    DrawObjectType ObjType() const override;
    std::unique_ptr<tsRectangle> Clone() const override;

    bool ImportCfg(const ReadContext& context) override;
    void ExportCfg(RecordWriter& file) const override;

    QString DisplayText;

protected:
    QString DesignText() const override;
};

} // namespace tessaly
