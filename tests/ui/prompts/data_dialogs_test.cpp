/*
 * Plays the user in the login, wait, file and driver dialogs and checks what the calls behind them
 * answer. Those calls block until their dialog ends, so each test registers its handler with Drive
 * beforehand and keeps the result alive across the call. The query tests share a fixture whose
 * stored password is wrong, which makes connecting without a password bring up the login.
 */
#include "engine/datasources/data_source.h"
#include "engine/datasources/open_table.h"
#include "engine/datasources/report_context.h"
#include "engine/datasources/sql/sql_query.h"
#include "engine/datasources/sql/stored_login.h"
#include "harness/controls.h"
#include "harness/dbf_writer.h"
#include "harness/dialogs.h"
#include "harness/recording_prompts.h"
#include "harness/scratch.h"
#include "harness/sql_databases.h"
#include "platform/runtime/error.h"
#include "ui/prompts/dialog_prompts.h"
#include "ui/prompts/login_dlg.h"
#include "ui/prompts/rdd_dlg.h"
#include "ui/prompts/sql_exec_wait_dlg.h"

#include <gmock/gmock.h>

#include <QFileDialog>
#include <QLineEdit>
#include <QTest>

namespace tessaly::test {
namespace {

/// A query on a server that demands a password, in a report that has nothing else.
class QueryDialogs : public testing::Test, ReportContext, ExpressionScope {
protected:
    QueryDialogs() { query.SetStoredLogin({database.UserID(), "wrong"}); }
    // The prompts are declared after query and destroyed before it; closing here happens while
    // they are still in force.
    ~QueryDialogs() override { query.Close(); }

    bool Quit() override { return false; }
    FieldList Fields() override { return {}; }
    std::vector<ExpressionTable*> Tables() override { return {}; }
    std::vector<ExpressionVariable*> Variables() override { return {}; }
    Block ExpBlk(const QString&) override { return {}; }

