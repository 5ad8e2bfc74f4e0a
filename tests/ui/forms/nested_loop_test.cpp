#include "ui/forms/nested_loop.h"

#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gmock/gmock.h>

#include <functional>

namespace tessaly::test {
namespace {

/// A window whose click handler opens a menu and, while that menu's loop runs, a question of its own, as a
/// menu command may; inside the innermost loop the window is let go of. The handler then goes on with the
/// window, as handlers do once the loop they started has ended, and notes whether it could.
class Opener : public QWidget {
public:
    std::function<void(Opener&)> meanwhile;
    bool nested = false;
    int* loopsSurvived = nullptr; ///< Outside the window, which may be gone.

private:
    void mousePressEvent(QMouseEvent* /*event*/) override
    {
        const QPointer self(this);
        int* survived = loopsSurvived;
        QMenu menu;
        menu.addAction("Entry");
        QTimer::singleShot(0, &menu, [this, self, survived, &menu] {
            if (nested) {
                QMenu question;
                QTimer::singleShot(0, &question, [this, &question] {
                    meanwhile(*this);
                    // The question stays open for a while, as for a person.
                    QTimer::singleShot(0, &question, &QMenu::close);
                });
                InNestedLoop([&] { question.exec(QPoint()); });
                *survived += !self.isNull();
            } else {
                meanwhile(*this);
            }
            QTimer::singleShot(0, &menu, &QMenu::close);
        });
        InNestedLoop([&] { menu.exec(QPoint()); });
        *survived += !self.isNull();
    }
};

TEST(NestedLoop, DestroysAWindowOnlyOnceTheHandlerThatStartedTheLoopsHasReturned)
{
    for (const bool nested : {false, true}) {
        SCOPED_TRACE(nested ? "a question within the menu" : "the menu");
        const QPointer opener = new Opener;
        opener->nested = nested;
        opener->resize(80, 40);
        opener->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(opener));
        bool unwound = true;
        opener->meanwhile = [&](Opener& window) {
            unwound = !NestedLoop::Running();
            DeleteWhenUnwound(window);
        };
        int loopsSurvived = 0;
        opener->loopsSurvived = &loopsSurvived;
        // Through the window system, as the user clicks, so that Qt counts the handler as running; once it
        // has returned, the click processes the events that are due.
        QTest::mouseClick(opener->windowHandle(), Qt::LeftButton, {}, QPoint(10, 10));
        EXPECT_FALSE(unwound);
        EXPECT_EQ(loopsSurvived, nested ? 2 : 1) << "destroyed in a loop that its handler started";
        EXPECT_FALSE(NestedLoop::Running());
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(opener.isNull()) << "not destroyed once the handler returned";
    }
}

TEST(NestedLoop, DestroysAtOnceOutsideAnyLoopAsQtDoes)
{
    const QPointer object = new QObject;
    DeleteWhenUnwound(*object);
    ASSERT_FALSE(object.isNull());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(object.isNull());
}

TEST(NestedLoop, ClosesTheMenusOfAWidgetButNotThoseOfAnother)
{
    QWidget owner;
    QWidget other;
    for (QWidget* widget : {&owner, &other}) {
        SCOPED_TRACE(widget == &owner ? "its own" : "another's");
        QMenu menu(widget);
        menu.addMenu("More")->addAction("Entry");
        bool closed = false;
        QTimer::singleShot(0, &menu, [&] {
            menu.setActiveAction(menu.actions().front());
            QTest::keyClick(&menu, Qt::Key_Right);
            ClosePopupsOf(owner);
            closed = !menu.isVisible();
            menu.close();
        });
        InNestedLoop([&] { menu.exec(QPoint()); });
        EXPECT_EQ(closed, widget == &owner);
    }
}

} // namespace
} // namespace tessaly::test
