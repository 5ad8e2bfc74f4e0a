#pragma once

#include "engine/datasources/connect_request.h"
#include "engine/datasources/open_table.h"
#include "engine/datasources/refusal.h"
#include "engine/datasources/sort_order.h"
#include "engine/datasources/table_swap.h"
#include "engine/expressions/expression_scope.h"
#include "platform/dbf/field_info.h"
#include "platform/os/guarded.h"
#include "platform/runtime/value.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace tessaly {

class HostArea;
class RecordReader;
class RecordWriter;
class ReportContext;
class tsDataSource;
class WorkArea;

/// The join type of a child that delivers all its matching rows before its parent moves on.
inline constexpr QLatin1String joinAllRows{"0"};
/// Any other makes the child a lookup, which stays on its first matching row.
inline constexpr QLatin1String joinFirstRow{"1"};

/// Where a node and the nodes below it stand.
struct NodeBookMark {
    RecordNumber record = 0;
    RecordNumber savedRecord = 0;
    std::vector<NodeBookMark> children;
};

/// The work that a data source hands down to its primary node, in the node's own terms.
struct PushDown {
    QString sort; ///< from `BuildOptimizedSort`
    bool unique = false;
    QString filter; ///< from `BuildOptimizedFilter`
};

/// A DBF table in the table tree of a data source, and the base of every other kind of node. Its children
/// follow it from row to row through their relations; one without a matching row stands on its ghost row,
/// where all fields are empty.
class tsRDDTable : public ExpressionTable, public Guarded {
public:
    static constexpr QLatin1String className{"tsRDDTable"};
    using Children = std::vector<std::unique_ptr<tsRDDTable>>;

    explicit tsRDDTable(tsDataSource* dataSource = nullptr, QString driver = QStringLiteral("DBFNTX"),
                        QString file = {}, tsRDDTable* parent = nullptr);
    tsRDDTable(const tsRDDTable&) = delete;
    tsRDDTable& operator=(const tsRDDTable&) = delete;
    /// Gives up its work area. Only `Close` also takes its name out of the report.
    ~tsRDDTable() override;

    tsDataSource* oDataSource;
    QString cDriver;
    QString cTable;
    QString cNtx;    ///< the index file; empty for the production index, if there is one
    QString cNtxTag; ///< empty for natural order
    int nStartRec = 0;
    QString cSeekExp;
    QString cWhileExp;
    QString cFilterExp;   ///< never applied, but it keeps the data source's filter from being pushed down
    QString cRelationExp; ///< this table's side of the relation
    QString cParentExp;   ///< the parent's side
    QString cParentName;  ///< links the tables given to `AssignRDDTables`; not stored
    QString cJoinType = joinAllRows;
    tsRDDTable* oParent;
    Children aChildTables;
    int nArea = 0;

    // The tree

    const QString& AbstractName() const { return cAbsName; }

    bool AddFields2List(FieldList& fields) override;
    /// These append what the whole subtree has, parents before children. Names are in upper case.
    virtual void AllAddFields2List(FieldList& fields);
    virtual void AllAddName2List(QStringList& names) const;
    virtual void AllAddTables2List(std::vector<ExpressionTable*>& tables);

    /// Proposes a relation on the first field that the parent has too. False when it has to fall back on the
    /// first field of each.
    bool AutoSelectRelation();

    /// Re-points the table of the subtree whose display name in upper case is `name`, for the next time it
    /// is opened. False when there is none.
    virtual bool SetTableAttributes(const QString& name, const TableAttributes& attributes);

    /// Applies the first row that names this node, but none to its children.
    virtual void ApplySwaps(const TableSwapList& swaps);

    // Opening and closing

    /// Opens the tables of the subtree, looking in the data path, where they were stored, and beside the
    /// report, and at last asking the user. False when a table or index is missing; the others are open.
    virtual bool Connect2Source(const ConnectRequest& request);
    virtual bool Connected() const { return nArea > 0; }
    /// Raises an error that names the first node of the subtree that is not connected. A table whose file was
    /// looked for and not opened has been named to the user with the reason then, and raises an error without
    /// a message, which ends a run without telling the same twice.
    void RequireConnected() const;
    /// Adds the files of the subtree that are not open yet, where connecting would look for them first: what
    /// a run would read. That is a table with its memos and indexes; for a query, the file that keeps its
    /// database, with that file's companions and the settings in which the driver manager finds it.
    virtual void AddFilesToRead(const ConnectRequest& request, QStringList& files) const;

