/*
 * Runs the menu by object names: an item finds its bar through `lcBarName` at each use, and
 * setOpen() changes the item's state, its button's picture and the bar's visibility together.
 * Opening a pad first closes everything in the holder. A ticked or cleared box reaches
 * boxChanged() through Box and passes its state on to the boxes of the bar below. Init() closes
 * each item, so a bar that is named must exist by then or bar() throws.
 */
#include "kvu_libs/classlbs/ccontrols/panels/check_menu.h"

#include <QHBoxLayout>

namespace dms {
namespace {

template <class Item>
std::vector<Item*> itemsIn(const QWidget& parent) {
    std::vector<Item*> items;
    for (Control* control : controlsIn(parent)) {
        if (auto* item = dynamic_cast<Item*>(control))
            items.push_back(item);
    }
    return items;
}

bool isBar(const QWidget& widget) {
    return widget.objectName().startsWith("ccntbar", Qt::CaseInsensitive);
}

}  // namespace

/// Tells its item of a change, which leaves `onChange` to the form.
class CheckMenuItem::Box : public ccheckbox {
public:
    Box(CheckMenuItem& item, const Look& look)
        : ccheckbox(&item, look.boxName, item.context().text(look.captionKey)), item_(item) {}

protected:
    void InteractiveChange() override {
        ccheckbox::InteractiveChange();
        item_.boxChanged();
    }

private:
    CheckMenuItem& item_;
};

CheckMenuItem::CheckMenuItem(QWidget* parent, const QString& name, const Look& look)
    : ccontainer(parent, name),
      look_(look),
      box_(new Box(*this, look)),
      button_(new ccmdvyber(this, look.buttonName, look.closedPicture)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->addWidget(box_, 1);
    row->addWidget(button_);
}

QWidget& CheckMenuItem::ownContainer() const {
    return container() ? container()->widget() : form();
}

QWidget* CheckMenuItem::bar() const {
    if (lcBarName.isEmpty())
        return nullptr;
    // Bars lie side by side in the holder. A pad's container is the holder itself, but a row's
    // container is its own bar, so the search for a row starts one level further out.
    const Control* around = container();
    if (around && isBar(around->widget()))
        around = around->container();
    if (QWidget* found = findMember(around ? around->widget() : form(), lcBarName))
        return found;
    throw Error(kNameNotFound, QString("Nabídka %1 neexistuje.").arg(lcBarName), lcBarName);
}

void CheckMenuItem::setOpen(bool open) {
    open_ = open;
    button_->setPicture(open ? look_.openPicture : look_.closedPicture);
    if (QWidget* opened = bar())
        opened->setVisible(open);
}

ccntmenupad::ccntmenupad(QWidget* parent, const QString& name)
    : CheckMenuItem(parent, name, {"chkPad", "KVU36", "ccmdPad", "down.bmp", "up.bmp"}) {
    button().onClick = [this] {
        if (lcBarName.isEmpty())
            return;
        // Has to be read before devisibleall(), which closes this pad too. A pad that was open
        // thus stays closed, and one that was closed opens.
        const bool wasOpen = llStav();
        devisibleall();
        setOpen(!wasOpen);
    };
}

void ccntmenupad::Init() {
    button().setEnabled(!lcBarName.isEmpty());
    setOpen(false);
}

void ccntmenupad::devisibleall() {
    for (ccntmenupad* pad : itemsIn<ccntmenupad>(ownContainer()))
        pad->setOpen(false);
    // Closing the pads hides only the bars they name. This loop also resets the rows, with their
    // pictures, and hides bars that rows have opened.
    for (Container* member : itemsIn<Container>(ownContainer())) {
        if (!isBar(*member))
            continue;
        ccntmenubar::devisiblebar(*member);
        member->hide();
    }
}

void ccntmenupad::setenabled(QWidget& bar, bool enabled) {
    for (CheckMenuItem* row : itemsIn<CheckMenuItem>(bar)) {
        row->box().setEnabled(enabled);
        // With `enabled` true, a ticked row passes true to its sub-bar and a cleared one false;
        // with `enabled` false, everything below is disabled. The recursion ends at rows without a
        // bar, so bars must not name each other in a circle.
        if (QWidget* subBar = row->bar())
            setenabled(*subBar, enabled && row->box().isChecked());
    }
}

void ccntmenupad::boxChanged() {
    button().setEnabled(box().isChecked());
    if (QWidget* opened = bar())
        setenabled(*opened, box().isChecked());
}

ccntmenubar::ccntmenubar(QWidget* parent, const QString& name)
    : CheckMenuItem(parent, name, {"chkBar", "KVU35", "ccmdBar", "next.bmp", "previous.bmp"}) {
    button().onClick = [this] {
        if (llStav())
            devisiblebar(ownContainer());
        else
            setOpen(true);
    };
}

void ccntmenubar::Init() {
    // A row without a sub-bar shows no button, whereas such a pad keeps its button but disabled.
    button().setVisible(!lcBarName.isEmpty());
    setOpen(false);
}

void ccntmenubar::devisiblebar(QWidget& bar) {
    for (CheckMenuItem* row : itemsIn<CheckMenuItem>(bar))
        row->setOpen(false);
}

void ccntmenubar::boxChanged() {
    QWidget* subBar = bar();
    // isHidden() asks for the sub-bar's own state, whether or not its parents are visible. If it
    // is closed, the other rows' sub-bars are closed first; a row without one closes them as well.
    if (!subBar || subBar->isHidden())
        devisiblebar(ownContainer());
    if (!subBar)
        return;
    // Clearing the box opens the sub-bar too, with its boxes disabled by the loop below.
    setOpen(true);
    button().setEnabled(box().isChecked());
    for (CheckMenuItem* row : itemsIn<CheckMenuItem>(*subBar))
        row->box().setEnabled(box().isChecked());
}

}  // namespace dms
