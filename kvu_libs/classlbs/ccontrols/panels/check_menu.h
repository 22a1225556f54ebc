#pragma once

#include "kvu_libs/classlbs/ccontrols/buttons/buttons.h"
#include "kvu_libs/classlbs/ccontrols/data_controls.h"
#include "kvu_libs/classlbs/ccontrols/panels/containers.h"

// A two-level menu of check boxes. One holder container holds the pads and all bars side by side. A bar is a
// container whose name begins with "ccntbar" and that holds rows (or pads); pads and rows name the bar that
// they open, which is hidden at the start.
namespace dms {

/// What a pad and a row have in common: a check box, and a button that opens a bar.
class CheckMenuItem : public ccontainer {
public:
    ccheckbox& box() const { return *box_; }
    ccmdvyber& button() const { return *button_; }
    /// The item's bar is open.
    bool llStav() const { return open_; }

    QString lcBarName;  ///< the bar that it opens; empty for none

protected:
    struct Look {
        const char* boxName;
        const char* captionKey;
        const char* buttonName;
        const char* closedPicture;
        const char* openPicture;
    };

    CheckMenuItem(QWidget* parent, const QString& name, const Look& look);

    /// The user has ticked or cleared the box.
    virtual void boxChanged() = 0;

    /// For a pad the holder, for a row its bar.
    QWidget& ownContainer() const;
    /// The bar of `lcBarName`; null for none. Throws kNameNotFound when the holder lacks it.
    QWidget* bar() const;
    /// Shows or hides the item's bar and changes the button's picture.
    void setOpen(bool open);

private:
    class Box;
    friend class ccntmenupad;
    friend class ccntmenubar;

    Look look_;
    ccheckbox* box_;
    ccmdvyber* button_;
    bool open_ = false;
};

/// A pad, with the box `chkPad` and the button `ccmdPad`. At most one pad is open at a time.
class ccntmenupad : public CheckMenuItem {
public:
    explicit ccntmenupad(QWidget* parent, const QString& name = {});

    /// Closes every pad and every bar of the holder.
    void devisibleall();
    /// Enables or disables the boxes of a bar. Those of a row's sub-bar are enabled while the row's box is
    /// enabled and ticked.
    static void setenabled(QWidget& bar, bool enabled);

protected:
    void Init() override;
    void boxChanged() override;
};

/// A row of a bar, with the box `chkBar` and the button `ccmdBar`.
class ccntmenubar : public CheckMenuItem {
public:
    explicit ccntmenubar(QWidget* parent, const QString& name = {});

    /// Closes the sub-bars of all rows of a bar.
    static void devisiblebar(QWidget& bar);

protected:
    void Init() override;
    void boxChanged() override;
};

}  // namespace dms
