/*
 * Loads a source table record by record. The target tables are opened first, because their field
 * types decide the conversions that MappedRows sets up. The source is then opened read-only, and
 * locate() drives the loop: for each record from the start row on, MappedRows asks a RecordReader
 * for the values of its columns.
 */
#include "servisw/forms/import/loading/table_loader.h"

#include "platform/os/paths.h"
#include "platform/tables/guards.h"
#include "servisw/forms/import/exclusive_use.h"

namespace dms {
namespace {

/// Takes the value of each mapped column from a source record.
class RecordReader {
public:
    // The clock is captured by reference and must outlive the reader.
    RecordReader(const Context& context, const ImportKind& kind, const Cursor& source, int columnCount)
        : scope_{.row = source.structure(),
                 .rowAlias = source.alias(),
                 .formats = context.formats(),
                 .now = [&clock = context.clock] { return clock.now(); }},
          allowsExpressions_(kind.allowsExpressions),
          readers_(columnCount) {}

    Value read(const MappedRows::Column& column, const Row& record) {
        // A column is prepared at its first use and kept by its index. A wrong name or expression
        // therefore fails inside append(), which adds the file, the record and the column to the
        // error; a source without records to read never shows it.
        Reader& reader = readers_[column.index];
        if (!reader)
            reader = readerOf(column.source);
        return reader(record);
    }

private:
    using Reader = std::function<Value(const Row&)>;

    Reader readerOf(const QString& column) const {
        // "= A + 1" is evaluated as "A + 1" on each record. For a kind without expressions the
        // same text is looked up as a column name.
        if (allowsExpressions_ && column.startsWith(u'=')) {
            return [expression = Expression(column.mid(1).trimmed(), scope_)](const Row& record) {
                return expression.evaluate(record);
            };
        }
        const std::optional<int> position = scope_.row.find(column);
        if (!position)
            throw Error(kNameNotFound, "Zdrojová tabulka takový sloupec nemá.", column);
        return [position](const Row& record) { return record.valueAt(*position); };
    }

    Scope scope_;
    bool allowsExpressions_;
    std::vector<Reader> readers_;
};

/// Not the table's own name, which may be the alias of the source.
QString targetAlias(const ImportField& field) {
    return stemOf(field.targetTable) + '1';
}

void openTargets(const Context& context, const ImportKind& kind, OpenTables& tables) {
    for (const ImportField& field : kind.fields) {
        const QString alias = targetAlias(field);
        // Several fields may end in one table, which is opened once. A table already open under
        // this alias is used as it is, and `tables` does not take it over.
        if (context.session.isOpen(alias))
            continue;
        tables.own(kind.loadsExclusively
                       ? openForImportAlone(context, field.targetTable, alias)
                       : context.session.open(context.dataPath(field.targetTable), {.alias = alias}));
    }
}

}  // namespace

LoadCount loadSourceTable(const Context& context, const LoadRequest& request, ImportProgress& progress) {
    DataSession& session = context.session;
    const ImportKind& kind = request.kind;
    OpenTables tables(session);
    openTargets(context, kind, tables);

    progress.beginStage(context.text("KVU437"));
    session.close(kind.sourceAlias);
    Cursor& source = tables.own(session.open(
        request.path,
        {.alias = kind.sourceAlias, .readOnly = true, .unmarkedCodePage = request.unmarkedCodePage}));
    // Called while MappedRows is being constructed, so openTargets() must have run by then.
    MappedRows rows(context, request, [&](const ImportField& field) -> const Structure& {
        return session.cursor(targetAlias(field)).structure();
    });
    // Comes after MappedRows, whose constructor settles the number of columns.
    RecordReader reader(context, kind, source, rows.columnCount());

    const QString label = context.text("KVU440");
    // With 500 records and start row 11, a full load expects 490. Records marked deleted are in
    // that number but do not reach the loop, so the bar may end short of full.
    const int expected =
        request.trial ? LoadRequest::kTrialRows : source.recordCount() - request.startRow + 1;
    int seen = 0;
    bool stopped = false;
    // The one way to read in blocks that can also stop early.
    source.locate([&](const Row& record) {
        // Counts every record presented, also those before the start row: with start row 3 the
        // first two are skipped. False lets locate() go on.
        if (++seen < request.startRow)
            return false;
        // Errors name the record's own number in the table, which differs from `seen` once deleted
        // records lie before it.
        rows.append(record.recordNumber(),
                    [&](const MappedRows::Column& column) { return reader.read(column, record); });
        const LoadCount& count = rows.count();
        // A trial counts the rows that it brings; a full load goes through the records.
        progress.advance(label, request.trial ? count.loaded : count.loaded + count.withoutKey, expected);
        // Only loaded rows bring a trial to its end, so it may read far more than 100 records when
        // many lack the key.
        stopped = request.trial && count.loaded == LoadRequest::kTrialRows;
        return stopped;
    });
    rows.finish();
    LoadCount count = rows.count();
    // A trial that stops on the last record has read all the same.
    count.complete = !stopped || seen == source.recordCount();
    count.inSource = source.recordCount();
    return count;
}

}  // namespace dms
