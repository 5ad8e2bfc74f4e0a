#pragma once

#include "platform/graphics/color.h"
#include "ui/forms/form.h"

#include <QWidget>

#include <functional>

namespace tessaly {

/// A colour as its red, green and blue parts, each with a scroll bar and an edit.
/// It takes 156 by 42 dialog units.
class ColorEntry : public QWidget, public Form {
public:
    explicit ColorEntry(QWidget* parent);

    Color GetColor() const;
    /// Shows a colour without calling `WhenChosen`.
    void SetColor(Color color);
    /// Shows a colour as if the user had entered it.
    void Choose(Color color);

    std::function<void(Color color)> WhenChosen;

private:
    void Report() const;
};

} // namespace tessaly
