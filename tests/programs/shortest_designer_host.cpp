// The designer host of the host interface's page, with the report and its data taken from the command line:
// shortest_designer_host REPORT DATA.

#include <QApplication>
#include <QStatusBar>
#include <api/tessaly.h>

int main(int argc, char* argv[])
{
    using namespace tessaly;
    const QApplication application(argc, argv);
    const QStringList words = QApplication::arguments();

    HostShellWindow frame;
    frame.statusBar();                       // without one there are no hints
    frame.FileExit = [&] { frame.close(); }; // each changed report asks first, as on the close box
    frame.show();

    TsReport report(frame, {{.table = words.value(2) + "/ORDERS.DBF", .caption = "Orders"}}, words.value(2));
    if (!report.LoadRpt(words.value(1)))
        return 1;
    return QApplication::exec();
}