    /// Closes the subtree for good and takes its names out of the report. A host's work area stays open.
    virtual void Close();

    /// Opens a file in a work area of its own, and remembers driver and file.
    bool Use(const QString& driver, const QString& file, OpenFailure failure, QWidget* owner = nullptr);

    /// Finds `cNtx` like a table and selects the stored tag. False when it has to fall back on another order.
    bool OpenIndex(const QString& dataPath, const QString& reportPath);
    /// Adds an index file and remembers it; an empty name leaves only the production index.
    bool UseIndex(const QString& file, OpenFailure failure);
    bool UseIndex() { return UseIndex(cNtx, OpenFailure::Shown); }
    /// Makes a tag of an open index file controlling and remembers both; an empty tag selects natural order.
    bool SetIndexTag(const QString& tag, const QString& file);
    bool SetIndexTag() { return SetIndexTag(cNtxTag, cNtx); }
    /// Takes the production index as the table's index. True when there is none.
    bool SetDfltIndex();
    /// The order that the table has now is the one wanted, even where its index could not be opened.
    void AcceptOrder() { orderRefusal_.Clear(); }

    /// Each run tells again of what keeps runs from starting.
    void NewRun();
    /// Tells of fields that an expression names and that read empty, as they are of a type that is not read.
    /// Answers whether a seek, while or relation expression that does not compile, or an index that could not
    /// be opened, keeps the run from starting, and tells the user why. A missing index counts only where it
    /// decides which rows print or in what order: at the root of a data source that is not `sorted`, or
    /// with a start record, a seek or a while expression.
    bool CheckForRun(bool sorted);

    // Expressions

    /// Compiles the seek, while and relation texts of the subtree. One that fails is reported and left out.
    virtual void InitExpressions(ExpressionScope& section);
    void ExecuteExpressions();

    /// Both compile the text at once when the table is connected.
    void SetSeekExpression(const QString& text);
    void SetWhileExpression(const QString& text);

    /// A data source's filter or sort in this node's own terms; empty when the node cannot do it by itself.
    virtual QString BuildOptimizedFilter(const QString& filter);
    virtual QString BuildOptimizedSort(const SortOrder& order);
    /// Whether it can also do a unique sort, while the data source may be filtering its rows.
    virtual bool CanSortUniquely(bool filteredAbove) const;

    // Rows. Moving a node that is not connected raises an error.

    /// Makes the subtree ready to be walked or, with `reset`, releases what walking it needed.
    virtual bool PrepareData(bool reset, const PushDown& pushDown = {});

    /// Goes to the start record, else to the seek value, else to the first row. False when there is no row.
    virtual bool GoTop();
    /// Whether the rows have ended, or the while condition no longer holds.
    virtual bool EoF() const;
    /// Moves to the subtree's next combination of rows. With `save`, `SkipPrior` returns to the present one.
    bool SkipNext(bool save);
    void SkipPrior();
    /// Goes to the first row with that key, or else, when soft, to the next key; the children follow.
    virtual bool Seek(const Value& key, bool soft);

    /// Moves this node alone. False for a number that is no row's, which gives the ghost row.
    virtual bool GoTo(RecordNumber row);
    virtual RecordNumber RecNo() const;
    virtual void GotoGhostRecord();

    NodeBookMark GetBookMark() const;
    void GotoBookMark(const NodeBookMark& bookMark);

    /// A field of the current row by its number; the row's own number for 0.
    virtual Value FieldGet(int number);
    /// Raises the error of a damaged file of the subtree that an expression has met and made NIL of.
    void RaiseReadFailure() const;

    // The report file

    /// Writes the subtree, beginning with its class name.
    virtual void ExportCfg(RecordWriter& file) const;
    /// Reads what follows the class name, and applies the swaps.
    virtual void ImportCfg(RecordReader& file, const TableSwapList& swaps);

protected:
    ReportContext& Report() const;
    virtual QString WhyNotConnected() const;
    /// The open work area; raises an error that names the table when there is none.
    WorkArea& TableArea() const;
    /// Closes the work area or, when it is the host's, puts it back as it was.
    void ReleaseArea();
    bool ConnectChildren(const ConnectRequest& request);
    /// Whether the last attempt to connect failed and told the user why, so that a run does not tell it
    /// again.
    void NoteConnectFailureShown(bool shown) { openFailureShown_ = shown; }

