#pragma once

#include <QDate>

#include "platform/tables/data_session.h"

namespace dms {

/// A table as a text file describes it; docs/sample-data.md gives the format.
struct DescribedTable {
    QString path;       ///< relative; ".dbf" when it has no extension
    QString container;  ///< file name of the container beside it; empty for a free table
    TableDefinition definition;
    std::vector<std::vector<Value>> rows;  ///< one value for each field
};

/// Relative dates count from `today`. Throws kSyntaxError, which names `origin` and the line.
std::vector<DescribedTable> readTableText(const QString& text, const QString& origin, QDate today);

/// Makes the table under `folder`, and its container and folders where they are missing.
void makeDescribedTable(DataSession& session, const QString& folder, const DescribedTable& table);

}  // namespace dms