    PostgresDatabase database{"Shop"};
    tsDataSource source{*this, *this};
    tsSQLQuery query{&source, "Shop"};
    DialogPrompts dialogs;
    ScopedPrompts inForce{dialogs};
};

TEST_F(QueryDialogs, AWrongPasswordIsAskedForUntilItIsRight)
{
    const auto user = Drive<tsLoginDlg>([&](tsLoginDlg& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Log In to Shop");
        EXPECT_EQ(dialog.TextValue("UserID"), database.UserID());
        EXPECT_EQ(dialog.Get<QLineEdit>("Password").echoMode(), QLineEdit::Password);

        RecordingPrompts messages;
        // Takes the place of the real dialogs until the handler ends, so the complaint about the
        // guess is recorded instead of opening a box that would wait for an answer.
        const ScopedPrompts recording(messages);
        // The closing newline acts as the Enter key and submits the login.
        Type(dialog, "Password", "guess\n");
        ASSERT_EQ(messages.messages.size(), 1);
        EXPECT_FALSE(messages.messages[0].text.contains("guess"));
        EXPECT_TRUE(dialog.isVisible());
        Type(dialog, "Password", database.Password() + "\n");
    });
    EXPECT_TRUE(query.Connect2Source({}));
    EXPECT_TRUE(query.Connected());
    // The query keeps the password scrambled, so the expected value has to be scrambled as well.
    EXPECT_EQ(query.cPassword, ScrambleLogin(database.Password()));
}

TEST_F(QueryDialogs, CancellingOrOnlyEditingTheLoginChangesNothing)
{
    {
        // The inner block ends this handler before another is registered for the same dialog type.
        // The right password is typed here, so only the cancelling can make the connection fail.
        const auto user = Drive<tsLoginDlg>([&](tsLoginDlg& dialog) {
            Type(dialog, "Password", database.Password());
            Click(dialog, "CancelBtn");
        });
        EXPECT_FALSE(query.Connect2Source({}));
    }
    const auto user =
        Drive<tsLoginDlg>([&](tsLoginDlg& dialog) { Type(dialog, "Password", database.Password() + "\n"); });
    // With the Edit purpose the same input is merely handed back through the dialog: Show answers
    // 1 and Password holds the new value, while the query stays unconnected and keeps "wrong" as
    // its stored password.
    tsLoginDlg editor(nullptr, query, tsLoginDlg::Purpose::Edit);
    EXPECT_EQ(editor.Show(), 1);
    EXPECT_EQ(editor.Password(), ScrambleLogin(database.Password()));
    EXPECT_FALSE(query.Connected());
    EXPECT_EQ(query.StoredLogin().password, "wrong");
}

TEST_F(QueryDialogs, CancelInTheWaitBoxEndsTheStatementOnTheServer)
{
    ASSERT_TRUE(query.Connect2Source({.password = database.Password()}));
    // The slow statement becomes a subquery with the alias slow, so it can stand where a table
    // name would.
    query.cSQLFrom = "(" + database.SlowQuery() + ") slow";
    // A zero delay brings the wait box up at once.
    query.waitBoxDelay = {};

    const auto user = Drive<tsSQLExecWaitDlg>([&](tsSQLExecWaitDlg& dialog) {
        // Cancelling counts only once the server is running the statement, so the handler waits
        // for the count to reach 1; after PrepareData it must be 0 again.
        EXPECT_TRUE(QTest::qWaitFor([&] { return database.SlowQueriesRunning() == 1; }, 30'000));
        Click(dialog, "CancelBtn");
        // The click only requests the end: the box changes its message and stays until the
        // statement has stopped.
        EXPECT_EQ(dialog.TextValue("Message"), "Cancelling the query...");
        EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog.isVisible(); }, 30'000));
    });
    EXPECT_THROW(query.PrepareData(false), Error);
    EXPECT_EQ(database.SlowQueriesRunning(), 0);
}

TEST(MissingTable, IsLocatedInTheFileDialog)
{
    const ScratchDirectory scratch;
    const QString moved = MakeTable(scratch.Path("moved.dbf"), "DBFNTX", Structure("A L"), {});
    DialogPrompts dialogs;
    const auto user = Drive<QFileDialog>([&](QFileDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Where?");
        ChooseFile(dialog, moved);
    });
    QString driver = "DBFNTX";
    // The dialog gets this as its test of a chosen file. The starting name, gone.dbf, is never
    // created, so the answer has to come from the user's choice.
    const auto opens = [&](const QString& file) { return OpenDbfValid(nullptr, file, driver); };
    EXPECT_EQ(dialogs.AskForTable(nullptr, "Where?", scratch.Path("gone.dbf"), opens), moved);
}

TEST(DriverChooser, StartsOnTheGivenDriverAndAnswersTheChosenOne)
{
    // The name is matched without regard to blanks or case, so " dbfntx" selects row 1. An empty
    // name selects row 0, an unknown one no row (-1). Double-clicking row 2 answers DBFMDX
    // whatever was selected before.
    for (const auto& [given, row] : {std::pair{" dbfntx", 1}, {"", 0}, {"OTHER", -1}}) {
        const auto user = Drive<tsRDDDlg>([row = row](tsRDDDlg& dialog) {
            EXPECT_EQ(dialog.List("RDDListBox").CurrentRow(), row);
            DoubleClick(dialog, "RDDListBox", 2);
        });
        EXPECT_EQ(DialogPrompts().AskForDriver(nullptr, given), "DBFMDX");
    }
    const auto user = Drive<tsRDDDlg>([](tsRDDDlg& dialog) { Click(dialog, "CancelBtn"); });
    // Cancelling gives no value at all, not the driver that was passed in.
    EXPECT_EQ(DialogPrompts().AskForDriver(nullptr, "DBFNTX"), std::nullopt);
}

} // namespace
} // namespace tessaly::test
