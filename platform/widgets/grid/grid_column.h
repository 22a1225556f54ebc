#pragma once

#include <QColor>
#include <QFont>
#include <functional>
#include <optional>

#include "platform/widgets/binding.h"

namespace dms {

class Grid;

/// How one cell differs from its column. An invalid colour leaves the column's own.
struct CellLook {
    QColor back;
    QColor fore;
    bool bold = false;
    bool enabled = true;          ///< false: shown disabled, and cannot be changed
    std::optional<QString> text;  ///< stands in place of the value
};

/// One column of a Grid. Changes of the plain members show at the grid's next refresh.
class GridColumn {
public:
    enum class Kind {
        Text,       ///< as a TextBox
        Check,      ///< as a CheckBox; one click or the space bar changes it
        MultiLine,  ///< wrapped and read-only
        Button,     ///< a button in every row; a click or the space bar runs onPress
        Options,    ///< as an OptionGroup, side by side; a click, a digit or the space bar chooses
    };

    struct Header {
        QString caption;
        QString toolTip;
        std::optional<QFont> font;  ///< the grid's when not set
        QColor backColor;
        QColor foreColor;
        Qt::Alignment alignment = Qt::AlignCenter;
    };

    explicit GridColumn(Grid& grid) : grid_(grid) {}
    virtual ~GridColumn() = default;

    Grid& grid() const { return grid_; }
    /// Place in the order of making, from 1.
    int number() const;

    QString name;  ///< Column1, Column2 and so on
    Header header;
    /// A field or an expression, worked out for each row. A source that cannot be compiled or evaluated is
    /// reported to the form once, and its cells stay empty.
    QString controlSource;
    /// Takes the place of controlSource for a value that the program works out.
    std::function<Value(const Row&)> compute;
    Kind kind = Kind::Text;
    QString cellCaption;  ///< on a button, or beside a tick
    int optionCount = 0;  ///< the options share the column's width equally
    QString picture;      ///< the field's own when empty
    QString suffix;       ///< behind the value, such as a currency symbol
    /// By default numbers stand at the right, ticks in the middle and the rest at the left.
    std::optional<Qt::Alignment> alignment;
    std::optional<QFont> font;
    QColor backColor;
    QColor foreColor;
    std::function<CellLook(const Row&)> style;
    bool readOnly = false;
    bool enabled = true;
    /// The values are not shown, nor offered as tips or for copying: the user has no right to them.
    bool masked = false;
    bool movable = true;
    bool resizable = true;
    /// Takes the room that the other columns leave.
    bool stretch = false;

    /// The user has changed the column's cell in the current row, and the field has the new value. While a
    /// text cell is edited, this comes with every key that leaves a valid value.
    std::function<void()> onChange;
    /// The user has pressed the column's button in the current row.
    std::function<void()> onPress;

    int width() const;
    void setWidth(int pixels);
    /// The width that shows the caption and the values of the first rows.
    int fittingWidth() const;
    bool isVisible() const;
    void setVisible(bool visible);
    /// Place on the screen, from 1, hidden columns counted.
    int columnOrder() const;
    void setColumnOrder(int position);

    /// The header in the grid's coordinates; empty while the column is hidden or scrolled out of view.
    QRect headerRect() const;

    Value valueIn(const Row& row) const;
    /// The column's colours, the grid's rowStyle and the column's style, each over the one before.
    CellLook lookIn(const Row& row) const;
    /// The field of the grid's cursor that the column shows as it is; null for any other column.
    const Field* field() const;
    /// The value in the cursor's current row; null without a cursor.
    Value value() const;

private:
    friend class Grid;
    friend class GridModel;

    /// What has been worked out from controlSource.
    struct Compiled {
        QString source;
        std::optional<FieldPath> path;
        std::optional<Expression> expression;
        quint64 revision = 0;  ///< of the cursor that the expression was compiled for
        bool failureReported = false;
    };

    Compiled& compiled() const;
    const Field* fieldIn(const Structure& structure) const;
    /// Nothing when the cell has no value to show, not even a null.
    std::optional<Value> evaluate(const Row& row) const;
    QString textOf(const std::optional<Value>& value, const CellLook& look) const;
    void reportFailure(const Error& error) const;

    Grid& grid_;
    mutable Compiled compiled_;
    int width_ = 0;
    bool widthGiven_ = false;
    QString fittedFor_;  ///< what the column showed when its width was last fitted
};

}  // namespace dms
