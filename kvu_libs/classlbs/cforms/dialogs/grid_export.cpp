/*
 * Writes a table to a sheet as it is stored, row by row. A first pass over the changed rows
 * collects their old values, and a second pass over the whole table puts these in place of the
 * buffered ones. Guards taken before the first move or setting are what brings the cursor back
 * afterwards.
 */
#include "kvu_libs/classlbs/cforms/dialogs/grid_export.h"

#include "platform/tables/guards.h"

namespace dms {
namespace {

constexpr int kRowsBetweenReports = 1000;

/// A cursor's current row as it was before the buffered changes.
class RowBeforeChanges : public Row {
public:
    // The deletion mark is worked back from the change: deleted now and changed means not deleted
    // before (true != true is false).
    explicit RowBeforeChanges(const Cursor& table)
        : structure_(table.structure()),
          number_(table.recordNumber()),
          deleted_(table.isDeleted() != table.rowState().deletionChanged) {
        for (int position = 0; position < structure_.size(); ++position)
            values_.push_back(table.oldValue(position));
    }

    const Structure& structure() const override { return structure_; }
    RecordNumber recordNumber() const override { return number_; }
    bool isDeleted() const override { return deleted_; }
    Value valueAt(int position) const override { return values_[position]; }

private:
    const Structure& structure_;
    RecordNumber number_;
    bool deleted_;
    std::vector<Value> values_;
};

void forEachStoredRow(Cursor& table, const std::function<void(const Row&)>& visit) {
    const KeepPosition position(table);
    const KeepSettings settings(table.session());
    // The filter is copied before it is cleared and tested by hand below, because it must judge
    // the old values. Likewise, deleted rows are shown so that one deleted only in the buffer is
    // still met.
    const RowPredicate filter = table.filter();
    const bool hideDeleted = std::exchange(table.session().settings().hideDeleted, false);
    table.setFilter({});
    table.setOrder({});

    std::map<RecordNumber, std::optional<RowBeforeChanges>> changed;
    for (const RecordNumber number : table.changedRows()) {
        if (number != table.recordNumber())  // any move would commit a row buffer
            table.goTo(number);
        // The entry is made for an appended row too. Its empty optional tells the second pass to
        // skip the row, which is not stored yet.
        auto& before = changed[number];
        if (!table.rowState().appended)
            before.emplace(table);
    }
    table.forEach([&](const Row& buffered) {
        const auto found = changed.find(buffered.recordNumber());
        if (found != changed.end() && !found->second)
            return;
        const Row& row = found == changed.end() ? buffered : *found->second;
        if (!(hideDeleted && row.isDeleted()) && (!filter || filter(row)))
            visit(row);
    });
}

}  // namespace

void exportStoredRows(Cursor& table, const std::vector<ExportedColumn>& columns, SheetWriter& sheet,
                      const std::function<void(double)>& progress) {
    QStringList captions;
    for (const ExportedColumn& column : columns) {
        captions << column.caption;
        // The caption has just been added, so the size is this column's number counted from 1.
        if (column.isText)
            sheet.setColumnStyle(static_cast<int>(captions.size()), {.numberFormat = "@"});
    }
    sheet.addRow(captions);

    const double total = table.recordCount();
    std::vector<Value> values(columns.size());
    int written = 0;
    forEachStoredRow(table, [&](const Row& row) {
        std::ranges::transform(columns, values.begin(),
                               [&row](const auto& column) { return column.read(row); });
        sheet.addRow(values);
        // The share comes from the record number, so rows that the filter dropped count as done:
        // record 5000 of 20000 reports 0.25.
        if (++written % kRowsBetweenReports == 0)
            progress(row.recordNumber() / total);
    });
}

}  // namespace dms
