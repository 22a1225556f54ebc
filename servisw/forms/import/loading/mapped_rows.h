#pragma once

#include "platform/suite/context.h"
#include "platform/tables/transaction.h"
#include "servisw/forms/import/kinds.h"
#include "servisw/forms/import/loading/conversion.h"

namespace dms {

/// What is to be loaded. The kind's import cursor and its mapping POPIS must be open.
struct LoadRequest {
    static constexpr int kTrialRows = 100;

    const ImportKind& kind;
    QString path;
    int startRow = 1;    ///< counts the records that are not marked deleted
    bool trial = false;  ///< at most kTrialRows are loaded
    CodePage unmarkedCodePage = CodePage::Windows1250;
};

/// What a load brought.
struct LoadCount {
    int loaded = 0;
    /// Records passed over because the kind's key field came out empty, blank records among them.
    int withoutKey = 0;
    /// Records in the source, marked deleted or not; for a table only.
    int inSource = 0;
    /// The load went to the end of its source; a trial may stop before.
    bool complete = true;
};

/// Builds the rows of an import cursor by the open mapping, whatever the source is. The rows go straight into
/// the cursor's file in one bulk write, so that the memory stays the same for any number of them; a load that
/// a fault cuts short keeps the rows before the fault.
class MappedRows {
public:
    /// A mapping row that names a column.
    struct Column {
        int index;       ///< among these columns
        QString source;  ///< as the mapping has it, trimmed
        QString caption;
        int position;  ///< in the import cursor
        ImportConversion convert;
    };
    /// The fields of the table that an import field will end in.
    using TargetOf = std::function<const Structure&(const ImportField&)>;

    MappedRows(const Context& context, const LoadRequest& request, const TargetOf& targetOf);
    /// Writes the rows, as finish() does.
    ~MappedRows();
    MappedRows(const MappedRows&) = delete;
    MappedRows& operator=(const MappedRows&) = delete;

    int columnCount() const { return static_cast<int>(columns_.size()); }
    /// Appends one row with the values that `read` takes from the source; false when the row lacks its key
    /// and was passed over. A failure names the file, `sourceRow` and the column.
    bool append(int sourceRow, const std::function<Value(const Column&)>& read);
    /// Ends the bulk write; rows appended later begin another.
    void finish();
    const LoadCount& count() const { return count_; }

private:
    Cursor& rows_;
    QString path_;
    std::vector<Column> columns_;
    std::vector<Value> values_;
    std::optional<int> key_;  ///< its place among the values
    std::optional<Transaction> batch_;
    LoadCount count_;
};

}  // namespace dms
