#include "platform/widgets/controls/containers.h"

#include <QTabBar>

namespace dms {

Label::Label(QWidget* parent, const QString& name, const QString& caption)
    : QLabel(parent), Control(*this, name) {
    setTextFormat(Qt::PlainText);
    setText(caption);
}

void Label::setBold(bool bold) {
    QFont changed = font();
    changed.setBold(bold);
    setFont(changed);
}

Container::Container(QWidget* parent, const QString& name) : QFrame(parent), Control(*this, name) {}

PageFrame::PageFrame(QWidget* parent, const QString& name) : QTabWidget(parent), Control(*this, name) {
    connect(this, &QTabWidget::currentChanged, this, [this] {
        if (form().isRunning())
            pageCameToFront();
    });
}

Page& PageFrame::addPage(const QString& caption) {
    auto* added = new Page(this, QString("Page%1").arg(count() + 1));
    addTab(added, caption);
    return *added;
}

Page& PageFrame::page(int number) const {
    if (auto* found = dynamic_cast<Page*>(QTabWidget::widget(number - 1)))
        return *found;
    throw Error(kInvalidArgument, QString("Prvek %1 nemá stránku %2.").arg(objectName()).arg(number));
}

void PageFrame::setActivePage(int number) {
    setCurrentWidget(&page(number));
}

void PageFrame::setPageCaption(int number, const QString& caption) {
    setTabText(number - 1, caption);
}

void PageFrame::setPageEnabled(int number, bool enabled) {
    setTabEnabled(number - 1, enabled);
}

void PageFrame::setTabsVisible(bool visible) {
    tabBar()->setVisible(visible);
    setDocumentMode(!visible);
}

void PageFrame::showEvent(QShowEvent* event) {
    QTabWidget::showEvent(event);
    if (!std::exchange(wasShown_, true))
        pageCameToFront();
}

void PageFrame::pageCameToFront() {
    if (auto* front = dynamic_cast<Page*>(currentWidget())) {
        runHook(front->onActivate);
        runHook([front] { front->refresh(); });
    }
}

}  // namespace dms
