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

/// The rows of a file as they are to be applied, and as the file is to hold them from now on.
struct Replay {
    std::vector<std::pair<int, LayoutRow>> applied;  ///< each with its place in the file, from 1
    std::vector<LayoutRow> stored;
    bool renumbered = false;
};

/// A column that was spare when the rows were saved, and now shows a new field of its table, keeps what it
/// has. The stored columns behind it move to the next one, in the file too.
Replay givingWayToNewFields(const std::vector<LayoutRow>& stored, const std::vector<LayoutRow>& present) {
    QHash<QString, QString> values;
    for (const LayoutRow& row : present)
        values[lower(row.path)] = row.value;

    Replay replay;
    QString grid;
    int skipped = 0;
    int target = 0;
    int place = 0;
    for (LayoutRow row : stored) {
        ++place;
        GridPath path = GridPath::parse(row.path);
        if (std::exchange(grid, path.grid) != path.grid)
            skipped = target = 0;
        if (path.column != 0 && path.column == skipped) {
            replay.stored.push_back(row);
            continue;
        }
        skipped = 0;
        if (path.column != 0 && target != 0 && path.column != target) {
            path.column = target;
            row.path = path.text();
            replay.renumbered = true;
        }
        replay.stored.push_back(row);
        const auto now = values.find(lower(row.path));
        if (now != values.end() && sameName(path.property, QString(kCaption)) && !trim(row.value).isEmpty()) {
            if (isPlaceholder(row.value) && !isPlaceholder(*now)) {
                skipped = path.column;
                target = skipped + 1;
                continue;
            }
            *now = row.value;
        }
        replay.applied.emplace_back(place, row);
    }
    return replay;
}

/// One line of the list of rows that could not be applied.
QString describe(int number, const LayoutRow& row, const Error& error) {
    return QString("řádek %1, %2: %3").arg(number).arg(trim(row.path), error.text());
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
    const LayoutFile layout = file(source.isEmpty() ? form_.objectName() : source);
    const auto preference =
        source.isEmpty() ? LayoutFile::Preference::UsersFile : LayoutFile::Preference::ShippedDefault;
    auto rows = layout.read(preference);
    if (!rows)
        return LayoutFile::Outcome::Unavailable;
    LayoutProperties allowed = properties();
    form_.lacFilter.addLayoutProperties(allowed);
    std::vector<std::pair<int, LayoutRow>> numbered;
    if (style_ == Style::FollowsTables) {
        Replay replay = givingWayToNewFields(*rows, allowed.rows());
        // A shipped default is only ever read; the user's file keeps the new numbers.
        if (replay.renumbered && layout.readsUsersFile(preference))
            layout.save(replay.stored);
        numbered = std::move(replay.applied);
    } else {
        for (const LayoutRow& row : *rows)
            numbered.emplace_back(static_cast<int>(numbered.size()) + 1, row);
    }
    // A binding brings its designed caption and description along, which must not replace the stored ones.
    std::ranges::stable_partition(numbered, [](const auto& each) {
        return each.second.path.endsWith("ControlSource", Qt::CaseInsensitive);
    });

    QStringList refused;
    for (const auto& [number, row] : numbered) {
        if (!allowed.accepts(row))
            continue;
        try {
            allowed.apply(row);
        } catch (...) {
            const Error error = Error::current();
            form_.context().log(error, form_.objectName());
            refused << describe(number, row, error);
        }
    }
    allowed.finish();

    for (SortingGrid* grid : grids_) {
        if (style_ != Style::FollowsTables)
            continue;
        markSpareColumns(*grid);
        for (SortingColumn* column : grid->columns())
            column->setVisible(!isPlaceholder(column->header.caption));
    }
    if (refused.isEmpty())
        return LayoutFile::Outcome::Loaded;
    // One note for all of them, as any other form gives for a layout it cannot use.
    const Context& context = form_.context();
    context.desktop.show(
        {.text = context.text("KVU10049") + '\n' + refused.join('\n') + '\n' + context.text("KVU10050"),
         .title = context.text("KVU54"),
         .icon = Icon::Information});
    return LayoutFile::Outcome::Rejected;
}

}  // namespace dms
