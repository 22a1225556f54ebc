#include "checks/repair/repair_layout.h"

#include <QRegularExpression>

#include "platform/values/text.h"

namespace dms {
namespace {

constexpr auto kCaption = "Header1.Caption";

bool isPlaceholder(const QString& caption) {
    return sameName(trim(caption), QString(RepairLayout::kPlaceholder));
}

/// The path of a grid's row, such as "ThisForm.togrid2.columns(7).Width", in its parts.
struct GridPath {
    QString grid;
    int column = 0;  ///< 0 for a property of the grid itself
    QString property;

    static GridPath parse(const QString& path) {
        static const QRegularExpression kForm(R"(^(ThisForm\.togrid.)\.(?:columns\((\d+)\)\.)?(.*)$)",
                                              QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch parts = kForm.match(trim(path));
        return {lower(parts.captured(1)), parts.captured(2).toInt(), parts.captured(3)};
    }
    QString text() const { return QString("%1.columns(%2).%3").arg(grid).arg(column).arg(property); }
};

/// A column that was spare when the rows were saved, and now shows a new field of its table, keeps what it
/// has. The stored columns behind it move to the next one.
std::vector<LayoutRow> givingWayToNewFields(const std::vector<LayoutRow>& stored,
                                            const std::vector<LayoutRow>& present) {
    QHash<QString, QString> values;
    for (const LayoutRow& row : present)
        values[lower(row.path)] = row.value;

    std::vector<LayoutRow> rows;
    QString grid;
    int skipped = 0;
    int target = 0;
    for (LayoutRow row : stored) {
        GridPath path = GridPath::parse(row.path);
        if (std::exchange(grid, path.grid) != path.grid)
            skipped = target = 0;
        if (path.column != 0 && path.column == skipped)
            continue;
        skipped = 0;
        if (path.column != 0 && target != 0) {
            path.column = target;
            row.path = path.text();
        }
        const auto now = values.find(lower(row.path));
        if (now != values.end() && sameName(path.property, QString(kCaption)) && !trim(row.value).isEmpty()) {
            if (isPlaceholder(row.value) && !isPlaceholder(*now)) {
                skipped = path.column;
                target = skipped + 1;
                continue;
            }
            *now = row.value;
        }
        rows.push_back(row);
    }
    return rows;
}

QStringList columnPropertyNames(RepairLayout::Style style) {
    QStringList names{"Visible",     "llVisible",     "lcPopis", "iorder", "columnID",
                      "ColumnOrder", "ControlSource", "Width",   "lcOrder"};
    names.insert(style == RepairLayout::Style::FollowsTables ? 0 : names.size(), kCaption);
    return names +
           QStringList{"Header1.Alignment", "Header1.FontName",   "Header1.FontSize", "Header1.lnFontStyle",
                       "Header1.FontBold",  "Header1.FontItalic", "InputMask"};
}

}  // namespace

RepairLayout::RepairLayout(cbaseform& form, std::vector<SortingGrid*> grids, Style style)
    : form_(form), grids_(std::move(grids)), style_(style) {}

void RepairLayout::markSpareColumns(SortingGrid& grid) {
    for (SortingColumn* column : grid.columns()) {
        if (trim(column->controlSource).isEmpty()) {
            column->header.caption = kPlaceholder;
            column->setVisible(false);
        }
    }
}

LayoutFile RepairLayout::file(const QString& name) const {
    const Context& context = form_.context();
    const QString& hostsFolder = context.variables.gcUserPath;
    LayoutFile file(context, name, LayoutFile::Fields::WithoutKind,
                    hostsFolder.isEmpty() ? context.configuration().uzi_sloncc : hostsFolder);
    file.onError = [&context, name](const Error& error) { context.log(error, name); };
    return file;
}

LayoutProperties RepairLayout::properties() const {
    LayoutProperties properties;
    addPositionProperties(properties, form_);
    int number = 0;
    for (SortingGrid* grid : grids_) {
        const QString path = QString("togrid%1").arg(++number);
        addGridProperties(properties, path, *grid,
                          {"FontName", "FontSize", "lnFontStyle", "FontBold", "FontItalic", "HeaderHeight"});
        addColumnProperties(properties, path, form_.columnsOf(*grid), columnPropertyNames(style_));
    }
    return properties;
}

void RepairLayout::save() const {
    file(form_.objectName()).save(properties().rows());
}

LayoutFile::Outcome RepairLayout::load(const QString& source) const {
    auto rows = source.isEmpty() ? file(form_.objectName()).read()
                                 : file(source).read(LayoutFile::Preference::ShippedDefault);
    if (!rows)
        return LayoutFile::Outcome::Unavailable;
    LayoutProperties allowed = properties();
    form_.lacFilter.addLayoutProperties(allowed);
    if (style_ == Style::FollowsTables)
        rows = givingWayToNewFields(*rows, allowed.rows());
    // A binding brings its designed caption and description along, which must not replace the stored ones.
    std::ranges::stable_partition(
        *rows, [](const LayoutRow& row) { return row.path.endsWith("ControlSource", Qt::CaseInsensitive); });

    bool complete = true;
    for (const LayoutRow& row : *rows) {
        if (allowed.accepts(row))
            complete &= form_.guarded([&] { allowed.apply(row); });
    }
    allowed.finish();

    for (SortingGrid* grid : grids_) {
        markSpareColumns(*grid);
        if (style_ == Style::FollowsTables) {
            for (SortingColumn* column : grid->columns())
                column->setVisible(!isPlaceholder(column->header.caption));
        }
    }
    return complete ? LayoutFile::Outcome::Loaded : LayoutFile::Outcome::Rejected;
}

}  // namespace dms
