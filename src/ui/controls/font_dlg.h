#pragma once

#include "platform/graphics/color.h"
#include "platform/graphics/font.h"
#include "ui/forms/dialog_window.h"

#include <QString>

#include <optional>

namespace tessaly {

struct FontSettings;

extern const FormTable tsFontDialog;

/// What the font dialog edits.
struct FontChoice {
    QString Name = "Arial";
    int Height = Font::DefaultHeight; ///< in pixels
    int Width = 0;                    ///< of an average character; 0 for the face's own
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;
    tessaly::Color Color = {};

    bool operator==(const FontChoice&) const = default;
};

/// Chooses a font and its colour. The user sees the height in points.
class tsFontDlg : public DialogWindow {
public:
    enum Flag : unsigned { HideSize = 0x10000000, HideStrikeOut = 0x20000000 };

    explicit tsFontDlg(QWidget* owner, const FontChoice& font = {}, unsigned flags = 0);

    /// Whatever the user has not changed is as it was given, even a face that is not installed.
    FontChoice Chosen() const;

private:
    void FillFaces();
    void FillSizes();
    void SetColor(Color color);
    void OnColorBtn();
    void OnOkBtn() override;
    std::optional<int> TypedHeight() const;
    void PaintSample(QPainter& painter, const QRect& area) const;

    FontChoice given_;
    Color color_;
};

/// Runs the dialog on the font of a text or field. Nothing after a cancel.
std::optional<FontSettings> ChooseFont(QWidget* owner, const FontSettings& font);

/// Registers this folder's forms.
void RegisterControls();

} // namespace tessaly
