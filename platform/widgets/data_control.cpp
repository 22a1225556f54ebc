#include "platform/widgets/data_control.h"

#include <QScopedValueRollback>

namespace dms {

void DataControl::setControlSource(Binding binding) {
    binding_ = std::move(binding);
    if (binding_.isBound())
        showStored();
}

void DataControl::bindAtStart(Binding binding) {
    binding_ = std::move(binding);
    DataControl::prepareStart();
}

void DataControl::prepareStart() {
    // Expressions and the program's own values may need what the form's Init has yet to make.
    if (!binding_.source().isEmpty() && binding_.field(context()))
        showStored();
}

void DataControl::setValue(const Value& value) {
    if (binding_.isBound())
        store(value);
    showQuietly(value);
}

void DataControl::refresh() {
    if (binding_.isBound() && !form().isReleased()) {
        const bool typing = isEntered() && (unwritten_ || isBeingTyped());
        if (!typing || readStored() != lastStored_)
            showStored();
    }
    Control::refresh();
}

void DataControl::changedByUser() {
    if (showing_)
        return;
    runHook([this] {
        if (binding_.isBound()) {
            if (!binding_.isWritable(context()))
                return showStored();
            unwritten_ = true;
            store(value());
        }
        const QPointer<QWidget> alive(&widget());
        InteractiveChange();
        if (alive)
            runHook(onChange);
    });
}

bool DataControl::writeEntry() {
    // What was typed for one row must never land in another.
    if (unwritten_)
        runHook([this] { readStored().row == lastStored_.row ? changedByUser() : showStored(); });
    return !unwritten_;
}

void DataControl::focusGone() {
    unwritten_ = false;
}

DataControl::Stored DataControl::readStored() const {
    const Cursor* cursor = binding_.cursor(context());
    return {binding_.read(context()), cursor ? cursor->recordNumber() : 0};
}

void DataControl::showStored() {
    lastStored_ = readStored();
    unwritten_ = false;
    showQuietly(lastStored_.value);
}

void DataControl::showQuietly(const Value& value) {
    const QScopedValueRollback quiet(showing_, true);
    display(value);
}

void DataControl::store(const Value& value) {
    // The binding's own writer may refresh the form, which must not take the new value for a foreign one.
    const Value before = std::exchange(lastStored_.value, value);
    try {
        binding_.write(context(), value);
    } catch (...) {
        lastStored_.value = before;
        throw;
    }
    unwritten_ = false;
    if (!form().isReleased())
        lastStored_ = readStored();
}

}  // namespace dms
