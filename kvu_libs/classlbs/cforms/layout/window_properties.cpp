/*
 * Pairs each storable property name with a reader and a writer, and hands the requested pairs to a
 * LayoutProperties. The tables are put together from smaller ones, the font properties being
 * shared by grids and headers. What one property cannot settle alone, such as column order, a
 * width that is too small or a window off the screens, is left to afterRestoring() callbacks. The
 * accessors refer to the window, grid and columns themselves, which must outlive their use.
 * GridSnapshot works on a grid directly, without a LayoutProperties.
 */
#include "kvu_libs/classlbs/cforms/layout/window_properties.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>

#include "platform/values/text.h"
#include "platform/widgets/appearance.h"

namespace dms {
namespace {

constexpr int kMostPixels = 32'000;
constexpr int kBoldStyle = 1;
constexpr int kItalicStyle = 2;
/// By their stored numbers.
constexpr Qt::AlignmentFlag kAlignments[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};

struct Accessors {
    LayoutProperties::Read read;
    LayoutProperties::Write write;
};
using PropertyTable = std::map<QString, Accessors>;

// Rounds before it checks, so with a range of 0 to 2 a stored 2.3 is written as 2, while 3 throws
// and nothing is written. Writers can rely on the range, as that of Header1.Alignment does when it
// indexes kAlignments.
Accessors number(int least, int most, std::function<int()> read, std::function<void(int)> write) {
    return {std::move(read), [=](const Value& value) {
                const Decimal whole = value.number().rounded();
                if (whole < least || whole > most)
                    throw Error(kInvalidArgument,
                                QString("Uložená hodnota %1 je mimo rozsah.").arg(whole.toString()));
                write(whole.toInt());
            }};
}

Accessors logical(std::function<bool()> read, std::function<void(bool)> write) {
    return {std::move(read), [=](const Value& value) { write(value.logical()); }};
}

Accessors text(std::function<QString()> read, std::function<void(const QString&)> write) {
    return {std::move(read), [=](const Value& value) { write(value.text()); }};
}

// The accessors keep a reference to the variable, so it must live as long as they are used.
Accessors text(QString& variable) {
    return text([&variable] { return variable; }, [&variable](const QString& value) { variable = value; });
}

// Each writer takes the present font, changes one trait and sets a whole new font, so restoring
// the size keeps a family restored before it. Both functions are copied into the lambdas, which
// outlive this call.
PropertyTable fontProperties(const QString& prefix, std::function<QFont()> font,
                             std::function<void(const QFont&)> setFont) {
    const auto setName = [=](const QString& name) {
        setFont(suiteFont(name, font().pointSize(), font().bold(), font().italic()));
    };
    const auto setSize = [=](int points) {
        setFont(suiteFont(font().family(), points, font().bold(), font().italic()));
    };
    const auto setLook = [=](bool bold, bool italic) {
        setFont(suiteFont(font().family(), font().pointSize(), bold, italic));
    };
    const auto style = [=] { return font().bold() * kBoldStyle + font().italic() * kItalicStyle; };
    // FontSize is read through QFontInfo, because QFont::pointSize() is -1 for a font whose size
    // was set in pixels.
    return {
        {prefix + "FontName", text([=] { return font().family(); }, setName)},
        {prefix + "FontSize", number(
                                  ColumnFonts::kLeastPoints, ColumnFonts::kMostPoints,
                                  [=] { return QFontInfo(font()).pointSize(); }, setSize)},
        {prefix + "FontBold",
         logical([=] { return font().bold(); }, [=](bool on) { setLook(on, font().italic()); })},
        {prefix + "FontItalic",
         logical([=] { return font().italic(); }, [=](bool on) { setLook(font().bold(), on); })},
        {prefix + "lnFontStyle", number(0, kBoldStyle + kItalicStyle, style,
                                        [=](int bits) { setLook(bits & kBoldStyle, bits & kItalicStyle); })},
    };
}

// A header without a font of its own reads as the grid's font. The first font property written
// gives it one, made from the grid's, and from then on it no longer follows the grid.
PropertyTable headerProperties(GridColumn& column) {
    GridColumn::Header& header = column.header;
    PropertyTable table = fontProperties(
        "Header1.", [&] { return header.font.value_or(column.grid().font()); },
        [&](const QFont& font) { header.font = font; });
    table["Header1.Caption"] = text(header.caption);
    table["Header1.Alignment"] = number(
        0, 2,
        [&] { return header.alignment & Qt::AlignLeft    ? 0
                     : header.alignment & Qt::AlignRight ? 1
                                                         : 2; },
        [&](int code) { header.alignment = kAlignments[code] | Qt::AlignVCenter; });
    return table;
}

/// A tag that the table lacks would fail at every click on the header.
void setSortTag(SortingGrid& grid, SortingColumn& column, const QString& tag) {
    // Without a source there is nothing to check against. The tag that the column already has
    // passes even when the table lacks it, and a refused tag leaves lcOrder as it was.
    if (grid.source() && !grid.source()->hasTag(tag) && !sameName(tag, column.lcOrder))
        throw Error(kTagNotFound, QString("Tabulka nemá index %1.").arg(tag), tag);
    column.lcOrder = tag;
}

using Positions = std::vector<std::pair<int, GridColumn*>>;
/// The widths that a file gives, and those that the columns had before.
struct Widths {
    std::map<GridColumn*, int> stored;
    std::map<GridColumn*, int> before;
};

// All columns share `wanted` and `widths`. The writers of ColumnOrder and Width fill them and the
// callback in addColumnProperties() empties them, so a ColumnOrder takes effect only there.
PropertyTable columnProperties(ColumnSet& columns, SortingColumn& column,
                               const std::shared_ptr<Positions>& wanted,
                               const std::shared_ptr<Widths>& widths) {
    PropertyTable table = headerProperties(column);
    table.insert({
        {"Width", number(
                      0, kMostPixels, [&] { return column.width(); },
                      [&column, widths](int width) {
                          // Must come before setWidth(). try_emplace() keeps the first entry, so
                          // if 5 and then 3 are written to a column 80 wide, 80 remains the width
                          // to go back to.
                          widths->before.try_emplace(&column, column.width());
                          widths->stored[&column] = width;
                          column.setWidth(width);
                      })},
        {"Visible", logical([&] { return column.isVisible(); }, [&](bool on) { column.setVisible(on); })},
        {"ColumnOrder", number(
                            1, kMostPixels, [&] { return column.columnOrder(); },
                            [&column, wanted](int position) { wanted->emplace_back(position, &column); })},
        {"ControlSource", text([&] { return trim(column.controlSource); },
                               [&](const QString& source) { columns.bind(column, source); })},
        {"lcOrder", text([&] { return trim(column.lcOrder); },
                         [&](const QString& tag) { setSortTag(columns.grid(), column, tag); })},
        {"iorder", number(
                       0, 2, [&] { return column.iorder; },
                       [&](int state) { column.iorder = static_cast<SortingColumn::SortState>(state); })},
        {"columnID",
         number(
             0, kMostPixels, [&] { return column.columnID; }, [&](int id) { column.columnID = id; })},
        {"llVisible", logical([&] { return column.llVisible; }, [&](bool on) { column.llVisible = on; })},
        {"lcPopis",
         text([&] { return trim(column.lcPopis); }, [&](const QString& value) { column.lcPopis = value; })},
        {"InputMask", text(column.picture)},
    });
    return table;
}

void addNamed(LayoutProperties& properties, const QString& path, const PropertyTable& table,
              const QStringList& names) {
    for (const QString& name : names) {
        const auto found = table.find(name);
        if (found == table.end())
            throw Error(kNameNotFound, QString("Vlastnost %1 nelze uložit.").arg(name), name);
        properties.add(path + name, found->second.read, found->second.write);
    }
}

/// The monitor on which the window stood may be gone.
void bringIntoView(QWidget& window) {
    // The point tested lies 60 to the right of the window's corner and 10 below it. With one
    // screen that starts at 0,0, a window at -50,0 is tested at 10,10 and stays, while one at
    // -100,0 is tested at -40,10 and is moved.
    constexpr QPoint kOnTitleBar(60, 10);
    if (!QGuiApplication::screenAt(window.pos() + kOnTitleBar))
        window.move(window.screen()->availableGeometry().topLeft());
}

}  // namespace

void addPositionProperties(LayoutProperties& properties, QWidget& window) {
    // Negative values are valid, as a monitor may lie to the left of the primary one or above it.
    const PropertyTable table{
        {"Left", number(
                     -kMostPixels, kMostPixels, [&] { return window.x(); },
                     [&](int x) { window.move(x, window.y()); })},
        {"Top", number(
                    -kMostPixels, kMostPixels, [&] { return window.y(); },
                    [&](int y) { window.move(window.x(), y); })},
    };
    addNamed(properties, {}, table, {"Left", "Top"});
    properties.afterRestoring([&window] {
        // Qt sets this attribute once a window has an explicit position; without one, the placing
        // is left alone.
        if (window.testAttribute(Qt::WA_Moved))
            bringIntoView(window);
    });
}

void addGridProperties(LayoutProperties& properties, const QString& path, Grid& grid,
                       const QStringList& names) {
    PropertyTable table = fontProperties(
        {}, [&] { return grid.font(); }, [&](const QFont& font) { setRowFont(grid, font); });
    table["HeaderHeight"] = number(
        0, kMostPixels, [&] { return grid.headerHeight(); },
        [&](int height) { grid.setHeaderHeight(height); });
    addNamed(properties, path + '.', table, names);
}

void addColumnProperties(LayoutProperties& properties, const QString& path, ColumnSet& columns,
                         const QStringList& names) {
    // Moving one column shifts others, so the positions are gathered and set together.
    const auto wanted = std::make_shared<Positions>();
    const auto widths = std::make_shared<Widths>();
    for (SortingColumn* column : columns.grid().columns()) {
        addNamed(properties, QString("%1.columns(%2).").arg(path).arg(column->number()),
                 columnProperties(columns, *column, wanted, widths), names);
    }
    properties.afterRestoring([&columns, wanted, widths] {
        placeColumns(std::exchange(*wanted, {}));
        columns.dropDuplicates();
        // Narrower than a user can drag it, a column that is shown looks like none at all.
        const int least = columns.grid().horizontalHeader()->minimumSectionSize();
        bool narrow = false;
        // With a minimum of 20, a shown column given 5 returns to its former width, while a hidden
        // one keeps the 5. The test waits until here because a Visible restored after Width can
        // change its outcome.
        for (const auto& [column, width] : std::exchange(widths->stored, {})) {
            if (width < least && column->isVisible()) {
                column->setWidth(widths->before.at(column));
                narrow = true;
            }
        }
        widths->before.clear();
        columns.grid().refresh();
        // Thrown last, when every column has been dealt with and the grid is refreshed.
        if (narrow)
            throw Error(kInvalidArgument, "Uložená šířka sloupce je menší, než lze nastavit.");
    });
}

// Climbs to the outermost container first, so a control c inside b inside a gives a.b.c.
QString memberPath(const Control& control) {
    const QString name = control.widget().objectName();
    return control.container() ? memberPath(*control.container()) + '.' + name : name;
}

GridSnapshot::GridSnapshot(const Grid& grid) {
    for (int number = 1; number <= grid.columnCount(); ++number) {
        const GridColumn& column = grid.column(number);
        columns_.push_back({column.width(), column.isVisible(), column.columnOrder(), column.header.font});
    }
}

void GridSnapshot::applyTo(Grid& grid) const {
    Positions positions;
    // Columns are matched by number, not by their place on the screen. With 3 saved and 5 in the
    // grid, the first 3 are set.
    for (int number = 1; number <= std::min<int>(grid.columnCount(), columns_.size()); ++number) {
        const Column& saved = columns_[number - 1];
        GridColumn& column = grid.column(number);
        column.setWidth(saved.width);
        column.setVisible(saved.visible);
        // An empty saved font clears one that was set since, so the header follows the grid's font
        // again.
        column.header.font = saved.headerFont;
        positions.emplace_back(saved.position, &column);
    }
    placeColumns(std::move(positions));
    grid.refresh();
}

}  // namespace dms
