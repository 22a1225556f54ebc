#pragma once

#include "kvu_libs/classlbs/cforms/columns/column_set.h"
#include "kvu_libs/classlbs/cforms/layout/layout_properties.h"

// The properties of windows and grids that a layout file may hold.
namespace dms {

/// `Left` and `Top`. A window that would come up on no screen is brought back into view.
void addPositionProperties(LayoutProperties& properties, QWidget& window);

/// The named ones of `FontName`, `FontSize`, `FontBold`, `FontItalic`, `lnFontStyle` and `HeaderHeight`,
/// behind a `path` such as "togrid".
void addGridProperties(LayoutProperties& properties, const QString& path, Grid& grid,
                       const QStringList& names);

/// For each column in turn, the named ones of `Width`, `Visible`, `ColumnOrder`, `ControlSource`,
/// `InputMask`, `lcOrder`, `iorder`, `lcPopis`, `llVisible`, `columnID`, `Header1.Caption`,
/// `Header1.Alignment` and the five font properties of `Header1`. A binding must be one that
/// ColumnSet::allows().
void addColumnProperties(LayoutProperties& properties, const QString& path, ColumnSet& columns,
                         const QStringList& names);

/// The path of names that leads from its form to a control.
QString memberPath(const Control& control);

/// How the columns of a grid looked at one moment.
class GridSnapshot {
public:
    explicit GridSnapshot(const Grid& grid);

    /// Puts back width, visibility, display position and header font, for the columns that both have.
    void applyTo(Grid& grid) const;

private:
    struct Column {
        int width;
        bool visible;
        int position;
        std::optional<QFont> headerFont;
    };
    std::vector<Column> columns_;
};

}  // namespace dms
