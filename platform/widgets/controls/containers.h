#pragma once

#include <QFrame>
#include <QLabel>
#include <QTabWidget>

#include "platform/widgets/control.h"

namespace dms {

/// Shows plain text, never markup.
class Label : public QLabel, public Control {
public:
    explicit Label(QWidget* parent, const QString& name = {}, const QString& caption = {});

    void setBold(bool bold);
};

/// Holds other controls. It gets the focus when one of them does, and loses it when none has it.
class Container : public QFrame, public Control {
public:
    explicit Container(QWidget* parent, const QString& name = {});
};

class Page : public Container {
public:
    using Container::Container;

    /// The page has come to the front, or is in front when its form is first shown. A refresh follows.
    std::function<void()> onActivate;
};

/// Pages are numbered from 1 and named Page1, Page2 and so on.
class PageFrame : public QTabWidget, public Control {
public:
    explicit PageFrame(QWidget* parent, const QString& name = {});

    Page& addPage(const QString& caption);
    Page& page(int number) const;
    int activePage() const { return currentIndex() + 1; }
    void setActivePage(int number);
    void setPageCaption(int number, const QString& caption);
    void setPageEnabled(int number, bool enabled);
    void setTabsVisible(bool visible);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void pageCameToFront();

    bool wasShown_ = false;
};

}  // namespace dms
