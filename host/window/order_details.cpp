/*
 * Shows what belongs to one job order in four lists, laid out two by two. The constructor builds
 * the panels and notes each one's table alias; showOrder later goes through these notes and fills
 * every list from the session's cursor of that alias. Those cursors must therefore be open
 * whenever an order is shown, though not yet during construction.
 */
#include "host/window/order_details.h"

#include <QGridLayout>

namespace dms {
namespace {

const QString kQuantity = "99 999.99";
const QString kAmount = "9 999 999.99";
const QString kDiscount = "@Z 999.9";

// Reservations and claims have the same columns except for the field that holds the price.
std::vector<RowList::Column> materialColumns(const QString& priceField) {
    // The `true` marks the column that stretches; the empty braces before it mean no number
    // picture, hence left alignment.
    return {{"Díl", "sjkpov"}, {"Název", "snazev", {}, true},   {"Množství", "skusy", kQuantity},
            {"MJ", "sjedno"},  {"Sleva %", "sslev", kDiscount}, {"Cena za MJ", priceField, kAmount}};
}

}  // namespace

OrderDetails::OrderDetails(DataSession& session) : session_(session) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins({});
    grid->setSpacing(10);
    grid->addLayout(addPanel("Práce", "aopozice",
                             {{"Kód", "bpol"},
                              {"Popis", "btext1", {}, true},
                              {"Norma", "bnh", kQuantity},
                              {"MJ", "bmj"},
                              {"Sleva %", "bslevc", kDiscount},
                              {"Cena", "bkcnc", kAmount}}),
                    0, 0);
    grid->addLayout(addPanel("Texty", "aotext", {{"Text", "t_poloz", {}, true}}), 0, 1);
    grid->addLayout(addPanel("Rezervace", "skrezer", materialColumns("socena")), 1, 0);
    grid->addLayout(addPanel("Nároky", "skkobjed", materialColumns("sprocena")), 1, 1);
}

QLayout* OrderDetails::addPanel(const QString& title, const QString& alias,
                                std::vector<RowList::Column> columns) {
    // Heading and list start without a parent; they get one when the constructor adds the returned
    // layout to the grid, and the widget tree then owns them.
    auto* heading = new QLabel;
    heading->setStyleSheet("font-weight: bold");
    auto* list = new RowList(alias, std::move(columns), session_.settings().formats);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    // The title is kept apart from the heading, whose text stays empty until the first showOrder.
    panels_.push_back({title, alias, heading, list});

    auto* column = new QVBoxLayout;
    column->setSpacing(3);
    column->addWidget(heading);
    column->addWidget(list);
    return column;
}

void OrderDetails::showOrder(const QString& czak) {
    for (const Panel& panel : panels_) {
        // Clearing comes before the test, so an empty number leaves empty lists and counts of 0.
        panel.list->clear();
        if (!czak.isEmpty())
            session_.cursor(panel.alias).forEach({{"czak", czak}}, [&](const Row& row) {
                panel.list->add(row.record());
            });
        // The count is taken after filling: three labour rows give "Práce (3)".
        panel.heading->setText(QString("%1 (%2)").arg(panel.title).arg(panel.list->topLevelItemCount()));
    }
}

}  // namespace dms
