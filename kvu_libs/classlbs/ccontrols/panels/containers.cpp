/*
 * Sets the looks of the forms' plain pieces in their constructors and lets a link open its target.
 * The link acts on the release of the mouse, not on the press, and passes its target to cShowFile
 * under the form's guarded().
 */
#include "kvu_libs/classlbs/ccontrols/panels/containers.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/widgets/base/show_file.h"

namespace dms {

cshape3d::cshape3d(QWidget* parent, const QString& name) : Container(parent, name) {
    setFrameStyle(Box | int{Sunken});
}

// Drops the inherited frame, because paintEvent() draws the outline itself and does not call the
// base class.
cshape10c::cshape10c(QWidget* parent, const QString& name) : cshape3d(parent, name) {
    setFrameStyle(NoFrame);
}

void cshape10c::paintEvent(QPaintEvent*) {
    constexpr qreal kRadius = 5;  // a curvature of 10
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(palette().color(QPalette::Mid));
    // The half pixel centres the thin pen on the edge pixels: a widget 100 wide gets its outline
    // from 0.5 to 99.5, so no side is cut off.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kRadius, kRadius);
}

cpageframe::cpageframe(QWidget* parent, const QString& name) : PageFrame(parent, name) {
    addPage(context().text("KVU1"));
    addPage(context().text("KVU2"));
}

chyperlink::chyperlink(QWidget* parent, const QString& name, const QString& caption)
    : Label(parent, name, caption) {
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    setForegroundRole(QPalette::Link);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
}

void chyperlink::Init() {
    // Done here because `lcwww` is still empty in the constructor; a form sets it afterwards.
    if (text().isEmpty())
        setText(lcwww);
}

void chyperlink::mousePressEvent(QMouseEvent* event) {
    event->accept();  // or the release would go to the container
}

void chyperlink::mouseReleaseEvent(QMouseEvent* event) {
    const QString target = lcwww.trimmed();
    // The button must be released inside the label, so dragging off it cancels the click. A target
    // of blanks only is trimmed to nothing and opens nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->pos()) && !target.isEmpty())
        form().guarded([&] { cShowFile(context()).ShowFile(target); });
}

}  // namespace dms
