#include "platform/widgets/base/image.h"

#include <QPainter>

#include "platform/widgets/appearance.h"

namespace dms {

bimage::bimage(QWidget* parent, const QString& name, const QString& picture)
    : QWidget(parent), Control(*this, name) {
    setPicture(picture);
}

void bimage::setPicture(const QString& name) {
    icon_ = name.isEmpty() ? QIcon() : picture(name);
    pictureName_ = name;
    update();
}

QSize bimage::sizeHint() const {
    return {16, 16};
}

void bimage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (stretch)
        painter.drawPixmap(rect(), icon_.pixmap(std::max(width(), height())));
    else
        icon_.paint(&painter, rect());
}

}  // namespace dms
