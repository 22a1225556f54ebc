#pragma once

#include "kvu_libs/classlbs/ccontrols/protocol.h"

// Walks over the controls inside a form or a container. A single control is its own only member, and a grid
// column stands for its cells.
namespace dms {

enum class ControlState {
    Disable = 0,
    Enable = 1,
    Invert = 2,
    Restore = 3,        ///< to the remembered state, which at first is the one that a walk found
    RightsViewing = 4,  ///< by the user's rights; what the user may edit stays disabled
    RightsEditing = 5,  ///< by the user's rights
    Remember = 6,
    AsLlEdit = 7,  ///< for the controls that have `llEdit`
};

/// The user's right to one item.
using RightOfItem = std::function<Right(int item)>;

/// Sets every member of `object`, and all inside those. With `remember`, the state before the change becomes
/// the remembered one. A control that the user has no right to loses its binding and its value; such a column
/// is masked.
void applyControlState(QWidget& object, ControlState state, bool remember = false,
                       const RightOfItem& rightOf = {});

/// A mandatory control, or column, whose value is empty.
struct MissingValue {
    QWidget* widget;
    GridColumn* column;  ///< when the widget is a grid
    QString Comment;

    void focus() const;
};
std::optional<MissingValue> findMissingValue(QWidget& object);

}  // namespace dms
