#include "host/window/order_details.h"

#include <QGridLayout>

namespace dms {
namespace {

const QString kQuantity = "99 999.99";
const QString kAmount = "9 999 999.99";
const QString kDiscount = "@Z 999.9";

std::vector<RowList::Column> materialColumns(const QString& priceField) {
    return {{"Díl", "sjkpov"}, {"Název", "snazev", {}, true},   {"Množství", "skusy", kQuantity},
            {"MJ", "sjedno"},  {"Sleva %", "sslev", kDiscount}, {"Cena za MJ", priceField, kAmount}};
}

}  // namespace

OrderDetails::OrderDetails(DataSession& session) : session_(session) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins({});
    grid->addWidget(addPanel("Práce", "aopozice",
                             {{"Kód", "bpol"},
                              {"Popis", "btext1", {}, true},
                              {"Norma", "bnh", kQuantity},
                              {"MJ", "bmj"},
                              {"Sleva %", "bslevc", kDiscount},
                              {"Cena", "bkcnc", kAmount}}),
                    0, 0);
    grid->addWidget(addPanel("Texty", "aotext", {{"Text", "t_poloz", {}, true}}), 0, 1);
    grid->addWidget(addPanel("Rezervace", "skrezer", materialColumns("socena")), 1, 0);
    grid->addWidget(addPanel("Nároky", "skkobjed", materialColumns("sprocena")), 1, 1);
}

QWidget* OrderDetails::addPanel(const QString& title, const QString& alias,
                                std::vector<RowList::Column> columns) {
    auto* box = new QGroupBox(title);
    auto* list = new RowList(alias, std::move(columns), session_.settings().formats);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    box->setFlat(true);
    (new QVBoxLayout(box))->addWidget(list);
    box->layout()->setContentsMargins({});
    panels_.push_back({title, alias, box, list});
    return box;
}

void OrderDetails::showOrder(const QString& czak) {
    for (const Panel& panel : panels_) {
        panel.list->clear();
        if (!czak.isEmpty())
            session_.cursor(panel.alias).forEach({{"czak", czak}}, [&](const Row& row) {
                panel.list->add(row.record());
            });
        panel.box->setTitle(QString("%1 (%2)").arg(panel.title).arg(panel.list->topLevelItemCount()));
    }
}

}  // namespace dms
