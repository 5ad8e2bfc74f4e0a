#include "api/tessaly.h"
#include "commands.h"
#include "designer_frame.h"
#include "source_catalogue.h"

#include <QApplication>
#include <QFileInfo>
#include <QTimer>

namespace tessaly::host {
namespace {

DataPlaces FindData(const CommandLine& line)
{
    DataPlaces data;
    if (const auto folder = line.Option("--data")) {
        if (!QFileInfo(*folder).isDir())
            throw Error("there is no folder " + *folder);
        // Reports store their tables' paths, which must mean the same from any directory.
        data.folder = QFileInfo(*folder).absoluteFilePath();
    }
    if (const auto dataSource = line.Option("--dsn"))
        data.databaseTables = DatabaseTables(*dataSource);
    return data;
}

ExitCode Design(const CommandLine& line)
{
    const auto data =
        Protected([&] { return FindData(line); }, [](const Error& error) { Say(error.Message()); });
    if (!data)
        return Failure;

    DesignerFrame frame(*data);
    frame.show();
    // Once the frame is on screen, since a report may have questions. A report that was asked for and could
    // not be opened is an error, as it is for the other commands, though the designer stays for the others.
    bool opened = true;
    QTimer::singleShot(0, &frame, [&] {
        for (const QString& file : line.Reports())
            opened = Contained([&] { return frame.Open(file); }).value_or(false) && opened;
    });
    QApplication::exec();
    return opened ? Success : Failure;
}

} // namespace

const HostCommand designCommand{
    "design",
    "[REPORT...] [--data DIR] [--dsn NAME]",
    "  Opens the designer with these reports. This is what happens when no command is named.\n"
    "  --data DIR         offer the tables of this folder, and look for the reports' tables there first\n"
    "  --dsn NAME         offer the tables of this ODBC data source as well\n",
    {Syntax::Any, "--data --dsn"},
    true,
    Design,
};

} // namespace tessaly::host
