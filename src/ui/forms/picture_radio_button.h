#pragma once

#include <QRadioButton>

namespace tessaly {

/// A radio button that shows only its icon, on a button that stays down while it is the chosen one.
class PictureRadioButton : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint& point) const override { return rect().contains(point); }
    void paintEvent(QPaintEvent* event) override;
};

} // namespace tessaly
