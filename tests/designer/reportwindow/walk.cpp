// The walk's steps, and the menus and keys that the steps go through.

#include "designer/reportwindow/walk.h"

namespace tessaly::test {

// The rolls follow from the seed, but uniform_int_distribution is left to the standard library, so
// a seed repeats its walk only with the same library. The hooks on the prompts and the frame are
// set before the first report is opened.
Walk::Walk(unsigned seed, Kinds kinds)
    : random_(seed), all_(kinds == Kinds::All), onlyLeaving_(kinds == Kinds::Leaving)
{
    user_.realDialogs = all_;
    user_.keyedAnswers = true;
    // In the first walk MayCloseTheFrame returns before it rolls, so this hook takes no number
    // from the sequence that its seeds stand for.
    user_.whileAsked = [this] { MayCloseTheFrame(); };
    frame_.ReleaseClosedReports();
    frame_.StandardReportWizard = [this] { RunWizard(&StandardReportWizard); };
    frame_.LabelReportWizard = [this] { RunWizard(&LabelReportWizard); };
    frame_.CrossTabReportWizard = [this] { RunWizard(&CrossTabReportWizard); };
    // Through the menus, File > Exit closes the frame as the sample host does.
    frame_.FileExit = [this] { exited_ = answerer_.on ? frame_.close() : Exit(); };
    Open(frame_.OpenSample(Pick(samples)));
}

Walk::~Walk()
{
    // As the host leaves: the frame goes at once, with the reports that it still has and those that it
    // has let go of.
    Exit();
    // Asked after Exit, so that a viewer which went with the leaving is not deleted again.
    if (HelpWindow* viewer = ShownHelp())
        delete viewer;
}

// Rolls a kind by weight, carries it out, lets the queued events run, starts the designer again if
// it has gone, and then judges the errors that the step has brought.
void Walk::Step()
{
    // The order counts: weightOf compares a kind with Exit, so one put in before Exit would join
    // the first walk and change what its seeds do. Inside Step the name Exit means this enumerator
    // and hides the member function.
    enum Kind {
        Draw,
        Move,
        Select,
        Cut,
        Copy,
        Paste,
        Delete,
        Group,
        NewSection,
        DeleteSection,
        Undo,
        Preview,
        Save,
        Close,
        OpenAnother,
        SwitchReport,
        Wizard,
        GraphWizard,
        SectionTree,
        Help,
        Exit,
        ObjectMenu,
        EditObject,
        BandMenu,
        ResizeBand,
        Nudge,
        OtherCommand,
        Print,
        DropField,
        OpenDialog,
        Leave,
        OtherMenu,
        DragAndClose,
    };
    // Each kind as often as the figure says.
    constexpr std::pair<Kind, int> weights[] = {
        {Draw, 14},        {Move, 14},        {Select, 10},      {Cut, 5},         {Copy, 5},
        {Paste, 8},        {Delete, 4},       {Group, 3},        {NewSection, 2},  {DeleteSection, 2},
        {Undo, 12},        {Preview, 2},      {Save, 4},         {Close, 2},       {OpenAnother, 3},
        {SwitchReport, 3}, {Wizard, 2},       {GraphWizard, 2},  {SectionTree, 3}, {Help, 3},
        {Exit, 1},         {ObjectMenu, 8},   {EditObject, 4},   {BandMenu, 3},    {ResizeBand, 3},
        {Nudge, 3},        {OtherCommand, 6}, {Print, 2},        {DropField, 3},   {OpenDialog, 2},
        {Leave, 3},        {OtherMenu, 6},    {DragAndClose, 2},
    };
    // Kinds that are not listed here weigh 0 in the leaving walk, so a new kind stays out of it
    // until it is added.
    constexpr Kind leavingKinds[] = {Draw,         Move,  Undo,       Save,     Close,     OpenAnother,
                                     SwitchReport, Leave, ObjectMenu, BandMenu, OtherMenu, DragAndClose};
    // The first walk knows only the kinds up to Exit.
    const auto weightOf = [this, &leavingKinds](Kind kind, int weight) {
        // Leave then weighs 3 * 4 = 12 of a total of 83, about one step in seven.
        constexpr int oftenLeaving = 4;
        if (onlyLeaving_)
            return std::ranges::find(leavingKinds, kind) == std::end(leavingKinds) ? 0
                   : kind == Leave                                                 ? weight * oftenLeaving
                                                                                   : weight;
        return kind <= Exit || all_ ? weight : 0;
    };
    // The total is summed with the same weightOf that the choice below uses, so the roll always
    // falls within some kind: 104 for the first walk, 149 for the full one.
    int total = 0;
    for (const auto& [kind, weight] : weights)
        total += weightOf(kind, weight);
    int roll = Below(total);
    Kind kind = Draw;
    // Takes the weights off the roll until it falls below zero. In the first walk a roll of 30
    // goes to 16 after Draw, to 2 after Move and to -8 at Select, which is chosen. A kind of
    // weight 0 leaves the roll as it was and cannot be chosen.
    for (const auto& [candidate, weight] : weights) {
        if ((roll -= weightOf(candidate, weight)) < 0) {
            kind = candidate;
            break;
        }
    }
    // Without an open report the other steps would have a null report_ to work on, so whatever was
    // rolled becomes opening one.
    if (!report_)
        kind = OpenAnother;
    switch (kind) {
    case Draw: DrawObject(); break;
    case Move: MoveObject(); break;
    case Select: SelectObjects(); break;
    case Cut: RunIfEnabled(Command::Cut, "cut"); break;
    case Copy: RunIfEnabled(Command::Copy, "copy"); break;
    case Paste:
        QTest::mouseClick(&Canvas(), Qt::LeftButton, {}, Anywhere());
        RunIfEnabled(Command::Paste, "paste");
        break;
    case Delete: RunIfEnabled(Command::Delete, "delete"); break;
    case Group: AddGroup(); break;
    case NewSection: AddASection(); break;
    case DeleteSection: DeleteASection(); break;
    case Undo: RunIfEnabled(Command::Undo, "undo"); break;
    case Preview: PreviewAndQuit(); break;
    case Save: SaveIfChanged(); break;
    case Close: CloseOne(); break;
    case OpenAnother: OpenAnotherReport(); break;
    case SwitchReport: SwitchToAnother(); break;
    case Wizard: RunAWizard(); break;
    case GraphWizard: DrawAGraph(); break;
    case SectionTree: EditTheSectionTree(); break;
    case Help: OpenAndCloseHelp(); break;
    case Exit: ExitAndStartAgain(); break;
    case ObjectMenu: UseAnObjectMenu(); break;
    case EditObject: EditAnObject(); break;
    case BandMenu: UseABandMenu(); break;
    case ResizeBand: ResizeABand(); break;
    case Nudge: NudgeObjects(); break;
    case OtherCommand: RunAnotherCommand(); break;
    case Print: PrintTheReport(); break;
    case DropField: DropAField(); break;
    case OpenDialog: WorkAnOpenDialog(); break;
    case Leave: LeaveTheDesigner(); break;
    case OtherMenu: UseAnotherContextMenu(); break;
    case DragAndClose: CloseWhileDragging(); break;
    }
    // What the step has queued runs first, so that a leaving that it brings about is seen by
    // StartAgainIfLeft and its errors are in the list judged below.
    QApplication::processEvents();
    StartAgainIfLeft();
    // What the user confirmed in a dialog worked at random may rightly be refused.
    worked_ = fiddler_.Confirmed() || worked_;
    // Fields pasted into a section without their tables or variables are rightly refused when the report
    // is next compiled, and so is whatever uses a table that the user has deleted, or one added without a
    // relation; any other error is a fault.
    const QString refused = tsLangString(Text::BadFieldExpression);
    // The exchange empties the list, so an error is judged once, at the step that raised it. The
    // assignment above keeps worked_ set from one step to the next, so a confirmed dialog excuses
    // errors of later steps too.
    for (const QString& error : std::exchange(User().errors, {}))
        EXPECT_TRUE(error.contains(refused) || sourcesEdited_ || worked_) << qPrintable(error);
}

void Walk::Note(const QString& what)
{
    // The fiddler and the sweeper are built on this same list, so whatever they add stands in
    // Trace between the steps' own notes.
    done_.append(what);
    // For a walk that may end in a crash, which leaves no message.
    if (Setting("TESSALY_WALK_TRACE", 0))
        std::fprintf(stderr, "walk: %s\n", qPrintable(what));
}

// To be called before the click or command that should bring the dialog, while the driver still
// waits.
void Walk::ExpectUnlessWorked(DialogDriver& driver) const
{
    if (worked_)
        driver.MayNotCome();
}

// Takes the report as the one that the steps work on, without bringing its window to the front.
// This member hides the Open of the namespace, which is why other methods write test::Open.
void Walk::Open(TsReport& report)
{
    report_ = &report;
    Note("open");
}

// Needs a report, which Step sees to. Callers give up their step on false, before they set up any
// driver for a popup or dialog that could not come.
bool Walk::Reachable()
{
    // Qt gives a window that a modal one blocks none of the user's input, such as while a job prints.
    if (QApplication::activeModalWidget())
        return false;
    if (frame_.MdiArea().activeSubWindow() != report_->Window())
        report_->ShowAll();
    return true;
}

void Walk::Reconsider()
{
    const std::vector<TsReport*> open = frame_.Reports();
    // The old report may already be destroyed, so its address is compared with those of the open
    // ones and not followed. If it is gone, the last of the list takes its place, or null, upon
    // which Step opens another.
    if (std::ranges::find(open, report_) == open.end())
        report_ = open.empty() ? nullptr : open.back();
    if (report_)
        report_->ShowAll();
}

// Run asserts that the command is enabled, so a disabled one is passed over here without a note.
// The note comes first, so that the trace names the command even if running it fails.
void Walk::RunIfEnabled(Command command, const char* name)
{
    if (IsEnabled(Window(), command)) {
        Note(name);
        Run(command);
    }
}

// Empty without a section as well as without objects. Callers must check for that before they pick
// with Below, which has no valid range for 0.
std::vector<QRect> Walk::Objects() const
{
    std::vector<QRect> boxes;
    if (const tsSection* section = report_->Section()) {
        for (const auto& band : section->aBands)
            for (const auto& object : band->aObjList)
                boxes.emplace_back(object->Origin(), object->Size());
    }
    return boxes;
}

void Walk::Run(Command command)
{
    ASSERT_TRUE(IsEnabled(Window(), command)) << "command " << static_cast<int>(command);
    QAction* item = Window().MenuItem(command);
    // Null when the toolbar has no widget for the item. The toolbar itself must exist, since it is
    // used unchecked.
    const QWidget* button = Window().findChild<QToolBar*>()->widgetForAction(item);
    std::vector<QAction*> path;
    // The bar is searched only when no button is in view. A path that is found holds at least two
    // entries, the one on the bar and the item.
    if ((button && button->isVisible()) || !PathInBar(item, path))
        return RunCommand(Window(), command);
    if (!frame_.isActiveWindow())
        test::Open(frame_);
    const std::optional<Qt::Key> barKey = MnemonicOf(path.front()->text());
    // A bar entry without a mnemonic cannot be opened with Alt, so the command is triggered
    // instead.
    if (!barKey)
        return RunCommand(Window(), command);
    Note("alt-key");
    PressKey(frame_, *barKey, Qt::AltModifier);
    // For a path of bar entry, submenu and item, the Alt key has opened the first popup, the first
    // round opens the submenu and the second takes the item. The active popup is asked for anew in
    // each round, because the submenu has by then taken the place of its parent.
    for (auto step = path.begin() + 1; step != path.end(); ++step) {
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_TRUE(popup && popup->actions().contains(*step))
            << "the menu for " << qPrintable(QString((*step)->text()).remove(u'&')) << " did not open";
        TakeByKeys(*popup, **step);
    }
}

bool Walk::PathInBar(QAction* item, std::vector<QAction*>& path) const
{
    // Searches depth first. An entry is pushed before its submenu is searched and popped if it
    // leads nowhere, so on success the path holds just the way to the item. A hidden or disabled
    // entry is skipped with whatever lies under it.
    const std::function<bool(QMenu&)> within = [&](QMenu& menu) {
        for (QAction* action : menu.actions()) {
            if (!action->isVisible() || !action->isEnabled())
                continue;
            path.push_back(action);
            if (action == item || (action->menu() && within(*action->menu())))
                return true;
            path.pop_back();
        }
        return false;
    };
    for (QAction* entry : frame_.menuBar()->actions()) {
        if (!entry->isVisible() || !entry->isEnabled() || !entry->menu())
            continue;
        // Starts afresh for each popup of the bar.
        path = {entry};
        if (within(*entry->menu()))
            return true;
    }
    path.clear();
    return false;
}

void Walk::TakeByKeys(QMenu& menu, QAction& entry)
{
    const std::optional<Qt::Key> key = MnemonicOf(entry.text());
    int sharingKey = 0;
    // The entry counts itself, so 1 means that the key is its own. With a shared key Qt only moves
    // the highlight between the entries and takes none.
    for (const QAction* action : menu.actions())
        sharingKey += action->isVisible() && key && MnemonicOf(action->text()) == key;
    // The coin is tossed only for an entry with a key of its own; others go by the arrows without
    // a roll.
    if (key && sharingKey == 1 && Below(2) == 0) {
        Note("menu-key");
        return PressKey(menu, *key);
    }
    Note("menu-arrows");
    // Presses Down until the entry is highlighted, perhaps not at all. The bound, 6 presses for a
    // menu of 5 actions, ends the loop when the entry is never reached.
    for (qsizetype tries = menu.actions().size() + 1; menu.activeAction() != &entry && tries > 0; --tries)
        PressKey(menu, Qt::Key_Down);
    // Leaves before Return is pressed, which would otherwise take whichever entry is highlighted.
    ASSERT_EQ(menu.activeAction(), &entry)
        << "the arrow keys do not reach " << qPrintable(QString(entry.text()).remove(u'&'));
    PressKey(menu, Qt::Key_Return);
}

void Walk::ChooseInMenu(QMenu& menu, const QString& caption, bool byKey)
{
    QAction* item = nullptr;
    int sharingKey = 0;
    const QList<QAction*> actions = menu.actions();
    for (QAction* action : actions) {
        // The text is copied because remove changes the string in place. If two entries have the
        // caption, the last is taken.
        if (QString(action->text()).remove(u'&') == caption)
            item = action;
    }
    ASSERT_TRUE(item && item->isEnabled()) << qPrintable(caption) << " is missing or disabled";
    const std::optional<Qt::Key> key = MnemonicOf(item->text());
    for (const QAction* action : actions)
        sharingKey += action->isVisible() && key && MnemonicOf(action->text()) == key;
    // Where the key is missing or shared, the click takes its place, so asking for the key is a
    // wish and not a demand.
    if (byKey && key && sharingKey == 1) {
        Note("menu-key");
        PressKey(menu, *key);
    } else {
        Note("menu-click");
        ClickAt(menu, menu.actionGeometry(item).center());
    }
}

QMenu* Walk::OpenFromBar(const QString& caption, bool byKey)
{
    if (!frame_.isActiveWindow())
        test::Open(frame_);
    QMenuBar& bar = *frame_.menuBar();
    QAction* entry = nullptr;
    for (QAction* action : bar.actions()) {
        if (QString(action->text()).remove(u'&') == caption && action->isVisible())
            entry = action;
    }
    if (!entry || !entry->isEnabled() || !entry->menu()) {
        // The fatal assertions of GoogleTest return without a value and do not compile here, so
        // the failure is added and null returned for the caller to check.
        ADD_FAILURE() << "the menu bar has no " << qPrintable(caption);
        return nullptr;
    }
    const std::optional<Qt::Key> key = MnemonicOf(entry->text());
    if (byKey && key) {
        Note("alt-key");
        PressKey(frame_, *key, Qt::AltModifier);
    } else {
        Note("bar-click");
        ClickAt(bar, bar.actionGeometry(entry).center());
    }
    auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    EXPECT_EQ(popup, entry->menu()) << "the menu " << qPrintable(caption) << " did not open";
    // Another popup that happens to be open is not handed out, so the caller never works the wrong
    // menu.
    return popup == entry->menu() ? popup : nullptr;
}

void Walk::ExpectStable(const QString& file)
{
    const QByteArray saved = ReadFile(file);
    ReportDocument copy;
    Load(copy, saved);
    const QByteArray again = Saved(copy);
    // Finds how many leading bytes agree, so that the message can show up to 60 bytes of each side
    // from the first difference. The shorter length bounds the loop.
    qsizetype same = 0;
    while (same < std::min(saved.size(), again.size()) && saved[same] == again[same])
        ++same;
    // Both checks are needed: if the second save only added bytes at the end, the common part
    // would still be as long as the first save.
    EXPECT_EQ(again.size(), saved.size()) << "after " << qPrintable(Trace());
    EXPECT_EQ(same, saved.size()) << "from " << saved.mid(same, 60).toStdString() << "\nto   "
                                  << again.mid(same, 60).toStdString();
}

} // namespace tessaly::test
