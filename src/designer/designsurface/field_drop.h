#pragma once

#include <QObject>
#include <QPoint>

#include <memory>

class QDropEvent;
class QWidget;

namespace tessaly {

class DesignCanvas;
class FieldDrag;
class SectionDesigner;
class tsField;

/// Takes the fields that are dragged from the field wizard. From its first moment over the canvas, an empty
/// field hangs below the pointer; it is placed where it was last shown there.
class FieldDrop : public QObject {
public:
    /// A drag goes on for as long as it is over any part of `frame`, which holds the canvas.
    FieldDrop(DesignCanvas& canvas, QWidget& frame);
    ~FieldDrop() override;

    /// The field that follows the pointer; null between drags.
    const tsField* Outline() const { return oDropField.get(); }
    void Cancel();

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    /// Null for whatever is not a field for this report.
    const FieldDrag* Payload(const QDropEvent& event) const;
    void DragOver(SectionDesigner& designer, const FieldDrag& drag, QPoint canvasPoint);
    void DropEnd(SectionDesigner& designer, const FieldDrag& drag);

    DesignCanvas& canvas_;
    QWidget& frame_;
    std::unique_ptr<tsField> oDropField;
    QPoint oAnchor; ///< The pointer's last place on the canvas, in object coordinates.
};

} // namespace tessaly
