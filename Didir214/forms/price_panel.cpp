/*
 * Builds the band with two option groups and a row of totals. A choice is written to the
 * inspection inside form.act(), while the totals flow the other way: TotalsPanel::refresh() reads
 * them from the same inspection and keeps no copy. The controls hold references to the form and
 * the inspection, so both must outlive them.
 */
#include "Didir214/forms/price_panel.h"

#include <QBoxLayout>
#include <QGridLayout>

#include "Didir214/forms/looks.h"
#include "platform/values/text.h"
#include "platform/widgets/appearance.h"
#include "platform/widgets/controls/choices.h"

namespace dms {
namespace {

/// The totals side by side, each under its caption. The last one is what the customer pays.
class TotalsPanel : public Container {
public:
    // The order of the addFigure() calls is the order on the screen, from left to right. The
    // figures are empty until the first refresh().
    TotalsPanel(QWidget* parent, const Inspection& inspection)
        : Container(parent, "cntCena"), inspection_(inspection), grid_(new QGridLayout(this)) {
        setFrameShape(QFrame::StyledPanel);
        setBackColor(*this, Qt::white);
        grid_->setContentsMargins(16, 8, 16, 8);
        grid_->setHorizontalSpacing(24);
        grid_->setVerticalSpacing(0);
        rate_ = addFigure("Sazba", "Sazba");
        labour_ = addFigure("Prace", "Cena za práci");
        material_ = addFigure("Material", "Cena za materiál");
        net_ = addFigure("BezDPH", "Cena prohlídky b. DPH");
        gross_ = addFigure("SDPH", "Cena prohlídky vč. DPH");
        for (Label* part : {labour_, material_, net_})
            emphasise(*part, 1.15);
        emphasise(*gross_, 1.7);
    }

    void refresh() override {
        // The totals are fetched once, so that all the amounts shown come from the same
        // calculation.
        const InspectionTotals totals = inspection_.cena_prohlidky();
        rate_->setText(amount(inspection_.rates.rate().bhodc, "99 999.99") + "/ČJ");
        labour_->setText(amount(totals.nPrace));
        material_->setText(amount(totals.nMaterial));
        net_->setText(amount(totals.withoutVat()));
        gross_->setText(amount(totals.withVat));
    }

private:
    Label* addFigure(const QString& name, const QString& caption) {
        // Each figure puts two widgets into the grid, a caption and a value, so half the count is
        // the next free column: before the third figure the count is 4 and the column is 2. Any
        // other widget in this grid would upset that.
        const int column = grid_->count() / 2;
        auto* label = new Label(this, "lblCena" + name, caption);
        setForeColor(*label, iForeColorVykazano);
        auto* figure = new Label(this, "txt" + name);
        grid_->addWidget(label, 0, column, Qt::AlignRight);
        grid_->addWidget(figure, 1, column, Qt::AlignRight | Qt::AlignVCenter);
        grid_->setColumnStretch(column, 1);
        return figure;
    }

    // The mask can leave blanks in front of a small number. They are trimmed so that the rate and
    // the amounts start with a digit or sign; the blank before the currency comes from
    // currencySuffix().
    QString amount(const Decimal& value, const QString& mask = "999 999.99") const {
        return trimLeft(displayText(value, mask, context().formats())) + currencySuffix(context());
    }

    const Inspection& inspection_;
    QGridLayout* grid_;
    Label* rate_;
    Label* labour_;
    Label* material_;
    Label* net_;
    Label* gross_;
};

void addOption(frmObsahProhlidky214& form, QBoxLayout& row, const QString& name, const QString& caption,
               const QStringList& options, int chosen, std::function<void(int)> choose) {
    auto* label = new Label(&form, "lbl" + name, caption);
    label->setBold(true);
    auto* group = new OptionGroup(&form, "opg" + name, options, Qt::Horizontal);
    group->setValue(chosen);
    // Set after the initial value, so that filling the group cannot call `choose`. The outer
    // lambda keeps its own copy of `choose`, but the inner one only refers to it and is valid just
    // while this handler runs.
    group->onChange = [&form, group, choose] { form.act([&] { choose(group->value().number().toInt()); }); };
    row.addWidget(label);
    row.addWidget(group);
}

}  // namespace

// The returned layout has no parent yet, so the caller must install it in the form. The labels,
// groups and totals are already children of the form.
QLayout* createPricePanel(frmObsahProhlidky214& form) {
    Inspection& inspection = form.inspection();
    auto* options = new QHBoxLayout;
    addOption(form, *options, "CenyMat", "Preferovat ceny", {"z ceníku", "ze skladových karet"},
              inspection.preferredPrices(), [&inspection](int source) { inspection.preferPrices(source); });
    options->addStretch();
    addOption(form, *options, "Zahrnout", "Do ceny zahrnout", {"zaškrtnuté položky", "vše"},
              inspection.countedRows, [&inspection](int rows) { inspection.countedRows = rows; });

    auto* panel = new QVBoxLayout;
    panel->setSpacing(6);
    panel->addLayout(options);
    panel->addWidget(new TotalsPanel(&form, inspection));
    return panel;
}

}  // namespace dms
