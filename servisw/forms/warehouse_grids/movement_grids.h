#pragma once

#include "kvu_libs/classlbs/ccontrols/grids/cjgrid.h"

// The grids of receipts and issues. The holding form sets their record source and binds their columns.
namespace dms {

/// A receipt list. The form gives the two button columns their `onPress`.
class cgridprijem : public cjgrid {
public:
    static constexpr int kButtonColumns[] = {8, 9};

    explicit cgridprijem(QWidget* parent, const QString& name = {});
};

/// An issue list.
class cgridvydej : public cjgrid {
public:
    explicit cgridvydej(QWidget* parent, const QString& name = {});
};

/// The rows of an issue, to choose those of a credit note. The record source must be `vyd_tmp`, with the
/// numbers `zvol` (1: chosen) and `sexist` (0: the stock item does not exist, so the row cannot be chosen).
/// The space bar flips the choice; the check box also enables the button `cmdsave` beside the grid.
class cgriddobrop : public cgridvydej {
public:
    static constexpr int kChoiceColumn = 1;
    /// Can be typed into only while its row is chosen.
    static constexpr int kQuantityColumn = 11;

    explicit cgriddobrop(QWidget* parent, const QString& name = {});

    void refresh() override;

protected:
    void Init() override;
    bool KeyPress(const QKeyEvent& key) override;
    void CellChange(GridColumn& column, const Value& valueOnEntry) override;

private:
    /// False, after telling the user, for a row without a stock item.
    bool mayChoose(const Row& row) const;
    void flipChoice(SortingColumn& column);
    void choiceTicked(GridColumn& column, const Value& before);
};

}  // namespace dms
