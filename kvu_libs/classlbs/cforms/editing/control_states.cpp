/*
 * Walks a tree of controls to enable or disable them, to apply the user's rights, or to find a
 * mandatory value that is missing. For each control the walk first works out the plain state from
 * its marks and then, in the two rights states, lets the right decide. The marks live on the
 * controls and columns themselves, so a state remembered in one walk can be restored by a later
 * one.
 */
#include "kvu_libs/classlbs/cforms/editing/control_states.h"

#include "kvu_libs/classlbs/ccontrols/data_controls.h"
#include "kvu_libs/classlbs/ccontrols/grids/sorting_grid.h"

namespace dms {
namespace {

template <class... Kinds>
bool isOneOf(const QWidget& widget) {
    return (dynamic_cast<const Kinds*>(&widget) || ...);
}

bool isLeaf(const QWidget& widget) {
    return isOneOf<TextBox, ComboBox, Spinner, EditBox, QAbstractButton>(widget);
}

bool isGroup(const QWidget& widget) {
    return isOneOf<Container, PageFrame, OptionGroup, Grid>(widget);
}

// A grid of another kind yields no columns, so the walks treat it as having none.
std::vector<SortingColumn*> markedColumns(QWidget& widget) {
    const auto* grid = dynamic_cast<SortingGrid*>(&widget);
    return grid ? grid->columns() : std::vector<SortingColumn*>();
}

// The binding goes first, so that the blank set afterwards has no source to reach. Text and edit
// boxes get an empty text whatever their type, the others the empty value of their own type.
void takeValueAway(DataControl& control) {
    control.setControlSource({});
    QWidget& widget = control.widget();
    control.setValue(isOneOf<TextBox, EditBox>(widget) ? Value("") : Value::emptyOf(control.value().type()));
}

/// Gives a box the form's own background; on a white page, a transparent one would look editable. A spinner
/// cannot be blank, so its 0 is hidden.
void showAsWithheld(QWidget& box, bool withheld) {
    QPalette palette = box.palette();
    const QPalette usual = box.parentWidget()->palette();
    // The transparent text colour doubles as the mark that the box is withheld, so a repeated call
    // changes nothing.
    const bool wasWithheld = palette.color(QPalette::Disabled, QPalette::Text) == Qt::transparent;
    if (withheld == wasWithheld)
        return;
    palette.setColor(QPalette::Disabled, QPalette::Base,
                     usual.color(QPalette::Disabled, withheld ? QPalette::Window : QPalette::Base));
    palette.setColor(QPalette::Disabled, QPalette::Text,
                     withheld ? QColor(Qt::transparent) : usual.color(QPalette::Disabled, QPalette::Text));
    box.setPalette(palette);
}

// Lives for one walk only: it keeps a reference to the caller's `rightOf`.
class StateWalk {
public:
    StateWalk(ControlState state, bool remember, const RightOfItem& rightOf)
        : state_(state), remember_(remember), rightOf_(rightOf) {}

    void visitMembers(QWidget& object) const {
        for (SortingColumn* column : markedColumns(object))
            visit(*column);
        for (Control* member : controlsIn(object))
            visit(member->widget());
    }

    void visit(QWidget& widget) const {
        if (!isLeaf(widget) && !isGroup(widget))
            return;
        // A group is handled after its members, and its own state changes as well. Rights are
        // applied to leaves only.
        if (isGroup(widget))
            visitMembers(widget);
        ControlMarks& marks = marksOf(widget);
        const bool enabled = enabledState(widget);
        if (const bool next = nextState(marks, enabled, isGroup(widget)); next != enabled)
            setEnabledState(widget, next);
        if (const auto right = rightTo(marks); right && isLeaf(widget))
            applyRight(widget, *right);
    }

private:
    // A right can only narrow a column: it may take `enabled` away but never gives it, in viewing
    // and editing alike. The mask is lifted again once the right is no longer None.
    void visit(SortingColumn& column) const {
        column.enabled = nextState(column, column.enabled, false);
        if (const auto right = rightTo(column)) {
            column.masked = *right == Right::None;
            column.enabled = column.enabled && *right == Right::Edit;
        }
        column.grid().viewport()->update();
    }

