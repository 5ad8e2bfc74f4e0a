#pragma once

#include "engine/drawobjects/text_box.h"

namespace tessaly {

/// A fixed text. Lines that do not fit into the box are not printed.
class tsText : public TextBox {
public:
    explicit tsText(QPoint origin = {}, QSize size = {0, 0});

    DrawObjectType ObjType() const override;
    std::unique_ptr<tsRectangle> Clone() const override;

    bool ImportCfg(const ReadContext& context) override;
    void ExportCfg(RecordWriter& file) const override;

    std::vector<ObjectProperty> Properties() const override;
    std::vector<ObjectAttribute> Attributes() const override;

    bool AutoSize(std::optional<int> printAreaWidth = {}) override;
    /// Sizes the box by the number of characters, as a field is sized, and to at least one line.
    void AutoSizeAbsolute();

    QString TextValue;

protected:
    StateCodes States() const override;
    void Draw(const PrintContext& context) override;
    QString DesignText() const override;
};

} // namespace tessaly
