#pragma once

#include "platform/widgets/form.h"

class QTabWidget;

namespace dms {

class Grid;

/// Scales a form and all on it by one factor, for a host that runs at another screen resolution. The form
/// holds it as a member: `zmenavelikosti Zmenavelikosti{*this};`.
///
/// Places and sizes are rounded up, and so are the size limits, margins and gaps from which a layout works
/// them out. Font sizes are rounded down, and one that would reach 64 stays. A text box's font is scaled
/// twice, a grid's own font not at all.
class zmenavelikosti {
public:
    explicit zmenavelikosti(Form& form) : form_(form) {}

    /// Scales the form, centres it in the main window unless `NeCentruj`, and runs `after_zmena`. A factor of
    /// 0 is 1. A host that has `goApp` finds the factor in its `ZmenaVel`.
    void ZmenaVelikosti(bool NeCentruj, const Decimal& lnVelikost = 1);

    // These three use the factor of the last scaling, for what is added to the form later.

    /// Scales a widget and all that is in it.
    void resizeform(QWidget& widget) const;
    /// Scales a page frame, its tabs and its pages' contents.
    void resizepage(QTabWidget& frame) const;
    /// Scales the place, size and font of one widget.
    void upravpomer(QWidget& widget) const;

    std::function<void()> after_zmena;

private:
    int scaled(int size) const;
    QFont scaled(QFont font) const;
    void scaleLimits(QWidget& widget) const;
    void scaleLayout(QLayout* layout) const;
    void scaleContents(QWidget& parent) const;
    void scaleGrid(Grid& grid) const;

    Form& form_;
    Decimal factor_ = 1;
};

}  // namespace dms
