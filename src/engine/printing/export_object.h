#pragma once

#include "platform/graphics/page_record.h"

#include <QImage>
#include <QList>
#include <QPoint>
#include <QString>

class QWidget;

namespace tessaly {

class PtrDevice;

/// Receives what is drawn on a page, in the order in which it was drawn. Coordinates are report units from
/// the corner inside the margins. An answer of false ends the export.
///
/// A call that draws is given the state in force: besides the selections it tells the clip, the background
/// and the current position. Every page starts from the default state.
class ExportReceiver {
public:
    virtual ~ExportReceiver() = default;

    virtual void SetPen(const Pen&) {}
    virtual void SetBrush(const Brush&) {}
    virtual void SetFont(const Font&) {}
    virtual void SetTextColor(Color) {}

    virtual void MoveTo(int /*x*/, int /*y*/) {}
    virtual void LineTo(const DrawingState& state, int x, int y) = 0;
    virtual bool Rectangle(const DrawingState& state, const Edges& box) = 0;
    virtual bool RoundRect(const DrawingState& state, const Edges& box, int cornerWidth,
                           int cornerHeight) = 0;
    virtual bool Ellipse(const DrawingState& state, const Edges& box) = 0;
    virtual bool Polygon(const DrawingState& state, const QList<QPoint>& points) = 0;
    virtual void StretchDIB(const DrawingState& state, const Edges& box, const QImage& image) = 0;

    /// One piece of one line. `top` and `left` are the corner of the upright rectangle around it; `text` also
    /// tells where its baseline starts and how it is justified.
    virtual bool ExtTextOut(const DrawingState& state, int top, int left, const TextOutRecord& text) = 0;

    /// The text of a text or field object comes after the first two of these and before the third.
    virtual void SetAlignment(int /*alignment*/) {}
    virtual void TextStart(int /*left*/, int /*top*/, int /*width*/, int /*height*/) {}
    virtual bool TextEnd(const DrawingState&) { return true; }
};

/// Writes one export. It says why it fails by raising an error; after a bare false the user is only told that
/// the file could not be written. Either way `AbortDoc` follows, and must leave no file behind.
class ExportObject {
public:
    virtual ~ExportObject() = default;

    QString FileName;

    /// The name of the export type, for the user.
    virtual QString Title() const = 0;
    /// Asks the user where to write; empty when that is cancelled.
    virtual QString GetFileName(QWidget* owner) = 0;

    /// Whether the device's page range limits the export.
    virtual bool HonoursPageRange() const { return false; }

    /// The device outlives the document.
    virtual bool StartDoc(PtrDevice& device, int pixelsPerInchX, int pixelsPerInchY) = 0;
    /// The device's `Geometry` is now that of this page.
    virtual void StartPage() = 0;
    /// Who receives the page that has been started.
    virtual ExportReceiver& MFStructure() = 0;
    virtual bool EndPage() = 0;
    virtual void EndDoc() = 0;
    virtual void AbortDoc() = 0;

    /// The paper has changed.
    virtual void ResetDC() {}
    /// The run is over, and the device lets go of the object.
    virtual void Destroy() {}
};

} // namespace tessaly
