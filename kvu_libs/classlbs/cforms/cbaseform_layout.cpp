/*
 * Saves and loads the form's layout: position, grid, columns and filter, and separately the state
 * of its find bars. grdsave and grdload both work from layoutProperties, so a property added there
 * is written and read alike. The find bars use rows marked kFindBar, which findsave appends to the
 * current table. While a file is being loaded or opened, recording keeps errors in toErr instead
 * of reporting them.
 */
#include <QScopeGuard>

#include "kvu_libs/classlbs/cforms/cbaseform.h"

namespace dms {
namespace {

/// While the answer lives, the form's errors are only recorded.
[[nodiscard]] auto recording(cbaseform::ErrorRecord& record) {
    // The guard must be kept in a variable, since a discarded one would end the quiet state at
    // once. It ends with kReport whatever the state was before, so two of them must not be nested.
    // llError is cleared only at the start and keeps its value after the guard ends.
    record.lnStav = cbaseform::ErrorRecord::kRecordOnly;
    record.llError = false;
    return qScopeGuard([&record] { record.lnStav = cbaseform::ErrorRecord::kReport; });
}

void addMember(LayoutProperties& properties, LayoutMember& member) {
    // A member that is not also a Control makes this cast throw std::bad_cast.
    member.addLayoutProperties(properties, memberPath(dynamic_cast<Control&>(member)));
}

}  // namespace

// An empty name means the form's own object name. Errors of the file go to the form's recordError,
// which is why loads set up recording first.
LayoutFile cbaseform::layoutFile(const QString& name) {
    LayoutFile file(context(), name.isEmpty() ? objectName() : name);
    file.onError = [this](const Error& error) { recordError(error); };
    return file;
}

LayoutProperties cbaseform::layoutProperties() {
    LayoutProperties properties;
    addPositionProperties(properties, *this);
    if (toGrid)
        addGridProperties(properties, "togrid", *toGrid, {"FontName", "FontSize", "FontBold", "FontItalic"});
    if (tnIni_rozl)
        properties.add("tnIni_rozl", *tnIni_rozl);
    if (toGrid) {
        addColumnProperties(
            properties, "togrid", columnsOf(*toGrid),
            {"Width", "Visible", "ColumnOrder", "ControlSource", "lcOrder", "Header1.FontName",
             "Header1.FontSize", "Header1.FontBold", "Header1.FontItalic"});
    }
    // checkCondition builds its predicate from the columns' control sources, which are among the
    // properties added above.
    lacFilter.addLayoutProperties(properties, [this](const FilterEntry& entry) { checkCondition(entry); });
    return properties;
}

void cbaseform::grdsave() {
    layoutFile().save(layoutProperties().rows(context().formats()));
}

// loGrid only supplies the starting widths; the properties loaded are those of toGrid. An empty
// lcZdroj prefers the user's file, a given one the shipped default.
LayoutFile::Outcome cbaseform::grdload(SortingGrid* loGrid, const QString& lcZdroj) {
    LayoutFile file = layoutFile(lcZdroj);
    const SortingGrid* grid = loGrid ? loGrid : toGrid;
    if (!grid)
        return LayoutFile::Outcome::Unavailable;
    // Taken before the load, which can change the widths. The first column's width stands for all:
    // five columns with a first of 90 give five times 90, and a grid without columns gives 0.
    lnDefColWidth = grid->columnCount() > 0 ? grid->column(1).width() : 0;
    lanColumnWidth.assign(grid->columnCount(), lnDefColWidth);

    const auto quiet = recording(toErr);
    // Answers true only for rows under lacFilter, whereas findload does so for every row.
    file.goesOnAfter = [](const LayoutRow& row) {
        return row.path.startsWith(kFormPrefix.toString() + "lacFilter", Qt::CaseInsensitive);
    };
    return file.load(layoutProperties(), lcZdroj.isEmpty() ? LayoutFile::Preference::UsersFile
                                                           : LayoutFile::Preference::ShippedDefault);
}

// Gives the path of the user's file, or nothing when the file's own set_akx answers false.
std::optional<QString> cbaseform::set_akx() {
    const LayoutFile file = layoutFile();
    return file.set_akx() ? std::optional(file.userPath()) : std::nullopt;
}

bool cbaseform::open_akx(const QString& lcFile) {
    const auto quiet = recording(toErr);
    return layoutFile().open_akx(lcFile) != nullptr;
}

void cbaseform::findsave(const std::vector<LayoutMember*>& laFind) {
    LayoutProperties properties;
    for (LayoutMember* bar : laFind)
        addMember(properties, *bar);
    LayoutFile::append(currentTable(), properties.rows(context().formats(), LayoutRow::kFindBar));
}

// Collects the bars at any depth below the form, while findsave writes just those that its caller
// lists.
LayoutFile::Outcome cbaseform::findload(const QString& lcZdroj) {
    LayoutProperties properties;
    for (QWidget* member : findChildren<QWidget*>()) {
        if (auto* bar = dynamic_cast<LayoutMember*>(member))
            addMember(properties, *bar);
    }
    const auto quiet = recording(toErr);
    LayoutFile file = layoutFile(lcZdroj);
    file.goesOnAfter = [](const LayoutRow&) { return true; };
    return file.load(properties, LayoutFile::Preference::UsersFile, LayoutRow::kFindBar);
}

}  // namespace dms
