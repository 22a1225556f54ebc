/*
 * Applies a stored state to a form, entry by entry, in the order of the text. StateRestorer
 * follows each path down from the form and hands the entry to the routine for its property. A
 * combo box's lines are gathered in ListInProgress and reach the box together, when its value
 * arrives, when another control's entry follows or when the text ends. Entries that fit nothing
 * are passed over, so a setting stored from a somewhat different form still restores the rest.
 */
#include "kvu_libs/classlbs/ccontrols/protocol.h"
#include "platform/values/text.h"
#include "platform/widgets/controls/choices.h"
#include "platform/widgets/grid/grid.h"
#include "servisw/forms/report_settings/control_state.h"
#include "servisw/forms/report_settings/state_text.h"

namespace dms {
namespace {

using Property = StateEntry::Property;

QWidget* memberNamed(const QWidget& parent, const QString& name) {
    // Looks among the direct members only and takes the first match; deeper levels are reached
    // step by step from restore().
    for (const Control* member : controlsIn(parent)) {
        if (sameName(member->widget().objectName(), name))
            return &member->widget();
    }
    return nullptr;
}

/// Its enabled state is the user's rights' to decide, whoever stored the setting.
bool followsRights(QWidget& control) {
    const ControlMarks& marks = marksOf(control);
    // Both marks are needed; with only one of them, the stored state applies.
    return marks.llOption && marks.lnpp_pos > 0;
}

void restoreCell(const Grid& grid, const QString& columnName, const StateEntry& entry) {
    // The loop goes on after a match, so columns that share a name are all set.
    for (GridColumn* column : grid.columnsInOrder()) {
        if (!sameName(column->name, columnName))
            continue;
        if (entry.property == Property::Enabled)
            column->enabled = entry.value.logical();
        else if (entry.property == Property::Visible)
            column->setVisible(entry.value.logical());
    }
}

// Works through the group, so that the other options are cleared. For three options stored as 0,
// 1, 0 only the second entry acts, with setValue(2). If none was stored as chosen, the group keeps
// its present choice.
void restoreOption(const OptionButton& option, bool chosen) {
    auto* group = dynamic_cast<OptionGroup*>(option.container());
    for (int number = 1; group && chosen && number <= group->optionCount(); ++number) {
        if (&group->option(number) == &option)
            group->setValue(number);
    }
}

// A bound control must be writable, and its source's present value sets the type; an unbound one
// is judged by its own value. A present null accepts any type. An unbound combo box accepts any
// value too, since its lines may have just been replaced.
bool canHold(const DataControl& control, const Value& value) {
    if (control.controlSource().isBound() && !control.controlSource().isWritable(control.context()))
        return false;
    if (dynamic_cast<const ComboBox*>(&control) && !control.controlSource().isBound())
        return true;
    const Value present =
        control.controlSource().isBound() ? control.controlSource().read(control.context()) : control.value();
    return present.isNull() || present.type() == value.type();
}

/// The lines of one combo box while they are being read.
class ListInProgress {
public:
    explicit ListInProgress(ComboBox& box) : box(box), lines_(box.choices()) {
        // The type is noted now, because take() may clear these lines before finish() needs it.
        const auto valued =
            std::ranges::find_if(lines_, [](const Choice& line) { return !line.value.isNull(); });
        if (valued != lines_.end())
            type_ = valued->value.type();
    }

    ComboBox& box;

    void take(const StateEntry& entry) {
        if (entry.property != Property::List)
            return lines_.clear();  // a new source starts an empty list
        // A row may be at most one past the end: with 3 lines, row 4 is appended and row 6 is
        // skipped, so the list gets no gaps.
        if (entry.row < 1 || entry.row > std::ssize(lines_) + 1 || entry.column < 1 || entry.column > 2)
            return;
        Choice& line = entry.row > std::ssize(lines_) ? lines_.emplace_back() : lines_[entry.row - 1];
        if (entry.column == 1)
            line.text = entry.value.text();
        else
            line.value = entry.value;
    }

