#include "servisw/forms/import/window/progress_panel.h"

#include <QScopeGuard>

namespace dms {
namespace {

constexpr std::chrono::milliseconds kCountInterval{100};
constexpr int kWidth = 440;

}  // namespace

ImportProgressPanel::ImportProgressPanel(Form* form)
    : ccntprubeh(form, "cntPrubeh"), clock_(context().clock) {
    lblPrubeh->setText(context().text("KVU37"));
    hide();
}

void ImportProgressPanel::during(const std::function<void()>& work) {
    const auto hidden = qScopeGuard([this] { hide(); });
    beginStage({});
    resize(kWidth, sizeHint().height());
    move(parentWidget()->rect().center() - rect().center());
    raise();
    show();
    work();
}

void ImportProgressPanel::beginStage(const QString& text) {
    nextCountAt_ = clock_.elapsed();
    v_message1(text);
    v_proc(0);
    repaint();  // the stage may be one long step
}

void ImportProgressPanel::advance(const QString& label, int done, int total) {
    if (done == total || clock_.elapsed() >= nextCountAt_)
        showCount(label, done, total, total > 0 ? 100.0 * done / total : 0);
}

void ImportProgressPanel::finishStage(const QString& label, int done, int total) {
    showCount(label, done, total, 100);
    repaint();
}

void ImportProgressPanel::showCount(const QString& label, int done, int total, double percent) {
    nextCountAt_ = clock_.elapsed() + kCountInterval;
    lblMessage1->setText(QString("%1 %2/%3").arg(label).arg(done).arg(total));
    v_proc(percent);
}

}  // namespace dms
