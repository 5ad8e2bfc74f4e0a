#include "engine/datasources/query_fixture.h"
#include "engine/datasources/sql/sql_field.h"
#include "engine/expressions/evaluation.h"
#include "harness/recording_prompts.h"
#include "harness/scratch.h"
#include "platform/dbf/work_areas.h"
#include "platform/runtime/error.h"

#include <QElapsedTimer>
#include <gmock/gmock.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tessaly::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using QueryConnections = QueryFixture;

TEST_F(QueryConnections, QueriesShareOneUntilTheLastIsClosed)
{
    const SqliteDatabase database("Shop");
    tsSQLQuery first(&source, "Shop");
    tsSQLQuery second(&source, " SHOP ");
    for (tsSQLQuery* query : {&first, &second, &first})
        ASSERT_TRUE(query->Connect2Source({}));
    const auto connection = first.oConnection;
    ASSERT_EQ(report.aSQLConnections.Entries().size(), 1);
    EXPECT_EQ(report.aSQLConnections.Entries()[0].uses, 2);

    first.Close();
    EXPECT_TRUE(second.Connected());
    second.Close();
    EXPECT_FALSE(connection->Connected());
    EXPECT_THAT(report.aSQLConnections.Entries(), IsEmpty());
}

TEST_F(QueryConnections, ClosingLeavesTheHostsConnectionAndOtherPeoplesFiles)
{
    const SqliteDatabase database;
    Fill(database);
    const auto hosts = database.ConnectForwardOnly();
    report.aSQLConnections.AddHostConnection(hosts);
    tsSQLQuery& query = AddQuery(database, "sales");
    query.cTable = scratch.Write("precious.dbf");
    Connect();
    Start({"Sales.Id"});
    query.cTable = scratch.Path("precious.dbf");

    source.Close();
    report.aSQLConnections.Clear();
    EXPECT_TRUE(hosts->Connected());
    EXPECT_THAT(scratch.Entries(), ElementsAre("precious.dbf"));
    EXPECT_THAT(report.aNames, IsEmpty());
    EXPECT_EQ(FreeAreaNumber(), 1);
    EXPECT_TRUE(ExecuteCodeBlock(columns[0]).IsNil());
}

TEST_F(QueryConnections, TheHostsLoginComesFirstThenAQuerysOwnThenItsParents)
{
    const SqliteDatabase open;
    const PostgresDatabase locked;
    const Login right{locked.UserID(), locked.Password()};
    const Login wrong{locked.UserID(), "wrong"};
    const struct {
        Login parent;
        Login child;
        std::optional<QString> hostsUser;
        std::optional<QString> hostsPassword;
        bool connects;
    } cases[] = {
        {wrong, right, {}, {}, true},
        {right, wrong, {}, {}, false},
        {right, {}, {}, {}, true},
        {wrong, wrong, {}, right.password, true},
        {wrong, {"nobody", right.password}, right.userId, {}, true},
    };
    for (const auto& [parentsLogin, childsLogin, hostsUser, hostsPassword, connects] : cases) {
        tsSQLQuery& parent = AddQuery(open, "a");
        parent.SetStoredLogin(parentsLogin);
        AddQuery(locked, "b", &parent).SetStoredLogin(childsLogin);
        EXPECT_EQ(source.Connect2Source({.userId = hostsUser, .password = hostsPassword}), connects);
    }
    EXPECT_THAT(Prompted().Shown(), IsEmpty());
    source.Close();
}

TEST_F(QueryConnections, WithoutOneTheRunFailsWithTheDriversMessage)
{
    const PostgresDatabase database;
    AddQuery(database, "sales").SetStoredLogin({database.UserID(), "hunter2"});
    EXPECT_FALSE(Connect());
    EXPECT_THAT(Prompted().Shown(), IsEmpty());
    const QString refusal = ErrorOf([&] { Start({}); });
    EXPECT_TRUE(refusal.contains("password authentication failed")) << refusal;
    EXPECT_FALSE(refusal.contains("hunter2"));

    AddQuery(database, "sales").cDriver = "Nowhere";
    EXPECT_FALSE(Connect());
    EXPECT_EQ(Prompted().errors.size(), 1);
    EXPECT_TRUE(ErrorOf([&] { Start({}); }).contains("Nowhere"));
}

/// A port on the loopback that takes connections and never says a word.
class SilentServer {
public:
    SilentServer()
    {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t length = sizeof address;
        const auto* any = reinterpret_cast<sockaddr*>(&address);
        if (bind(socket_, any, length) != 0 || listen(socket_, 8) != 0 ||
            getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            throw Error("Can't listen on the loopback");
        port = ntohs(address.sin_port);
    }
    ~SilentServer() { close(socket_); }

    int port = 0;

private:
    int socket_ = socket(AF_INET, SOCK_STREAM, 0);
};

TEST_F(QueryConnections, AServerThatNeverAnswersIsGivenUpAfterTheLoginTimeout)
{
    const ScratchSettings settings("[Engine]\nLoginTimeout=1\n");
    const SilentServer silent;
    const PostgresDatabase database({}, {"Servername=127.0.0.1", QString("Port=%1").arg(silent.port)});
    AddQuery(database, "sales");
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(Connect());
    EXPECT_LT(clock.elapsed(), 10'000);
    EXPECT_THAT(Prompted().errors.join(' ').toStdString(), testing::HasSubstr("timeout"));
    Prompted().errors.clear();
}

TEST_F(QueryConnections, OneThatIsLostAmongTheRowsIsAnErrorNotTheirEnd)
{
    const PostgresDatabase database({}, PostgresDatabase::RowByRow());
    database.Execute({"CREATE TABLE numbers AS SELECT generate_series(1, 50) AS n"});
    for (const bool scrollable : {true, false}) {
        if (!scrollable)
            report.aSQLConnections.AddHostConnection(database.ConnectForwardOnly());
        AddQuery(database, "numbers");
        Connect();
        ASSERT_TRUE(Start({"Numbers.N"}));
        database.BreakConnections();
        EXPECT_NE(ErrorOf([&] { RemainingRows(); }), "");
        EXPECT_TRUE(source.PrepareData(true));
        source.SetPrimary(nullptr);
    }
}

TEST_F(QueryConnections, ColumnsAndJoinsComeFromTheCatalogue)
{
    const SqliteDatabase database;
    Fill(database);
    tsSQLQuery& query = AddQuery(database, "people");
    tsSQLTable& sales = JoinSales(query, leftOuterJoin);
    sales.cRelationExp = sales.cParentExp = sales.cRelOp = "?";
    Connect();

    QStringList described;
    for (const auto& column : query.Columns())
        described.append(QString("%1 %2").arg(column->cAbsName).arg(column->nLength));
    EXPECT_THAT(described, testing::IsSupersetOf({"people.Name 10", "people.Born 10", "people.Story 48000",
                                                  "sales.Amount 22", "sales.At 26"}));
    EXPECT_EQ(query.Columns()[6]->MacroExpression(), QString("(TSDSGetField(%1,7))").arg(query.nID));
    EXPECT_THAT(source.Tables(), ElementsAre(query.oPrimary.get(), &sales));

    sales.AutoSelectRelation();
    EXPECT_EQ(CreateTableWhereClause(query.oPrimary.get(), ""), "people.code = sales.code");
    source.Close();
}

} // namespace
} // namespace tessaly::test