    /// List entries are stored as texts. The box's earlier lines, or else its stored value, tell their type.
    void finish(const Value& storedValue) {
        // If the earlier lines held numbers, a stored "7" becomes the number 7 again and can match
        // the box's value. Text that cannot be parsed stays text. With neither an earlier value
        // nor a stored one, all lines stay texts.
        const Value::Type type =
            type_.value_or(storedValue.isNull() ? Value::Type::Text : storedValue.type());
        for (Choice& line : lines_) {
            if (line.value.is(Value::Type::Text) && type != Value::Type::Text)
                line.value = parseValue(line.value.text(), type).value_or(line.value);
        }
        // The lines are moved out, so an object can finish only once; finishList() discards it
        // afterwards.
        box.setChoices(std::move(lines_));
    }

private:
    std::vector<Choice> lines_;
    std::optional<Value::Type> type_;
};

class StateRestorer {
public:
    explicit StateRestorer(Form& form) : form_(form) {}

    void restore(const StateEntry& entry) {
        QWidget* object = &form_;
        // Starts at 1 because the first part of a path stands for the form itself. A name that is
        // not found makes the object null and ends the walk, and the entry is skipped.
        for (int step = 1; object && step < entry.path.size(); ++step) {
            if (const auto* grid = dynamic_cast<Grid*>(object))
                return restoreCell(*grid, entry.path[step], entry);
            object = memberNamed(*object, entry.path[step]);
        }
        if (object && object != &form_)
            restoreProperty(*object, entry);
    }

    void finishList(const Value& storedValue = {}) {
        if (list_)
            list_->finish(storedValue);
        list_.reset();
    }

private:
    void restoreProperty(QWidget& control, const StateEntry& entry) {
        // Entries for the same box leave its list open; one for another control closes it first.
        if (list_ && &list_->box != &control)
            finishList();
        switch (entry.property) {
            case Property::Enabled:
                if (!followsRights(control))
                    setEnabledState(control, entry.value.logical());
                return;
            case Property::Visible:
                return control.setVisible(entry.value.logical());
            case Property::Value:
                // The lines must be in the box before its value is set, so that the value can be
                // found among them. The value also helps to tell the lines' type.
                finishList(entry.value);
                return restoreValue(control, entry.value);
            default:
                return restoreList(control, entry);
        }
    }

    void restoreList(QWidget& control, const StateEntry& entry) {
        auto* box = dynamic_cast<ComboBox*>(&control);
        // Only lists that are filled entry by entry are stored; no stored line may name another source.
        if (!box || !box->rowSource.isEmpty() || (entry.property != Property::List && !entry.value.isEmpty()))
            return;
        // Begins with the box's present lines, so List entries without a preceding source entry
        // change those lines in place.
        if (!list_)
            list_.emplace(*box);
        list_->take(entry);
    }

    void restoreValue(QWidget& widget, const Value& value) {
        if (const auto* option = dynamic_cast<OptionButton*>(&widget))
            return restoreOption(*option, value == Value(1) || value == Value(true));
        auto* control = dynamic_cast<DataControl*>(&widget);
        if (!control || !canHold(*control, value))
            return;
        try {
            control->setValue(value);
        } catch (const Error& error) {
            // A value too large for its field, or of the wrong type, is skipped and the restoring
            // goes on; other errors end it.
            if (error.number() != kNumericOverflow && error.number() != kTypeMismatch)
                throw;
        }
    }

    Form& form_;
    std::optional<ListInProgress> list_;
};

}  // namespace

void restoreControlState(Form& form, const QString& stored) {
    StateRestorer restorer(form);
    for (const StateEntry& entry : parseState(stored))
        restorer.restore(entry);
    // A list with no value entry after it is still open when the text ends, and without this call
    // its lines would not reach the box.
    restorer.finishList();
}

}  // namespace dms
