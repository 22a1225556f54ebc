/*
 * Makes a button out of an order state: the constructor draws an icon in the state's colours, and
 * a press is handed on to the form, which reads lcKod_stav to filter the orders.
 */
#include "checks/orders/cntfilterhl.h"

#include <QPainter>

#include "kvu_libs/classlbs/ccontrols/protocol.h"
#include "platform/widgets/appearance.h"

namespace dms {
namespace {

constexpr int kSampleSize = 16;

QIcon colourSample(const QColor& back, const QColor& fore, const QFont& font) {
    QPixmap sample(kSampleSize, kSampleSize);
    sample.fill(back);
    QPainter painter(&sample);
    painter.setPen(Qt::gray);
    // An outline drawn by drawRect() reaches one pixel past the given size, so the rectangle is 1
    // smaller to keep its right and bottom edges inside.
    painter.drawRect(sample.rect().adjusted(0, 0, -1, -1));
    painter.setPen(fore);
    painter.setFont(font);
    painter.drawText(sample.rect(), Qt::AlignCenter, "A");
    painter.end();
    return sample;
}

}  // namespace

QColor colourInText(const QString& stored) {
    const std::optional<Decimal> number = Decimal::parse(stored);
    return number ? storedColour(number->toInt64()) : QColor();
}

// Doubling the ampersands keeps Qt from reading one in the caption as a shortcut mark.
cntFilterhl::cntFilterhl(QWidget* parent, const QString& name, const OrderState& state,
                         const QColor& plainBack)
    : Button(parent, name, QString(state.caption).replace(u'&', "&&")), lcKod_stav(state.kod_stav) {
    const QColor back = colourInText(state.backcolor);
    const QColor fore = colourInText(state.forecolor);
    setIcon(colourSample(back.isValid() ? back : plainBack, fore.isValid() ? fore : palette().text().color(),
                         font()));
    setFlat(true);
    setCheckable(true);
    setAutoExclusive(true);
}

void cntFilterhl::Click() {
    if (auto* filter = formAs<StateFilter>())
        filter->grdFilterStav(*this);
}

}  // namespace dms
