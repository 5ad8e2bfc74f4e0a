#pragma once

#include "designer/designsurface/designer_bar.h"

#include <QRect>

#include <vector>

class QPainter;

namespace tessaly {

class DesignCanvas;
class tsSection;

/// A tab for each section, behind the button that switches to the background band. Tabs that do not fit are
/// scrolled with two arrows.
class tsTabBar : public DesignerBar {
public:
    tsTabBar(DesignCanvas& canvas, QWidget* parent);

    /// Where the tabs are now, in the order of the sections.
    std::vector<QRect> Tabs() const;
    bool HasScrollArrows() const;

    /// Scrolls as far as it takes to show the current section's tab.
    void RevealCurrentTab();

private:
    enum class Button { None, Background, LeftArrow, RightArrow };

    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

    int TabsWidth() const;
    int MostSteps() const;
    int Steps() const;
    /// The number of the section whose tab is there, or 0.
    int SectionAt(int x) const;

    Button ButtonAt(int x) const;
    QRect PlaceOf(Button button) const;
    bool IsEnabled(Button button) const;
    void Press(Button button);
    void RightClick(int sectionNo);

    void PaintTab(QPainter& painter, const QRect& tab, const tsSection& section) const;
    void PaintButton(QPainter& painter, Button button) const;

    DesignCanvas& canvas_;
    int steps_ =
        0; ///< How far the user has scrolled; more than `MostSteps` after the tabs have got more room.
    Button pressed_ = Button::None;
};

} // namespace tessaly
