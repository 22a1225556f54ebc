#pragma once

#include <QLabel>
#include <QMainWindow>
#include <QPushButton>

#include "host/window/menu/menu.h"
#include "host/window/order_details.h"

namespace dms {

/// Stands for the dealer-management application: the job orders, what the current one holds, a button that
/// calls the inspection add-on, and a menu of the shared layer's forms. It changes no data itself.
class HostWindow : public QMainWindow {
public:
    explicit HostWindow(Workshop& host);

protected:
    /// Coming back to the window shows what other users have done meanwhile.
    void changeEvent(QEvent* event) override;

private:
    QWidget* makeBanner();
    QWidget* makeOrderList();
    QLayout* makeOrderHeading();
    void makeMenus();
    void offerWhatTheUserMayOpen(QMenu& menu);
    void makeStatusBar();

    void reload();
    void showCurrentOrder();
    void open(const MenuEntry& entry);
    void openInspections();
    /// Runs a handler unless another one is running, and hands what it throws to goEr.
    void handle(const std::function<void()>& action);

    Workshop& host_;
    RowList* orders_ = nullptr;
    QLabel* orderTitle_ = nullptr;
    QLabel* orderFacts_ = nullptr;
    QPushButton* inspectionButton_ = nullptr;
    OrderDetails* details_ = nullptr;
    bool busy_ = false;
    bool failed_ = false;  ///< the last handler threw
};

}  // namespace dms
