#pragma once

#include "engine/drawobjects/text/text_format.h"

#include <QStringView>

#include <span>

namespace tessaly {

class DeviceContext;
class GDIObjectCache;
struct Font;

/// One request to `tsDrawText`. It owns nothing and is cheap to copy: lay a copy out to measure, and keep
/// the original to draw.
struct DrawTextRecord {
    QStringView pszText = {};
    /// The first character to lay out, counted from 1; on return the first that was not laid out.
    int nPosition = 1;

    /// The box, with inclusive edges.
    int nBoxLeft = 0;
    int nBoxTop = 0;
    int nBoxRight = 0;
    int nBoxBottom = 0;

    /// Measures as well as draws, since all contexts measure alike. Required.
    DeviceContext* hOutputDC = nullptr;
    /// Selects fonts and colours. Without one, the context's own font and colour are used unchanged.
    GDIObjectCache* pGDICache = nullptr;

    bool lDrawText = true;
    /// Clips to the box, lifts the limit of `nBoxBottom`, and never breaks inside a word.
    bool lClipText = false;

    std::span<const FontTableEntry> pFontTable = {};
    std::span<const ColorTableEntry> pColorTable = {};
    /// Neither may be empty. On return they start at the entries in force at the end.
    std::span<const ParaPropEntry> pPara = {};
    std::span<const ChrPropEntry> pRun = {};

    /// Units per inch, for twips and half-points.
    int nPixelsX = 96;
    int nPixelsY = 96;

    /// On return, the bottom of the last line laid out.
    int nLineY = 0;

    int nTextLength() const { return static_cast<int>(pszText.size()); }

    /// Whether the whole text has been laid out.
    bool IsFinished() const { return nPosition > nTextLength(); }
};

/// Breaks the text into lines from `nPosition` on, places them in the box and, unless `lDrawText` is off,
/// draws them. It stops in front of the first line that would pass the bottom, but never in front of the
/// first.
void tsDrawText(DrawTextRecord& record);

/// The one-entry lists of a text in a single font, colour and alignment. The font's escapement turns it.
class PlainTextFormat {
public:
    PlainTextFormat(const Font& font, Color color, int alignment);

    /// Points the record's four lists at this object, which must outlive their use.
    void Attach(DrawTextRecord& record) const;

private:
    FontTableEntry font_;
    ColorTableEntry color_;
    ParaPropEntry paragraph_;
    ChrPropEntry run_;
};

} // namespace tessaly