    /// The work area in which the node's expressions are evaluated; 0 for none.
    virtual int ExpressionArea() const { return nArea; }

public:
    /// A side of a relation as the key order of a query's child sees it, which cuts some columns; the text
    /// itself where it names none of them.
    virtual QString RelationKeyText(const QString& text) const { return text; }

protected:
    /// Compiles the blocks of the relation from its two sides; reports a failure and leaves them empty.
    void CompileRelation(ExpressionScope& section, const QString& ownValue, const QString& parentValue);
    /// Orders the rows by the child's side of the relation, unless a stored tag does.
    void CreateRelationshipNTX();
    /// Adds a temporary order on the relation's key.
    virtual void OrderByRelation();
    void CreateTempOrder(const QString& key, bool unique);

    void PrepareChildren(bool reset);
    /// Moves this node alone to its next row.
    virtual void StepForward();
    void UpdateChildPos();

private:
    bool TryToOpen(const QString& file, OpenFailure failure, QWidget* owner,
                   const std::function<void()>& open);
    /// Where a table or its index is looked for, and who is told when it is not found.
    struct Search {
        QWidget* owner;
        QString dataPath;
        QString reportPath;
        bool namesDataFolder; ///< a data folder that is not there is named as the cause
    };
    /// Tries `use` on the places where a stored file may be, and tells the user why none opened: a file
    /// that was found and refused by what is wrong with it, a missing one by the folders that were searched.
    bool FindAndUse(const QString& stored, const Search& search,
                    const std::function<bool(const QString&)>& use);
    bool AskForTable(const ConnectRequest& request);

    void Redirect(const TableAttributes& attributes);

    /// Answers the section to compile in, or null while the table is not connected.
    ExpressionScope* BeginExpressionChange() const;
    void CompileSeek(ExpressionScope& section);
    void CompileWhile(ExpressionScope& section);
    void CreateSortNTX(const QString& key, bool unique);
    void DeleteTempNtx();
    void SetAreaFilter(const QString& filter);

    void GoToFirstRow();
    bool SkipChildren();
    /// Goes to the first row that belongs to the parent's, or to the ghost row.
    void FollowParent();
    /// Whether the current row belongs to the parent's.
    bool RelationHolds() const;
    /// The block's value on the current row, or NIL when it fails, which the run tells of at its end.
    Value EvaluateOnRow(const Block& block, const QString& text) const;
    void SaveRecordPos();
    /// The children that follow this node: none until it has been prepared.
    std::span<const std::unique_ptr<tsRDDTable>> WalkedChildren() const;

    Block bSeekBlk;
    Block bWhileBlk;
    Block bParentBlk;
    Block bRelationBlk;
    Block ownKey_;
    /// The parent's side is an SQL column, whose text may lack padding but is never meant as a prefix.
    bool followsColumn_ = false;
    Block areaFilter_;
    /// The names of the table's files and order as the report keeps them.
    struct StoredNames {
        QString table;
        QString index;
        QString tag;
        bool operator==(const StoredNames&) const = default;
    };
    StoredNames Names() const { return {cTable, cNtx, cNtxTag}; }
    /// What the report keeps: a name that opening the table changed, to the place where it was found or to
    /// the order that it fell back on, is saved as it was before, until something else changes it.
    StoredNames SavedNames() const;
    void NoteOpening(const StoredNames& before);
    /// The names before the first opening that changed them, and as that left them.
    std::optional<std::pair<StoredNames, StoredNames>> namesBeforeOpening_;
    QString cTempNtx;
    QString whyRefused_;            ///< what is wrong with a file that was found in a quiet attempt
    bool openFailureShown_ = false; ///< the last attempt to open the file failed, and said why
    Refusal seekRefusal_;
    Refusal whileRefusal_;
    Refusal relationRefusal_;
    Refusal orderRefusal_;
    /// A field of the open file whose type is not read.
    struct UnreadField {
        int position; ///< from 1
        QString name;
        char type;
    };
    std::vector<UnreadField> unreadFields_;
    void TellOfUnreadFields() const;
    std::size_t nChildCount = 0;
    RecordNumber nSavedRecNo = 0;
    std::unique_ptr<HostArea> hostArea_; ///< null when the work area is the node's own
    bool hasConnected_ = false;
};

} // namespace tessaly
