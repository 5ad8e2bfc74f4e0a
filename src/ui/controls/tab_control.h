#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

namespace tessaly {

/// A strip of tabs, of which the current one is sunken. It holds no pages itself.
/// Tabs count from 0; the Left and Right keys move between them.
class tsTabControl : public QWidget {
public:
    explicit tsTabControl(QWidget* parent);

    /// The first tab becomes current, without a call of `PageChange`.
    void AddPage(const QString& caption);

    /// -1 while there are no tabs.
    int CurrentPage() const { return current_; }

    /// Does what a click on the tab does: nothing when it is current or does not exist.
    void SetCurrentPage(int page);

    /// The same without a call of `PageChange`, to take back a change that the owner refuses.
    void RestorePage(int page);

    QRect TabRect(int page) const;

    /// Another tab has become current. An error that it raises is shown.
    std::function<void(int page)> PageChange;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct Tab {
        QString caption;
        int left;
        int width;
    };

    void DrawButton(QPainter& painter, int page) const;

    std::vector<Tab> tabs_;
    int current_ = -1;
};

} // namespace tessaly
