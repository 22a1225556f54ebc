#pragma once

#include <QTreeWidget>

#include "platform/values/formats.h"
#include "platform/values/row.h"

namespace dms {

/// A read-only copy of some rows. Unlike a Grid it neither moves nor filters a cursor, so the host's tables
/// stay as the add-on expects them.
class RowList : public QTreeWidget {
public:
    struct Column {
        QString caption;
        QString field;
        QString numberPicture;  ///< a column that has one stands at the right
        bool stretch = false;
    };

    RowList(const QString& name, std::vector<Column> columns, const Formats& formats);

    QTreeWidgetItem& add(const Record& row);

private:
    std::vector<Column> columns_;
    const Formats& formats_;
};

}  // namespace dms
