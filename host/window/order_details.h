#pragma once

#include <QLabel>

#include "host/window/row_list.h"
#include "platform/tables/data_session.h"

namespace dms {

/// The labour, text lines, reservations and claims of one job order: all that an inspection writes.
class OrderDetails : public QWidget {
public:
    explicit OrderDetails(DataSession& session);

    /// Reads the four lists afresh; an empty number empties them.
    void showOrder(const QString& czak);

private:
    struct Panel {
        QString title;
        QString alias;
        QLabel* heading;
        RowList* list;
    };

    QLayout* addPanel(const QString& title, const QString& alias, std::vector<RowList::Column> columns);

    DataSession& session_;
    std::vector<Panel> panels_;
};

}  // namespace dms