    /// What the states other than the rights make of `enabled`; it keeps `marks` up to date.
    bool nextState(ControlMarks& marks, bool enabled, bool isGroup) const {
        using enum ControlState;
        // A control without a remembered state takes the current one. Remember overwrites it for
        // leaves and columns, while a group keeps what it had.
        const bool remembered = marks.lnOldEnabled.value_or(enabled);
        marks.lnOldEnabled = state_ == Remember && !isGroup ? enabled : remembered;
        if (state_ == Remember || appliesRights() || (state_ == AsLlEdit && !marks.llEdit))
            return enabled;
        // `remembered` was read before this, so Restore with `remember_` swaps the two: a disabled
        // control remembered as enabled becomes enabled and is now remembered as disabled.
        if (remember_)
            marks.lnOldEnabled = enabled;
        switch (state_) {
            case Invert:
                return !enabled;
            case Restore:
                return remembered;
            case AsLlEdit:
                return *marks.llEdit;
            default:
                // Only Disable and Enable get here; the other states have returned above.
                return state_ == Enable;
        }
    }

    bool appliesRights() const {
        return state_ == ControlState::RightsViewing || state_ == ControlState::RightsEditing;
    }

    // Nothing means that the control stays as it is: no rights are being applied, it is not marked
    // for them, or its item number is not positive. `rightOf_` is called in the rights states
    // alone, so other walks may leave it empty.
    std::optional<Right> rightTo(const ControlMarks& marks) const {
        if (!appliesRights() || !marks.llOption || marks.lnpp_pos <= 0)
            return std::nullopt;
        return rightOf_(marks.lnpp_pos);
    }

    void applyRight(QWidget& widget, Right right) const {
        if (auto* control = dynamic_cast<DataControl*>(&widget)) {
            const auto* tracked = dynamic_cast<TrackedControl*>(&widget);
            if (right == Right::None)
                takeValueAway(*control);
            else if (tracked)
                control->setControlSource(tracked->lcOldcontrolsource);
        }
        if (isOneOf<TextBox, EditBox, Spinner>(widget))
            showAsWithheld(widget, right == Right::None);
        setEnabledState(widget, right == Right::Edit && state_ == ControlState::RightsEditing);
    }

    ControlState state_;
    bool remember_;
    const RightOfItem& rightOf_;
};

}  // namespace

// A container passed in keeps its own state; only what is inside it changes.
void applyControlState(QWidget& object, ControlState state, bool remember, const RightOfItem& rightOf) {
    const StateWalk walk(state, remember, rightOf);
    if (isLeaf(object))
        walk.visit(object);
    else
        walk.visitMembers(object);
}

void MissingValue::focus() const {
    // It may stand on a page that is not in front.
    for (QWidget* inner = widget; inner; inner = inner->parentWidget()) {
        const auto* page = dynamic_cast<Page*>(inner);
        if (auto* frame = page ? dynamic_cast<PageFrame*>(page->container()) : nullptr)
            frame->setCurrentWidget(inner);
    }
    // The pages are turned first, so the focus goes to something already in front.
    if (column)
        column->grid().focusColumn(*column);
    else
        widget->setFocus();
}

// Searches depth first and stops at the first hit, so the user is led to one control at a time.
std::optional<MissingValue> findMissingValue(QWidget& object) {
    if (isLeaf(object)) {
        const auto* control = dynamic_cast<DataControl*>(&object);
        const ControlMarks& marks = marksOf(object);
        if (control && marks.lnMust == 1 && control->value().isEmpty())
            return MissingValue{&object, nullptr, marks.Comment};
        return std::nullopt;
    }
    for (SortingColumn* column : markedColumns(object)) {
        // For a column the widget is its grid, and `column` tells `focus` which cells to go to.
        if (column->lnMust == 1 && column->value().isEmpty())
            return MissingValue{&object, column, column->Comment};
    }
    for (Control* member : controlsIn(object)) {
        if (auto missing = findMissingValue(member->widget()))
            return missing;
    }
    return std::nullopt;
}

}  // namespace dms
