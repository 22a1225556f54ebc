#include "programs/forms/placing.h"

#include <QApplication>
#include <QMainWindow>
#include <QScreen>

namespace dms {
namespace {

constexpr int kNearPercent = 5;
constexpr int kFarPercent = 95;

/// One direction of the area, with a form's extent in it. Compared in hundredths of a pixel.
struct Span {
    int area;
    int form;

    bool tooNear(int at) const { return at * 100 < area * kNearPercent; }
    bool tooFar(int at) const { return (at + form) * 100 > area * kFarPercent; }
    int nearest() const { return area * kNearPercent / 100; }
    int farthest() const { return (area * kFarPercent - form * 100) / 100; }
};

}  // namespace

QRect mainWindowArea() {
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && qobject_cast<const QMainWindow*>(window))
            return window->geometry();
    }
    return QGuiApplication::primaryScreen()->availableGeometry();
}

QPoint placeAtPointer(QPoint pointer, QSize form, const QRect& area) {
    const Span across{area.width(), form.width()};
    const Span down{area.height(), form.height()};
    const int x = pointer.x() - area.x();
    const int y = pointer.y() - area.y();
    // Of a form too large for the area, the left edge and the buttons at the bottom stay in view.
    return area.topLeft() + QPoint(across.tooNear(x)  ? across.nearest()
                                   : across.tooFar(x) ? across.farthest()
                                                      : x,
                                   down.tooFar(y)    ? down.farthest()
                                   : down.tooNear(y) ? down.nearest()
                                                     : y);
}

void formtompointer(QWidget& form) {
    if (!form.isWindow())
        return;
    if (!form.testAttribute(Qt::WA_Resized))
        form.adjustSize();
    form.move(placeAtPointer(QCursor::pos(), form.size(), mainWindowArea()));
}

}  // namespace dms
