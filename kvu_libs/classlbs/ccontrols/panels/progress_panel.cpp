/*
 * Draws a progress panel whose bar is a coloured child widget sized by hand. The constructor
 * stacks the text lines and the bar's container in a layout; the frame and the bar itself stay
 * outside it, so resizeEvent and placeBar put them in place. The v_ methods change one part and
 * end with keepPainted. percent_ holds the last percentage, so that a resize can redo the bar
 * without a new call.
 */
#include "kvu_libs/classlbs/ccontrols/panels/progress_panel.h"

#include <QBoxLayout>

#include "platform/widgets/appearance.h"

namespace dms {
namespace {

constexpr int kLineGap = 4;
constexpr int kBarInset = 2;
/// What the container's frame takes of its width.
constexpr int kBarMargins = 5;
constexpr int kSmallestBarWidth = 300;
constexpr QColor kBarColour{0, 70, 160};

}  // namespace

ccntprubeh::ccntprubeh(QWidget* parent, const QString& name)
    : Container(parent, name),
      spnPrubeh(new cshape10c(this, "spnPrubeh")),
      lblPrubeh(new Label(this, "lblPrubeh")),
      lblMessage1(new clabel(this, "lblMessage1", "")),
      lblMessage2(new clabel(this, "lblMessage2", "")),
      cntProc(new ccontainer(this, "cntProc")),
      shpProc(new cshape3d(cntProc, "shpProc")),
      lblProc(new clabel(cntProc, "lblProc", "")) {
    setAutoFillBackground(true);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    lblPrubeh->setBold(true);
    // Hidden before adjustSize runs, so the starting height has no room for this line; v_message2
    // adds that room later.
    lblMessage2->hide();
    cntProc->setFrameStyle(Panel | int{Sunken});
    cntProc->setMinimumWidth(kSmallestBarWidth);
    cntProc->setFixedHeight(fontMetrics().height() + 4 * kBarInset);
    setBackColor(*cntProc, Qt::white);
    shpProc->setFrameStyle(NoFrame);
    shpProc->resize(0, 0);
    setBackColor(*shpProc, kBarColour);

    auto* column = new QVBoxLayout(this);
    column->setSpacing(kLineGap);
    for (QWidget* line : std::initializer_list<QWidget*>{lblPrubeh, lblMessage1, lblMessage2, cntProc})
        column->addWidget(line);
    adjustSize();
}

void ccntprubeh::v_proc(double percent) {
    // NaN has to be caught first: it would pass through clamp, and the cast to int below would
    // then be undefined.
    percent_ = std::isnan(percent) ? 0 : std::clamp(percent, 0.0, 100.0);
    const int whole = static_cast<int>(percent_);
    shpProc->setVisible(whole >= 1);
    lblProc->setText(QString::number(whole) + '%');
    // The label is centred, so from 50 on the dark bar reaches under its middle and black would be
    // hard to read.
    setForeColor(*lblProc, whole < 50 ? Qt::black : Qt::white);
    placeBar();
    context().desktop.keepPainted();
}

void ccntprubeh::v_caption(const QString& text) {
    lblPrubeh->setText(text);
    refresh();
    context().desktop.keepPainted();
}

void ccntprubeh::v_message1(const QString& text) {
    lblMessage1->setText(text);
    context().desktop.keepPainted();
}

void ccntprubeh::v_message1(const QString& text, const QString& fontName, bool bold, bool italic) {
    lblMessage1->setFont(suiteFont(fontName, lblMessage1->font().pointSize(), bold, italic));
    v_message1(text);
}

void ccntprubeh::v_message2(const QString& text) {
    lblMessage2->setText(text);
    // True only when the line has to appear or vanish; a new text for a line already shown leaves
    // the height alone. isHidden tells the line's own flag, which holds even while the panel
    // itself is not on screen.
    if (lblMessage2->isHidden() != text.isEmpty()) {
        const int line = lblMessage2->sizeHint().height() + kLineGap;
        const int newHeight = height() + (text.isEmpty() ? -line : line);
        lblMessage2->setVisible(!text.isEmpty());
        resize(width(), newHeight);  // for a panel that floats over its form, outside any layout
    }
    context().desktop.keepPainted();
}

void ccntprubeh::resizeEvent(QResizeEvent* event) {
    Container::resizeEvent(event);
    spnPrubeh->setGeometry(rect());
    placeBar();
}

void ccntprubeh::placeBar() {
    const int fullWidth = cntProc->width() - kBarMargins;
    // In a container 300 wide, 50 percent gives qRound(295 * 50 / 100) = 148 pixels.
    shpProc->setGeometry(kBarInset, kBarInset, qRound(fullWidth * percent_ / 100),
                         cntProc->height() - 2 * kBarInset);
    lblProc->adjustSize();
    lblProc->move((cntProc->width() - lblProc->width()) / 2, (cntProc->height() - lblProc->height()) / 2);
}

}  // namespace dms
