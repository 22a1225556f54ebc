#pragma once

#include "platform/suite/context.h"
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

/// Builds the rows of an import cursor by the open mapping, whatever the source is.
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

    int columnCount() const { return static_cast<int>(columns_.size()); }
    /// Appends one row with the values that `read` takes from the source. A failure names the file,
    /// `sourceRow` and the column.
    void append(int sourceRow, const std::function<Value(const Column&)>& read);

private:
    Cursor& rows_;
    QString path_;
    std::vector<Column> columns_;
    std::vector<Value> values_;
};

}  // namespace dms
