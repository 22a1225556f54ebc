/*
 * A finished document is drawn into a Qt preview widget through a printer object that has no
 * device behind it. Init() has the widget build its pages, which calls back into printDocument().
 * After that, buttons and keys meet in two methods, turnTo() for paging and zoomBy() for stepwise
 * zoom, which keep the page number and the zoom within their limits. A change in the widget
 * refreshes the form, so that the page label and the paging buttons follow the view.
 */
#include "kvu_libs/forms/print/preview_window.h"

#include <QPrintPreviewWidget>

#include "kvu_libs/classlbs/ccontrols/buttons/buttons.h"
#include "kvu_libs/classlbs/ccontrols/data_controls.h"
#include "platform/reports/painting.h"
#include "platform/values/text.h"
#include "programs/forms/placing.h"

namespace dms {
namespace {

// Zooming out uses the reciprocal, 0.8, so one step in and one step out cancel each other.
constexpr double kZoomStep = 1.25;
constexpr double kSmallestZoom = 0.2;
constexpr double kLargestZoom = 6;
constexpr int kGroupGap = 24;

}  // namespace

PreviewWindow::PreviewWindow(Context& context, Document document, const QString& caption)
    : Form(context, "frmNahled"), document_(std::move(document)) {
    // With a single copy the preview's page numbers agree with pageCount(), which counts the
    // document's pages once.
    document_.settings.copies = 1;
    setWindowTitle(trim(caption).isEmpty() ? text("KVU469") : text("KVU469") + " – " + trim(caption));
    setWindowFlags(Qt::Window | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
}

PreviewWindow::~PreviewWindow() {
    // A child widget would otherwise be deleted by the base class, after the member paper_ is
    // already gone.
    delete pages_;  // before the printer that it draws through
}

void PreviewWindow::createMembers() {
    // No real printer takes part, so a preview works while that one is switched off.
    paper_.setOutputFormat(QPrinter::PdfFormat);
    pages_ = new QPrintPreviewWidget(&paper_, this);
    // The widget emits this whenever it rebuilds its pages, not just at the start, so document_
    // must stay unchanged and alive as long as the window. guarded() keeps an error in drawing
    // from passing through Qt's signal code.
    connect(pages_, &QPrintPreviewWidget::paintRequested, this,
            [this](QPrinter* printer) { guarded([&] { printDocument(*printer, document_); }); });
    // Scrolling can change the current page without turnTo(), so the label and buttons need this
    // refresh.
    connect(pages_, &QPrintPreviewWidget::previewChanged, this, [this] { refresh(); });

    auto* whole = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    whole->addLayout(bar);
    whole->addWidget(pages_, 1);
    createPaging(*bar);
    bar->addSpacing(kGroupGap);
    createZoom(*bar);
    bar->addStretch();

    auto* cmdKonec = new ccmdobecny(this, "cmdKonec", "exits", "KVU59");
    cmdKonec->onClick = [this] { release(); };
    bar->addWidget(cmdKonec);
    setCancelButton(cmdKonec);
}

Button& PreviewWindow::addButton(QBoxLayout& bar, const QString& name, const QString& picture,
                                 const QString& tip, std::function<void()> action) {
    auto* button = new ccmdvyber(this, name, picture);
    button->setToolTip(tip);
    button->setFocusPolicy(Qt::TabFocus);  // the arrow keys keep scrolling the page
    button->onClick = std::move(action);
    bar.addWidget(button);
    return *button;
}

void PreviewWindow::createPaging(QBoxLayout& bar) {
    // The step is relative, and turnTo() cuts it to the valid range. With 10 pages, First on page
    // 4 asks for 4 - 10 = -6 and gets 1; Last asks for 14 and gets 10.
    const auto addTurn = [&](const QString& name, const QString& picture, const QString& tip, int pages) {
        Button& button =
            addButton(bar, name, picture, tip, [this, pages] { turnTo(pages_->currentPage() + pages); });
        button.onRefresh = [this, &button, pages] {
            // The sign of the step tells which end disables the button: page 1 for backward steps,
            // the last page for forward ones.
            button.setEnabled(pages_->currentPage() != (pages < 0 ? 1 : pageCount()));
        };
    };
    addTurn("cmdFirst", "first", "První strana (Home)", -pageCount());
    addTurn("cmdPrevious", "previous", "Předchozí strana (Page Up)", -1);
    auto* lblPage = new clabel(this, "lblPage");
    lblPage->onRefresh = [this, lblPage] {
        lblPage->setText(QString("Strana %1 z %2").arg(pages_->currentPage()).arg(pageCount()));
    };
    bar.addWidget(lblPage);
    addTurn("cmdNext", "next", "Další strana (Page Down)", 1);
    addTurn("cmdLast", "last", "Poslední strana (End)", pageCount());
}

void PreviewWindow::createZoom(QBoxLayout& bar) {
    addButton(bar, "cmdZoomOut", "zoomout", "Zmenšit (−)", [this] {
        zoomBy(1 / kZoomStep);
    }).setText("Zmenšit");
    addButton(bar, "cmdZoomIn", "zoomin", "Zvětšit (+)", [this] { zoomBy(kZoomStep); }).setText("Zvětšit");
    // The two fitting modes go straight to the widget, so their zoom may lie outside the limits of
    // zoomBy().
    addButton(bar, "cmdWholePage", "zoompage", {}, [this] { pages_->fitInView(); }).setText("Celá strana");
    addButton(bar, "cmdPageWidth", "zoomwidth", {}, [this] { pages_->fitToWidth(); }).setText("Šířka strany");
}

bool PreviewWindow::Init() {
    // This must precede the page count below, since it is what makes the widget draw.
    pages_->updatePreview();
    // With the focus on the inner scroll area, the arrow keys scroll from the start.
    if (auto* view = pages_->findChild<QAbstractScrollArea*>())
        view->setFocus();
    // This is the size the window takes when the user leaves the maximised state.
    resize(mainWindowArea().size());
    setWindowState(Qt::WindowMaximized);
    // A document that yields no page makes Init() fail.
    return pages_->pageCount() > 0;
}

bool PreviewWindow::KeyPress(const QKeyEvent& key) {
    switch (key.key()) {
        case Qt::Key_Home:
        case Qt::Key_End:
            turnTo(key.key() == Qt::Key_Home ? 1 : pageCount());
            return true;
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            turnTo(pages_->currentPage() + (key.key() == Qt::Key_PageUp ? -1 : 1));
            return true;
        case Qt::Key_Plus:
        case Qt::Key_Minus:
            zoomBy(key.key() == Qt::Key_Plus ? kZoomStep : 1 / kZoomStep);
            return true;
        default:
            return false;
    }
}

void PreviewWindow::turnTo(int page) {
    // std::clamp requires its lower bound not to exceed the upper, so there must be at least one
    // page.
    pages_->setCurrentPage(std::clamp(page, 1, pageCount()));
    refresh();
}

void PreviewWindow::zoomBy(double factor) {
    const double wanted = pages_->zoomFactor() * factor;
    // A step that would cross the limit is dropped, not shortened: at 5 a step in would give 6.25,
    // so the zoom stays 5. Just the limit in the step's direction counts, so a view fitted beyond
    // it can still come back.
    if (factor > 1 ? wanted <= kLargestZoom : wanted >= kSmallestZoom)
        pages_->zoomIn(factor);
}

}  // namespace dms
