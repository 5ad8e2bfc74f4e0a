// Prints the rows of a report that pass a filter: print_report REPORT DATA_FOLDER FILTER OUTPUT.pdf

#include <QApplication>
#include <api/tessaly.h>

int main(int argc, char* argv[])
{
    const QApplication application(argc, argv);
    tessaly::Prompts unattended; // errors go to standard error, not into dialogs
    const tessaly::ScopedPrompts inForce(unattended);
    const QStringList words = QApplication::arguments();
    tessaly::TsReport report(nullptr, words.value(1), words.value(2));
    if (!report.IsValid())
        return 1;
    // A filter that is not a valid condition is reported, and the run then prints nothing and fails.
    report.SetFilterExpression(words.value(3));
    tessaly::PtrDevice& device = report.PrinterDevice();
    device.SetPrinterByName(tessaly::BuiltInPrinter().name);
    device.PromptForFile = false;
    report.Print({.printFile = words.value(4)});
    return device.LastOutcome() == tessaly::RunOutcome::Delivered ? 0 : 1;
}
