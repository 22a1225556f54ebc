/*
 * Shows the progress of an archive in a window that packprocess() creates at its first call, keeps
 * in `gowkmess` and fills anew each time through display(). That first call also decides between
 * the window with a bar and the one without; later calls reuse it even if they differ in giving a
 * total.
 */
#include "programs/backup/progress_windows.h"

#include <QBoxLayout>
#include <QLabel>
#include <QProgressBar>

#include "platform/values/text.h"

namespace dms {
namespace {

constexpr int kLineWidth = 460;

// Cutting the middle keeps both the start of the text and the end of the file name visible within
// the fixed width.
void showLine(QLabel& line, const QString& text) {
    line.setText(line.fontMetrics().elidedText(text, Qt::ElideMiddle, kLineWidth));
}

}  // namespace

frm_workmess2::frm_workmess2()
    : QDialog(nullptr, Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      first_(new QLabel(this)),
      second_(new QLabel(this)) {
    setObjectName("frm_workmess2");
    setWindowTitle("Čekejte, prosím");
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_QuitOnClose, false);

    auto* lines = new QVBoxLayout(this);
    lines->setSizeConstraint(QLayout::SetFixedSize);
    for (QLabel* line : {first_, second_}) {
        line->setTextFormat(Qt::PlainText);
        line->setFixedWidth(kLineWidth);
        lines->addWidget(line);
    }
}

void frm_workmess2::display() {
    showLine(*first_, cmessage1);
    showLine(*second_, cmessage2);
    show();
}

frm_workmess2t::frm_workmess2t() : bar_(new QProgressBar(this)) {
    setObjectName("frm_workmess2t");
    layout()->addWidget(bar_);
}

void frm_workmess2t::display() {
    bar_->setValue(std::clamp<Decimal>(npercent, 0, 100).toInt());
    frm_workmess2::display();
}

void packprocess(Context& context, const QString& volume, const QString& file, qint64 bytesDone,
                 std::optional<qint64> pitotalsize) {
    auto& window = context.variables.gowkmess;
    if (!window)
        window = pitotalsize ? std::make_shared<frm_workmess2t>() : std::make_shared<frm_workmess2>();
    window->cmessage1 = "Vytváří se svazek: " + lower(volume);
    window->cmessage2 = "Komprimovaný soubor: " + lower(file);
    // An empty optional compares as less than 0, so an unknown total and a total of zero both give
    // 0 here, without dereferencing or dividing. 50 of 200 bytes give 25.
    window->npercent = pitotalsize > 0 ? Decimal(bytesDone) * 100 / *pitotalsize : 0;
    window->display();
    context.desktop.keepPainted();
}

}  // namespace dms
