/*
 * Hands the radio button's own style option to the push button drawing, without the round
 * indicator.
 */
#include "ui/forms/picture_radio_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace tessaly {

void PictureRadioButton::paintEvent(QPaintEvent*)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    QStylePainter(this).drawControl(QStyle::CE_PushButton, option);
}

} // namespace tessaly
