#pragma once

#include <QIcon>
#include <QString>
#include <QToolButton>

namespace tessaly {

/// A button that shows a picture and has its size. It is enabled and handled through `Form`, like any other.
class tsBitmapButton : public QToolButton {
public:
    explicit tsBitmapButton(QWidget* parent);

    /// Names the artwork of the three faces. The pressed one defaults to the normal one, the disabled one to
    /// that in grey.
    void RegisterBitmaps(const QString& normal, const QString& pressed = {}, const QString& disabled = {});

protected:
    bool hitButton(const QPoint& point) const override;
    void paintEvent(QPaintEvent* event) override;

private:
    QIcon normal_;
    QIcon pressed_;
    QIcon disabled_;
};

} // namespace tessaly
