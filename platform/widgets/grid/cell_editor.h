#pragma once

#include "platform/widgets/controls/text_box.h"

namespace dms {

class Grid;

/// The box that lies over a Grid's current cell while the user types into it.
class CellEditor : public TextBox {
public:
    explicit CellEditor(Grid& grid);

    /// Takes the focus, with the cell's whole value selected.
    void open(const Field& field, const QString& picture);
    /// False, with the box still open, while its text is unfinished or cannot be written.
    bool finish();
    /// Gives the focus back without writing anything more.
    void dismiss();
    bool isOpen() const { return open_; }

protected:
    bool isInnerPart() const override { return true; }
    bool checkEntry() override { return !open_ || TextBox::checkEntry(); }
    bool writeEntry() override { return !open_ || TextBox::writeEntry(); }
    void display(const Value& value) override;
    void InteractiveChange() override;
    void LostFocus() override;
    bool KeyPress(const QKeyEvent& key) override;

private:
    void cancel();

    Grid& grid_;
    Value::Type type_ = Value::Type::Text;
    Value valueOnOpening_;
    bool open_ = false;
};

}  // namespace dms
