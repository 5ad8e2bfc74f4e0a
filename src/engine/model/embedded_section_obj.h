#pragma once

#include "engine/drawobjects/rectangle.h"

#include <functional>
#include <memory>

namespace tessaly {

class ReportDocument;
class tsSection;

/// A frame: a rectangle that owns a whole section and prints it in its box.
/// Destroying it takes that section out of the report's list.
class tsEmbeddedSectionObj : public tsRectangle {
public:
    explicit tsEmbeddedSectionObj(QPoint origin = {}, QSize size = {0, 0});
    ~tsEmbeddedSectionObj() override;

    /// Null until one has been made or read.
    tsSection* Section() const { return oSection.get(); }
    /// Takes a section that was made for this frame, or `read` with it, and lists it in its report.
    tsSection& SetSection(std::unique_ptr<tsSection> section, bool read = false);

    /// Gives a newly drawn frame its section, below the report's current one. `selectSource` chooses its
    /// data; when that answers false, so does this, and nothing has changed. The report is to be marked
    /// changed once the frame is in its band, since no snapshot would hold it before.
    bool GetSection(ReportDocument& report, const std::function<bool(tsSection&)>& selectSource);

    DrawObjectType ObjType() const override { return DrawObjectType::EmbeddedSection; }
    /// The copy has no section, and is good only as an outline or a sample.
    std::unique_ptr<tsRectangle> Clone() const override;
    /// A frame can be deleted, but cannot go through the clipboard.
    bool CanPerformEditAction(std::optional<EditActionCode> action = {}) const override;

    bool ImportCfg(const ReadContext& context) override;
    void ExportCfg(RecordWriter& file) const override;

protected:
    StateCodes States() const override;
    /// The rectangle, and in it as much of the section as fits, from its first row on.
    void Draw(const PrintContext& context) override;
    /// The rectangle, with the section's name in its middle.
    void PaintBody(DeviceContext& context, const PaintOptions& options) const override;

private:
    explicit tsEmbeddedSectionObj(const tsRectangle& outline);

    std::unique_ptr<tsSection> oSection;
};

} // namespace tessaly
