/*
 * Lays out captions and read-only boxes in a three-row grid. The first two boxes are bound to
 * fields of `sklad`, while the four figures and the disagreement label are set through display().
 * The constructor must place the bound columns before it calls addFigure(), which puts each figure
 * behind the last column in use.
 */
#include "checks/repair/balance_panel.h"

#include <QGridLayout>

#include "platform/widgets/appearance.h"

namespace dms {
namespace {

enum PanelRow { kTitleRow, kLabelRow, kBoxRow };

TextBox* readOnlyBox(QWidget* parent, const QString& name, Binding source = {}) {
    auto* box = new ctextbox(parent, name, std::move(source));
    box->setReadOnly(true);
    // Tab passes these boxes by, yet a click still gives them the focus.
    box->setFocusPolicy(Qt::ClickFocus);
    return box;
}

}  // namespace

BalancePanel::BalancePanel(QWidget* parent) : Container(parent, "cntHlavicka") {
    const Context& host = context();
    setFrameShape(QFrame::StyledPanel);
    auto* cells = new QGridLayout(this);
    cells->setVerticalSpacing(2);
    cells->addWidget(new clabelbold(this, "lblPolozka", host.text("KVU348").trimmed()), kTitleRow, 0);
    cells->addWidget(new clabel(this, "lblSjkpov", host.text("KVU352")), kLabelRow, 0);
    cells->addWidget(readOnlyBox(this, "txtCislo", "sklad.sjkpov"), kBoxRow, 0);
    cells->addWidget(new clabel(this, "lblSnazev", host.text("KVU353")), kLabelRow, 1);
    cells->addWidget(readOnlyBox(this, "txtNazev", "sklad.snazev"), kBoxRow, 1);
    cells->setColumnStretch(0, 1);
    cells->setColumnStretch(1, 2);

    stock_ = addFigure("Sklad", host.text("KVU349"));
    card_ = addFigure("Karta", host.text("KVU350"));
    batches_ = addFigure("Zasoby", host.text("KVU351"));
    value_ = addFigure("Hodnota", "Hodnota zásoby");

    mismatch_ = new clabelbold(this, "lblNesouhlasi", host.text("KVU354"));
    setForeColor(*mismatch_, Qt::darkRed);
    // The span of -1 reaches to the last column, so the text runs above all four figures.
    cells->addWidget(mismatch_, kTitleRow, 2, 1, -1);
}

BalancePanel::Figure BalancePanel::addFigure(const QString& name, const QString& caption) {
    auto& cells = static_cast<QGridLayout&>(*layout());
    // Two columns are taken when the first figure comes, so columnCount() gives 2, and the four
    // figures land in columns 2 to 5.
    const int column = cells.columnCount();
    const Figure figure{new clabel(this, "lbl" + name, caption), readOnlyBox(this, "txt" + name)};
    figure.label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    figure.box->setPicture("99999999.9999");
    cells.addWidget(figure.label, kLabelRow, column);
    cells.addWidget(figure.box, kBoxRow, column);
    return figure;
}

void BalancePanel::display(const StockBalance& balance) {
    stock_.box->setValue(balance.stock);
    card_.box->setValue(balance.card);
    batches_.box->setValue(balance.batches);
    value_.box->setValue(balance.value);
    // Label and box are hidden as a pair, and the value keeps its column behind them.
    batches_.label->setVisible(balance.keepsBatches);
    batches_.box->setVisible(balance.keepsBatches);
    mismatch_->setVisible(!balance.agrees());
}

}  // namespace dms
