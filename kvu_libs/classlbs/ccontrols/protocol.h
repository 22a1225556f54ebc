#pragma once

#include <QPointer>
#include <map>

#include "platform/widgets/controls/text_box.h"

// How data controls and buttons meet the form that holds them. A form derives, beside Form, from those
// interfaces that it wants to take part in; on any other form the controls behave as plain ones. What grids
// ask of their form is in grids/grid_protocol.h.
namespace dms {

class GridColumn;

/// What the form's walks (`setobjects`, `kontr_obj`) read and keep on a control or a grid column.
struct ControlMarks {
    virtual ~ControlMarks() = default;

    bool llOption = false;             ///< it follows its user-rights item
    int lnpp_pos = 0;                  ///< that item; 0 for none
    int lnMust = 0;                    ///< 1: it must not be empty when the record is saved
    QString Comment;                   ///< names it in the message about an empty mandatory control
    std::optional<bool> llEdit;        ///< its enabled state while the form is editing
    std::optional<bool> lnOldEnabled;  ///< the enabled state that the form remembered; only the form sets it
};

/// The marks of any widget: its own, or else a set that is attached to it at the first call.
ControlMarks& marksOf(QWidget& widget);

/// A widget's own enabled state, whatever its containers' is. Forms use this pair rather than Qt's, because a
/// disabled text box is lent to the mouse while that is over it.
bool enabledState(const QWidget& widget);
void setEnabledState(QWidget& widget, bool enabled);

/// What every data control of the library has.
struct TrackedControl : ControlMarks {
    Value lcOldValue;            ///< the value when the control was last entered
    Binding lcOldcontrolsource;  ///< the binding at the control's start
    int lncheckorder = 0;        ///< its place in the form's `laCheckOrder`; 0 for none
};

/// One change by the user.
struct ValueChange {
    Control& control;  ///< for a cell, the grid
    Value value;
    Value lcOldValue;              ///< the value when the control or cell was entered
    GridColumn* column = nullptr;  ///< the cell's column

    bool differs() const { return value != lcOldValue; }
};

/// A form that tracks changes.
class ChangeListener {
public:
    virtual ~ChangeListener() = default;

    /// Comes after every change of a value by the user.
    virtual void objlostfocus(const ValueChange& change) = 0;
};

/// Hands a change to the control's form, when that listens.
void reportChange(const ValueChange& change);

/// A form in which controls enter themselves at their start, by their `lncheckorder`.
struct CheckOrderHolder {
    virtual ~CheckOrderHolder() = default;

    std::map<int, QPointer<QWidget>> laCheckOrder;
};

/// A container, or a form, that learns which of its own controls was entered last.
struct LastControlHolder {
    virtual ~LastControlHolder() = default;

    QPointer<QWidget> loLastCtrl;
};

/// Opens the calculator. A text box looks for one among the direct children of its form; a form that has none
/// gets one from HostVariables::addCalculator.
class CalculatorStarter {
public:
    virtual ~CalculatorStarter() = default;

    /// Starts from the box's value and writes the result back; null opens the calculator by itself.
    virtual void mcalc(TextBox* box) = 0;
};

/// What the buttons of the edit bar call.
class RecordActions {
public:
    virtual ~RecordActions() = default;

    virtual void recnew() = 0;
    virtual void recedit() = 0;
    /// True when the row was deleted.
    virtual bool recdelete() = 0;
    /// Commits the current row, or all rows, once the mandatory controls inside `loObj` are filled in.
    virtual bool recsave(bool llAll = false, QWidget* loObj = nullptr) = 0;
    virtual void recrevert(bool llAll = false) = 0;
};

/// What the buttons of the tools bar call.
class ListActions {
public:
    virtual ~ListActions() = default;

    /// Searches in the current column of the form's main grid.
    virtual void grdfind() = 0;
    /// Switches the filter on or off; `llSet` only ever adds a condition.
    virtual void grdfilter(bool llSet = false) = 0;
    virtual void grdprint() = 0;
    /// Opens the column chooser; `lnZpus` applies the default columns without it.
    virtual void grdproperties(bool lnZpus = false) = 0;
};

/// What a state button calls.
class StateFilter {
public:
    virtual ~StateFilter() = default;

    virtual void grdFilterStav(Button& loButton) = 0;
};

}  // namespace dms
