#pragma once

#include <QDialog>
#include <QImage>
#include <QString>
#include <QWidget>

class QPainter;

// The product's picture, which comes from the companion module. That module exports `TS28S32` and
// `const char* tsLoadPicture(const char* name, std::size_t* size)`, which answers the bytes of an image file,
// or null for a name that it does not know.

namespace tessaly {

class Module;

/// A picture out of a module. It is a copy, and may outlive the module.
class MyDIBMP {
public:
    /// False, with nothing loaded, when the module has no such picture.
    bool LoadDIBFromResource(const QString& name, const Module& module);

    /// 0 when nothing is loaded.
    int Width() const { return qRound(image_.deviceIndependentSize().width()); }
    int Height() const { return qRound(image_.deviceIndependentSize().height()); }

    /// Draws it at its own size at the painter's origin.
    void DrawDIB(QPainter& painter) const;

private:
    QImage image_;
};

/// The About box: nothing but the picture, until a key or a mouse button is pressed. Run it with `exec`.
class tsSplashDlg : public QDialog {
public:
    tsSplashDlg(QWidget* owner, const Module& companion);

private:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

    MyDIBMP picture_;
};

/// The same picture for a host that is starting. It shows itself at once and hides after seven seconds.
class tsSplashWindow : public QWidget {
public:
    tsSplashWindow(QWidget* owner, const Module& companion);

private:
    void paintEvent(QPaintEvent* event) override;

    MyDIBMP picture_;
};

/// Shows the About box. Without the companion module nothing happens; a wrong one is reported.
void ShowAboutBox(QWidget* owner, const QString& companionName = "TS2S32.DLL");

} // namespace tessaly
