#include "host/window/row_list.h"

#include <QHeaderView>

namespace dms {
namespace {

Qt::Alignment alignmentOf(const RowList::Column& column) {
    return (column.numberPicture.isEmpty() ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter;
}

}  // namespace

RowList::RowList(const QString& name, std::vector<Column> columns, const Formats& formats)
    : columns_(std::move(columns)), formats_(formats) {
    setObjectName(name);
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAlternatingRowColors(true);
    setAllColumnsShowFocus(true);
    setStyleSheet("QTreeView::item { padding: 2px 5px; }");
    setColumnCount(static_cast<int>(columns_.size()));
    header()->setStretchLastSection(false);
    for (int i = 0; i < columnCount(); ++i) {
        headerItem()->setText(i, columns_[i].caption);
        headerItem()->setTextAlignment(i, alignmentOf(columns_[i]));
        header()->setSectionResizeMode(
            i, columns_[i].stretch ? QHeaderView::Stretch : QHeaderView::ResizeToContents);
    }
}

QTreeWidgetItem& RowList::add(const Record& row) {
    auto* item = new QTreeWidgetItem(this);
    for (int i = 0; i < columnCount(); ++i) {
        const Column& column = columns_[i];
        const QString text = displayText(row.value(column.field), column.numberPicture, formats_);
        item->setText(i, column.numberPicture.isEmpty() ? text : text.trimmed());
        item->setTextAlignment(i, alignmentOf(column));
        if (column.stretch)
            item->setToolTip(i, text.toHtmlEscaped().prepend("<p>"));
    }
    return *item;
}

}  // namespace dms
