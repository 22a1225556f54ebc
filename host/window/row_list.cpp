/*
 * Provides a flat table on top of QTreeWidget, with its columns described by data. The constructor
 * sets up header, alignment and widths from the Column list, and add() formats one record by the
 * same list, so header and cells agree. A private style gives the cells more room.
 */
#include "host/window/row_list.h"

#include <QHeaderView>
#include <QProxyStyle>

namespace dms {
namespace {

class AiryCells : public QProxyStyle {
public:
    AiryCells() : QProxyStyle("Fusion") {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        return metric == PM_FocusFrameHMargin || metric == PM_HeaderMargin
                   ? 6
                   : QProxyStyle::pixelMetric(metric, option, widget);
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override {
        const QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
        // Adds six pixels to the height of item cells only; other contents keep the Fusion size.
        return type == CT_ItemViewItem ? size + QSize(0, 6) : size;
    }
};

Qt::Alignment alignmentOf(const RowList::Column& column) {
    // A number picture is what makes a column numeric: with one it is aligned right, without one
    // left.
    return (column.numberPicture.isEmpty() ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter;
}

}  // namespace

RowList::RowList(const QString& name, std::vector<Column> columns, const Formats& formats)
    : columns_(std::move(columns)), formats_(formats) {
    setObjectName(name);
    setRootIsDecorated(false);
    // Lets Qt measure one row for all, which holds as long as no row is given a taller cell than
    // the others.
    setUniformRowHeights(true);
    setAlternatingRowColors(true);
    setAllColumnsShowFocus(true);
    auto* airy = new AiryCells;
    // setStyle() does not take ownership, so the list becomes the parent that deletes the style.
    airy->setParent(this);
    setStyle(airy);
    // A style set on a widget does not pass to its children, so the header needs it separately.
    header()->setStyle(airy);
    setColumnCount(static_cast<int>(columns_.size()));
    // The last column would otherwise fill the spare width, which belongs to the columns marked
    // `stretch`.
    header()->setStretchLastSection(false);
    for (int i = 0; i < columnCount(); ++i) {
        headerItem()->setText(i, columns_[i].caption);
        headerItem()->setTextAlignment(i, alignmentOf(columns_[i]));
        header()->setSectionResizeMode(
            i, columns_[i].stretch ? QHeaderView::Stretch : QHeaderView::ResizeToContents);
    }
}

// The list owns the new item, appended at the end; the reference is valid until the item is
// removed, for instance by clear().
QTreeWidgetItem& RowList::add(const Record& row) {
    auto* item = new QTreeWidgetItem(this);
    for (int i = 0; i < columnCount(); ++i) {
        const Column& column = columns_[i];
        const QString text = displayText(row.value(column.field), column.numberPicture, formats_);
        // Padding from a number picture would spoil the right alignment, so it is trimmed; plain
        // text keeps its blanks.
        item->setText(i, column.numberPicture.isEmpty() ? text : text.trimmed());
        item->setTextAlignment(i, alignmentOf(column));
        // A stretched column can be too narrow for its text, so the tooltip has it in full. The
        // paragraph tag makes Qt treat it as rich text and wrap it; escaping keeps "a < b"
        // literal.
        if (column.stretch)
            item->setToolTip(i, text.toHtmlEscaped().prepend("<p>"));
    }
    return *item;
}

}  // namespace dms
