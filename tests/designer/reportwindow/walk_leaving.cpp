// Leaving the designer, and the Window menu that brings a report to the front first.

#include "designer/reportwindow/walk.h"

namespace tessaly::test {

// Closes the open reports one after the other, each with its own answer to the question about
// changes. The first that stays open ends the round and gives false; with no report open the
// result is true.
bool Walk::Exit()
{
    // A copy of guarded pointers, since closing a report alters the frame's own list. One that is
    // gone when its turn comes counts as closed.
    std::vector<GuardedPtr<TsReport>> open;
    for (TsReport* report : frame_.Reports())
        open.push_back(report);
    return std::ranges::all_of(open, [this](const GuardedPtr<TsReport>& report) {
        if (!report)
            return true;
        // The answer has to be queued before EndWindow can ask. What is left unused is dropped
        // afterwards, or it would answer for the next report.
        AnswerForChanges(*report);
        const bool closed = report->EndWindow();
        naming_.reset();
        User().answers.clear();
        return closed;
    });
}

void Walk::ExitAndStartAgain()
{
    Note("exit");
    // Cleared first, so that true after the command cannot stem from an earlier exit.
    exited_ = false;
    Run(Command::Exit);
    Reconsider();
    if (exited_) {
        EXPECT_TRUE(frame_.Reports().empty());
        Note("exited");
    }
}

void Walk::LeaveTheDesigner()
{
    // Two or three reports, so that closing just one of them still leaves the designer with work
    // open.
    const auto wanted = static_cast<std::size_t>(Below(2) + 2);
    while (frame_.Reports().size() < wanted)
        Open(frame_.OpenSample(Pick(samples)));
    for (TsReport* report : frame_.Reports()) {
        if (Below(2) == 0 && BringToFront(*report))
            DrawARectangle();
    }
    const std::vector<TsReport*> open = frame_.Reports();
    if (!BringToFront(*open[Below(static_cast<int>(open.size()))]))
        return;

    static constexpr const char* ways[] = {"leave-keys", "leave-mouse", "leave-close-box", "leave-host",
                                           "leave-one"};
    const int way = Below(5);
    Note(ways[way]);
    // On before the first click and off after the events have run, as the questions come up in
    // between.
    answerer_.on = user_.realQuestions = true;
    switch (way) {
    case 0:
    case 1:
        if (QMenu* file = OpenFromBar("File", way == 0))
            ChooseInMenu(*file, "Exit", way == 0);
        break;
    case 2: CloseFromOutside(frame_); break;
    case 3: frame_.close(); break;
    default:
        // Or only the report in front, from its own menu.
        if (QMenu* file = OpenFromBar("File", Below(2) == 0))
            ChooseInMenu(*file, "Close", Below(2) == 0);
    }
    QApplication::processEvents();
    answerer_.on = user_.realQuestions = false;

    const bool left = !frame_.isVisible();
    EXPECT_EQ(frame_.Reports().empty(), left) << "the designer is gone only once each report has closed";
    if (left) {
        Note("left");
        test::Open(frame_);
        Open(frame_.OpenSample(Pick(samples)));
    } else {
        // The old pointer may belong to a report that has just closed.
        report_ = nullptr;
        Reconsider();
    }
}

// Chooses the report by its title in the Window menu, then takes report_ from the subwindow that
// is really active. With two equal titles that may be the other copy, and the result is still
// true.
bool Walk::BringToFront(TsReport& report)
{
    QMenu* menu = OpenFromBar("Window", Below(2) == 0);
    if (!menu)
        return false;
    const QString title = report.Window()->windowTitle();
    QAction* entry = nullptr;
    for (QAction* action : menu->actions()) {
        const QString caption = action->text();
        const qsizetype space = caption.indexOf(u' ');
        // For the caption "&2 Costs && Sales" the first space is at 2, the digit before it at 1,
        // and the rest becomes "Costs & Sales", which is compared with the title.
        if (space > 0 && caption[space - 1].isDigit() && caption.mid(space + 1).replace("&&", "&") == title)
            entry = action;
    }
    if (!entry) {
        ADD_FAILURE() << "the Window menu has no entry for " << qPrintable(title);
        menu->close();
        return false;
    }
    Note("front:" + entry->text().left(entry->text().indexOf(u' ')).remove(u'&'));
    ChooseInMenu(*menu, entry->text().remove(u'&'), Below(2) == 0);
    QApplication::processEvents();
    // Two copies of a sample have the same title.
    report_ = nullptr;
    for (TsReport* each : frame_.Reports()) {
        if (each->Window() == frame_.MdiArea().activeSubWindow())
            report_ = each;
    }
    EXPECT_NE(report_, nullptr) << "no report came to the front";
    if (!report_)
        Reconsider();
    return report_ != nullptr;
}

void Walk::CloseTheFrameFromOutside()
{
    Note("wm-close");
    // The old values are put back at the end, so a caller that already has them on keeps them on.
    const bool answering = std::exchange(answerer_.on, true);
    const bool real = std::exchange(user_.realQuestions, true);
    CloseFromOutside(frame_);
    // Time passes before the user does the next thing, also while a menu is still open.
    QApplication::processEvents();
    answerer_.on = answering;
    user_.realQuestions = real;
    // A question brings its report to the front, which stays there when the user cancels.
    for (TsReport* each : frame_.Reports()) {
        if (each->Window() == frame_.MdiArea().activeSubWindow())
            report_ = each;
    }
}

void Walk::StartAgainIfLeft()
{
    if (frame_.isVisible()) {
        const std::vector<TsReport*> open = frame_.Reports();
        // The pointer is compared here and not followed, as its report may have closed.
        if (std::ranges::find(open, report_) == open.end())
            Reconsider();
        return;
    }
    EXPECT_TRUE(frame_.Reports().empty()) << "the designer is gone only once each report has closed";
    Note("left");
    test::Open(frame_);
    Open(frame_.OpenSample(Pick(samples)));
}

} // namespace tessaly::test
