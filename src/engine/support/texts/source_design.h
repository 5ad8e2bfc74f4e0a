/*
 * Numbers the texts for designing a report's data, from choosing tables through popups, commands
 * and status lines to indexes, relations, sort orders and the clauses and joins of queries; the
 * groups go by use, and runs of numbers cross them.
 */
#pragma once

namespace tessaly::Text {

enum SourceDesignText {
    // Choosing tables
    SqlQueryKind = 4200,
    ChooseTableCaption = 4983,
    ChooseOdbcSourceCaption = 7470,
    OdbcSourceHeading = 4065,
    OdbcTablesLabel = 4067,

    // Popups
    SortOrderOption = 4634,
    OptimizeSortOption = 4635,
    FilterOption = 4636,
    OptimizeFilterOption = 4637,
    AddTableOption = 4773,
    DeleteTableOption = 4774,
    PrimaryIndexOption = 4775,
    RelationshipOption = 4776,
    DriverOption = 4777,
    SeekOption = 4778,
    WhileOption = 4779,
    LoginOption = 4895,
    SqlOption = 4896,
    AddSqlTableOption = 4899,

    // Commands
    DeleteTableCaption = 4631,
    // The message comes in two parts, a lead and a tail, so a change to the wording of one must
    // still read on with the other.
    DeleteTableLead = 4632,
    DeleteTableTail = 4633,
    FilterCaption = 4650,
    SeekCaption = 4651,
    WhileCaption = 4652,
    DriverKept = 4754,
    NoDriverOpensTable = 4756,
    EditedClauseCaption = 4143,
    // 4879 and 4893 lie inside the run 4872 to 4899, which is in use throughout and spread over
    // the popups, commands, status lines, query clauses and join of this enum.
    FromWasEdited = 4879,
    WhereWasEdited = 4893,
    ReplaceEditedClause = 4713,

    // Status lines
    StatusType = 4704,
    StatusSection = 4847,
    StatusDbfTable = 4755,
    StatusSqlQuery = 4894,
    StatusSqlTable = 4898,
    StatusOrder = 4639,
    StatusFilter = 4638,
    StatusDriver = 4769,
    StatusFile = 4767,
    StatusRecords = 4770,
    StatusOdbcSource = 4897,
    StatusParentSide = 4768,
    StatusChildSide = 4766,

    // Index and tag
    IndexCaption = 4677,
    IndexFileHeading = 4679,
    IndexTagHeading = 4681,
    ChooseIndexCaption = 4680,
    IndexFiles = 4649,
    InvalidIndexCaption = 4640,
    InvalidIndex = 4678,
    TagsCaption = 4771,
    NoTag = 4772,

    // The relation of a table or query
    RelationshipCaption = 4757,
    ParentExpression = 4762,
    ChildExpression = 4758,
    RelationTypeLabel = 4765,
    RelateFirstRow = 4761,
    RelateAllRows = 4760,
    RelationIndexHeading = 4759,
    RelationTagHeading = 4764,
    RelationIndexCaption = 4763,
    // One caption, ChangeButton, stands against three tips below, for the parent, the child and
    // the tag; it is the tips that tell them apart.
    ChangeButton = 4534,
    SelectIndexButton = 4539,
    ClearIndexButton = 4535,
    ChangeParentTip = 7471,
    ChangeChildTip = 7472,
    SelectIndexTip = 7473,
    ClearIndexTip = 7474,
    ChangeTagTip = 7475,
    KeepRelationTip = 7476,
    DiscardRelationTip = 7477,

    // The sort order
    SortOrderCaption = 4709,
    SortedByHeading = 4711,
    SortAscending = 4708,
    SortDescending = 4710,
    AscendingMark = 4500,
    DescendingMark = 4568,
    UniqueSort = 4712,

    // The clauses of a query
    SqlCaption = 4873,
    SqlSelect = 4888,
    SqlFrom = 4878,
    SqlWhere = 4892,
    SqlFilter = 4877,
    SqlGroupBy = 4880,
    SqlHaving = 4881,
    SqlOrderBy = 4882,
    SqlUnion = 4891,
    SqlDistinct = 4875,
    SqlSelectAll = 4872,
    SqlDelimiter = 4874,
    SqlShow = 4889,
    SqlTest = 4890,
    SqlAccepted = 4876,

    // The join of an SQL table
    JoinCaption = 4883,
    JoinParent = 4887,
    JoinChild = 4884,
    JoinOperator = 4886,
    JoinKind = 4885,
    // The numbers go inner, left, full, right: full outer at 4687 comes before right outer at
    // 4688. A further kind cannot follow on, as 4689 is LabelsPerRecordLabel.
    JoinInner = 4685,
    JoinLeftOuter = 4686,
    JoinFullOuter = 4687,
    JoinRightOuter = 4688,
};

} // namespace tessaly::Text
