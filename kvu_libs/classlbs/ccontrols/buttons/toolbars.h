#pragma once

#include "kvu_libs/classlbs/ccontrols/buttons/buttons.h"
#include "platform/widgets/controls/containers.h"

class QHBoxLayout;

namespace dms {

/// A button of a toolbar. Its `onClick` calls the form; a form that wants more replaces or wraps it.
class BarButton : public PictureButton {
public:
    using PictureButton::PictureButton;

    int ButtNum = 0;  ///< the number by which a form chooses it; 0 for text twins and spares
};

class FilterButton : public BarButton {
public:
    using BarButton::BarButton;

    bool llStav = false;  ///< a filter is in force; the form keeps this
};

/// A row of buttons, each as wide as its caption, 2 pixels apart and 5 from the edge. The bar is as wide as
/// its visible buttons, so hiding one closes the gap.
class ButtonBar : public Container, public ControlMarks {
public:
    /// In the order of their making.
    const std::vector<BarButton*>& buttons() const { return buttons_; }

    /// Shows the buttons with these numbers from left to right and hides all others, text twins included.
    /// Each number has a place as wide as the widest button, so one that names no button, or a button already
    /// placed, leaves its place empty. An empty list hides the bar.
    void showButtons(const std::vector<int>& numbers);

protected:
    ButtonBar(QWidget* parent, const QString& name);

    /// Takes a button that was made with this bar as its parent. At first the buttons stand in the order in
    /// which they were added.
    void add(BarButton* button, int number);
    /// Adds the text twin of a picture button: named with an x in place of the first letter, it clicks that
    /// button while that is enabled and visible.
    void addTwin(BarButton& original, const QString& captionKey);

private:
    void tabFromLeftToRight();

    QHBoxLayout* row_;
    std::vector<BarButton*> buttons_;
};

/// The edit bar with pictures only. Its buttons call the form's RecordActions.
class ccmgedits5 : public ButtonBar {
public:
    enum Number { kNew = 1, kEdit = 2, kDelete = 3, kSave = 4, kRevert = 5 };

    explicit ccmgedits5(QWidget* parent, const QString& name = "Ccmgedits");

    BarButton* ccmdNew;
    BarButton* ccmdSave;
    BarButton* ccmdRevert;
    BarButton* ccmdDelete;
    BarButton* ccmdEdit;
};

/// The edit bar with captions and the text twins `xcmdNew` and so on.
class ccmgedits : public ccmgedits5 {
public:
    explicit ccmgedits(QWidget* parent, const QString& name = "Ccmgedits");
};

/// The tools bar with pictures only. Its buttons call the form's ListActions; Print is hidden at first.
class ccmgtools4 : public ButtonBar {
public:
    enum Number { kFind = 1, kFilter = 2, kPrint = 3, kProperties = 4 };

    explicit ccmgtools4(QWidget* parent, const QString& name = "Ccmgtools");

    BarButton* ccmdPrint;
    BarButton* ccmdFind;
    BarButton* ccmdProp;
    FilterButton* ccmdFilter;
};

/// The tools bar with captions, the text twins and two hidden spares.
class ccmgtools : public ccmgtools4 {
public:
    static constexpr int kStat = 5;

    explicit ccmgtools(QWidget* parent, const QString& name = "Ccmgtools");

    BarButton* ccmdStat;  ///< the numbered spare, for a form to dress
};

}  // namespace dms
