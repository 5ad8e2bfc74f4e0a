/*
 * Offers the choice of layout and its options, and opens page and column setup for the section
 * under construction. The choices stay in the controls, where the wizard reads them when it lays
 * out; the setup commands work on the section directly.
 */
#include "designer/wizards/style_dlg.h"

#include "designer/context/command_window.h"
#include "designer/structure/section_commands.h"
#include "engine/model/section.h"
#include "engine/support/texts/structure.h"
#include "engine/support/texts/wizards.h"

namespace tessaly {
namespace {

using namespace forms;

// The names are the keys by which the constructor and the page's getters find their controls, so
// both sides must change together.
constexpr Control controls[] = {
    {"LayoutGroup", GroupBox, {22, 32, 296, 44}},
    {"TableView", RadioButton, {34, 43, 276, 11}, Text::TableLayout},
    {"FormView", RadioButton, {34, 58, 276, 11}, Text::FormLayout},
    {"OptionsGroup", GroupBox, {22, 80, 296, 44}},
    {"GreenBar", CheckBox, {34, 91, 276, 11}, Text::GreenBarOption},
    {"TitlePage", CheckBox, {34, 106, 276, 11}, Text::TitlePageOption},
    {"PageSetupGroup", GroupBox, {22, 128, 145, 33}},
    {"PageSetup", Button, {34, 140, 16, 14}, "...", OpensDialog},
    {"PageSetupText", Label, {54, 143, 106, 10}, Text::PageSetup},
    {"ColumnSetupGroup", GroupBox, {173, 128, 145, 33}},
    {"ColumnSetup", Button, {185, 140, 16, 14}, "...", OpensDialog},
    {"ColumnSetupText", Label, {205, 143, 106, 10}, Text::ColumnSetup},
};

} // namespace

constexpr FormTable tsRWStyleDialog{
    "tsRWStyleDialog", {332, 193}, Text::WizardStyleTab, controls, "Report Wizards"};

tsRWStyleDlg::tsRWStyleDlg(QWidget* wizard) : DialogWindow(tsRWStyleDialog, wizard)
{
    SetChecked("TableView");
    // Both radio buttons share one handler, which reads the state after the click and so serves
    // either direction.
    WhenClicked({"TableView", "FormView"}, [this] { Enable("GreenBar", TableView()); });
    WhenClicked("PageSetup", [this] { Run(Menu_PageSetup); });
    WhenClicked("ColumnSetup", [this] { Run(Menu_ColSetup); });
}

void tsRWStyleDlg::SetSection(tsSection& section)
{
    section_ = &section;
}

// The guarded pointer is tested for each click, so without a section the buttons do nothing. The
// command window is built on the wizard's top-level window and lives only for this call.
void tsRWStyleDlg::Run(bool (*command)(tsSection&, CommandWindow&))
{
    PlainCommandWindow wizard(window());
    if (section_)
        command(*section_, wizard);
}

} // namespace tessaly
