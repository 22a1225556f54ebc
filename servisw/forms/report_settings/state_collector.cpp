/*
 * Walks through an object's controls and writes their states as text, one line per property.
 * StateCollector descends by the controls' names, and each entry carries the full path from the
 * form, by which the restorer finds the control again. Entries are appended in walking order,
 * which matters for combo boxes: their lines must precede their value.
 */
#include "kvu_libs/classlbs/ccontrols/protocol.h"
#include "platform/widgets/controls/button.h"
#include "platform/widgets/controls/choices.h"
#include "platform/widgets/controls/text_box.h"
#include "platform/widgets/grid/grid.h"
#include "servisw/forms/report_settings/control_state.h"
#include "servisw/forms/report_settings/state_text.h"

namespace dms {
namespace {

using Property = StateEntry::Property;

QStringList pathOf(QWidget& object) {
    QStringList path;
    // Goes outwards from the object and puts each container in front: a box txtA inside cntB gives
    // Thisform, cntB, txtA. So a state collected from a part of the form still has paths that
    // start at the form.
    for (const Control* each = controlAt(&object); each; each = each->container())
        path.prepend(each->widget().objectName());
    path.prepend("Thisform");
    return path;
}

bool isValueControl(QWidget& widget) {
    // Option groups and list boxes hold data too, but are treated as containers, so an option
    // group is stored through its buttons, each with its own 1 or 0.
    if (dynamic_cast<DataControl*>(&widget))
        return !dynamic_cast<OptionGroup*>(&widget) && !dynamic_cast<ListBox*>(&widget);
    return dynamic_cast<Button*>(&widget) || dynamic_cast<OptionButton*>(&widget);
}

/// Null for a control whose value is not stored.
Value storedValueOf(QWidget& widget) {
    if (const auto* option = dynamic_cast<OptionButton*>(&widget))
        return option->isChecked() ? 1 : 0;
    const auto* control = dynamic_cast<DataControl*>(&widget);
    const auto* box = dynamic_cast<TextBox*>(&widget);
    // A plain button ends here as well, so only its enabled and visible states are stored.
    if (!control || (box && box->echoMode() != QLineEdit::Normal))
        return {};
    const Value value = control->value();
    const Field* field = control->controlSource().field(control->context());
    if (value.is(Value::Type::DateTime) || value.is(Value::Type::Bytes) ||
        (field && field->type == FieldType::Currency))
        return {};
    // That nothing is chosen is a state too.
    return value.isNull() && dynamic_cast<ComboBox*>(&widget) ? Value("") : value;
}

// The decimals come from the picture that applies to the box, with its bound field taken into
// account; controls other than text boxes give 0.
int decimalsShownBy(QWidget& widget) {
    const auto* box = dynamic_cast<TextBox*>(&widget);
    return box ? InputMask(pictureFor(box->picture(), box->controlSource().field(box->context()))).decimals()
               : 0;
}

class StateCollector {
public:
    QString text;

    void collect(QWidget& object, const QStringList& path) {
        // One empty name anywhere in the path leaves out the control and all that is under it.
        if (path.contains(QString()))
            return;
        if (const auto* grid = dynamic_cast<Grid*>(&object))
            return addColumns(*grid, path);
        if (isValueControl(object))
            return addControl(object, path);
        for (const Control* member : controlsIn(object))
            collect(member->widget(), path + QStringList{member->widget().objectName()});
    }

private:
    void add(const StateEntry& entry) { text += stateLine(entry); }

    void addControl(QWidget& control, const QStringList& path) {
        add({path, Property::Enabled, enabledState(control)});
        // isHidden() tells whether the control itself was hidden. isVisible() would also be false
        // for a control on a page or in a container that is not showing, and restoring that would
        // hide it for good.
        add({path, Property::Visible, !control.isHidden()});
        if (const auto* combo = dynamic_cast<ComboBox*>(&control); combo && combo->rowSource.isEmpty())
            addList(combo->choices(), path);
        if (const Value value = storedValueOf(control); !value.isNull())
            add({path, Property::Value, value, decimalsShownBy(control)});
    }

    /// A line's value, where it has one of its own, is the second column.
    void addList(const std::vector<Choice>& lines, const QStringList& path) {
        // These two entries make the restorer empty the list before the lines arrive; without
        // them, surplus old lines would remain.
        add({path, Property::RowSourceType, 0});
        add({path, Property::RowSource, ""});
        int row = 0;
        for (const Choice& line : lines) {
            // Rows count from 1, and both entries of a line share one number. A second line "Brno"
            // with the value 7 gives row 2, column 1 "Brno" and row 2, column 2 "7".
            add({path, Property::List, line.text, 0, ++row, 1});
            if (!line.value.isNull())
                add({path, Property::List, displayText(line.value), 0, row, 2});
        }
    }

    /// A cell's value belongs to its table, not to the form.
    void addColumns(const Grid& grid, const QStringList& path) {
        for (int number = 1; number <= grid.columnCount(); ++number) {
            const GridColumn& column = grid.column(number);
            // The restorer looks a column up by its name and does not use the last part of this
            // path.
            const QStringList cell =
                path + QStringList{column.name, column.kind == GridColumn::Kind::Check ? "Check1" : "Text1"};
            add({cell, Property::Enabled, column.enabled});
            add({cell, Property::Visible, column.isVisible()});
        }
    }
};

}  // namespace

QString collectControlState(QWidget& object) {
    StateCollector collector;
    collector.collect(object, pathOf(object));
    return collector.text;
}

}  // namespace dms
