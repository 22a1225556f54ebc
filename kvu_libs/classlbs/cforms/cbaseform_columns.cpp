/*
 * Fills the main grid's columns from a table's fields or from a designed list of captions, and
 * later rearranges, renames, removes or copies them. grdloadall resets the counter lnFieldColumn,
 * one of two fillers advances it, and grdproperties uses it to find the first spare column.
 * grddefaultcol and loadcolumn build the default list in the grid's taDefault, which a ColumnSet
 * asks for through the callback that columnsOf gives it. Renaming takes two calls: renamecolumn
 * shows an editor over the header and notes the column number, and renamecolumn1 writes the text
 * back.
 */
#include <QFontDatabase>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScopedValueRollback>

#include "kvu_libs/classlbs/ccontrols/clipboard.h"
#include "kvu_libs/classlbs/cforms/cbaseform.h"
#include "kvu_libs/classlbs/cforms/columns/set_grd.h"
#include "platform/os/paths.h"
#include "platform/tables/guards.h"
#include "platform/values/text.h"

namespace dms {
namespace {

// The most columns that grdloadall leaves after the last filled one. With 12 filled, a grid of 50
// columns is cut to 32, while one of 25 keeps its 25.
constexpr int kSpareColumns = 20;

/// The cursor that is open under the table's name or has it as its file name; null for none.
const Cursor* openTableNamed(const DataSession& session, const QString& table) {
    // An alias wins over a file name, even when another open cursor has a file called `table`.
    if (const Cursor* byAlias = session.find(table))
        return byAlias;
    for (const Cursor* cursor : session.cursors()) {
        if (sameName(stemOf(cursor->path()), table))
            return cursor;
    }
    return nullptr;
}

/// The field "table.field" with its caption and comment. A table that is not open is looked up in `database`.
Field describedField(DataSession& session, const QString& database, const QString& source) {
    // The split is at the first dot, so "a.b.c" means field "b.c" of table "a".
    const QString table = trim(source.section(u'.', 0, 0));
    const QString field = trim(source.section(u'.', 1));
    if (const Cursor* open = openTableNamed(session, table))
        return open->structure()[field];
    if (database.isEmpty())
        throw Error(kAliasNotFound, QString("Tabulka %1 není otevřena.").arg(table), table);

    // The guards end in reverse order: `tables` first, then the current database is set back, then
    // the selection. The Field is returned by value, copied before any of them ends.
    const KeepSelection selection(session);
    const auto databaseAgain =
        qScopeGuard([&session, before = session.currentDatabase()] { session.setCurrentDatabase(before); });
    OpenTables tables(session);
    return tables.own(session.openFrom(database, table, {.readOnly = true})).structure()[field];
}

// Rows count from 1. The list grows to reach `row` and the rows skipped stay blank entries: row 5
// in a list of 2 makes it 5 long, with 3 and 4 blank. Setting a row again replaces it.
void setDefaultColumn(SortingGrid& grid, int row, ColumnEntry entry) {
    if (row < 1)
        throw Error(kInvalidArgument, "Výchozí sloupce se číslují od jedné.");
    // A leading star makes bindFieldColumns skip the field. Here the field was asked for by name,
    // so it is kept and loses one star.
    if (entry.caption.startsWith(u'*'))
        entry.caption.remove(0, 1);
    grid.taDefault.resize(std::max<size_t>(grid.taDefault.size(), row));
    grid.taDefault[row - 1] = std::move(entry);
}

// The swaps run one after another on the list as already rearranged, so their order counts: A B C
// with the pairs (A, B) and (B, C) becomes B A C, then C A B.
std::vector<Field> fieldsInOrder(const Structure& structure, const cbaseform::FieldPairs& swaps) {
    std::vector<Field> fields = structure.fields();
    const auto named = [&](const QString& name) {
        return std::ranges::find_if(fields, [&](const Field& field) { return sameName(field.name, name); });
    };
    for (const auto& [one, other] : swaps) {
        // A pair with an unknown name is skipped, because the search would give end(), which
        // iter_swap must not receive.
        if (structure.has(one) && structure.has(other))
            std::iter_swap(named(one), named(other));
    }
    return fields;
}

/// The chooser knows no widths: a column keeps the one that its caption has now.
void takeWidthsByCaption(std::vector<ColumnEntry>& entries, const SortingGrid& grid) {
    for (ColumnEntry& entry : entries) {
        const SortingColumn* own = grid.columnBoundTo(entry.controlSource);
        for (const SortingColumn* column : grid.columns()) {
            // Captions may repeat. Any match fills a width that is still 0, but the column bound
            // to the entry's own source overrides it. With two columns "Name" of 80 and 120 and an
            // entry bound to the second, the width becomes 80, then 120. The header is trimmed
            // because renamecolumn1 pads it with spaces.
            if (trim(column->header.caption) == entry.caption && (entry.width == 0 || column == own))
                entry.width = column->width();
        }
    }
}

/// A font that is drawn in any size, or one that has this size among its own.
bool isAvailable(const QString& family, int points) {
    return points > 0 && QFontDatabase::hasFamily(family) &&
           (QFontDatabase::isScalable(family) || QFontDatabase::pointSizes(family).contains(points));
}

}  // namespace

// Each grid gets one ColumnSet, made at the first call and found again by the grid's address. The
// callback points toGrid at this grid while grddefault runs, and the rollback restores it even
// when grddefault throws.
ColumnSet& cbaseform::columnsOf(SortingGrid& grid) {
    const auto fillDefaults = [this, &grid] {
        const QScopedValueRollback asMainGrid(toGrid, &grid);
        grddefault();
    };
    return columnSets_.try_emplace(&grid, grid, fillDefaults).first->second;
}

// Text that starts with "=" is an expression and its value is shown. `result` is assigned only
// after a successful evaluation, so a failure leaves the text behind the "=".
QString cbaseform::databaseText(const QString& stored) {
    if (!stored.startsWith(u'='))
        return stored;
    QString result = stored.mid(1);
    guarded([&] {
        result = displayText(Expression(result, context().scope()).evaluate(), {}, context().formats());
    });
    return result;
}

void cbaseform::grdloadall(const QString& lcDatabase, const QString& lcAlias, const FieldPairs& laChange) {
    SortingGrid& grid = mainGrid();
    const Cursor& table = session().select(lcAlias);
    // This must come before the columns are bound, as bindFieldColumns builds each control source
    // from the grid's record source.
    grid.setRecordSource(lcAlias);
    // The fillers append to these and count on from lnFieldColumn, so a second load without the
    // reset would continue after the first.
    lcReturn.clear();
    laccolprop.clear();
    lnFieldColumn = 0;
    if (lcDatabase.isEmpty())
        captionDesignedColumns();
    else
        bindFieldColumns(table, laChange);

    grid.setColumnCount(std::min(grid.columnCount(), lnFieldColumn + kSpareColumns));
    for (SortingColumn* column : grid.columns()) {
        column->lcOrder.clear();
        // Hides the columns after the last filled one, except those that have a source or a
        // computation of their own.
        if (column->number() > lnFieldColumn && column->controlSource.isEmpty() && !column->compute)
            column->setVisible(false);
    }
}

void cbaseform::bindFieldColumns(const Cursor& table, const FieldPairs& laChange) {
    SortingGrid& grid = mainGrid();
    std::vector<Field> fields = fieldsInOrder(table.structure(), laChange);
    // Since lnFieldColumn starts at 0 and rises at most once per field, this cut keeps it within
    // the grid's columns.
    fields.resize(std::min<size_t>(fields.size(), grid.columnCount()));
    for (const Field& field : fields) {
        const QString caption = databaseText(field.caption);
        if (trim(caption).isEmpty() || caption.startsWith(u'*'))
            continue;
        // The counter moves only for a field that is shown, so a skipped one leaves no gap: with
        // the second of three fields starred, the first and third take columns 1 and 2.
        SortingColumn& column = grid.column(++lnFieldColumn);
        setHeaderCaption(column, caption, field.valueType() == Value::Type::Number);
        column.controlSource = grid.recordSource() + '.' + field.name;
        column.lcPopis = field.comment;
    }
}

// Sets captions only and leaves the control sources as designed. The first blank field name ends
// the list, even when more entries follow.
void cbaseform::captionDesignedColumns() {
    for (const auto& [field, caption] : laFieldsCapt) {
        if (trim(field).isEmpty() || lnFieldColumn == mainGrid().columnCount())
            break;
        mainGrid().column(++lnFieldColumn).header.caption = caption;
        // Every caption ends with a comma, the form in which delcolumn looks for it.
        lcReturn += caption + ',';
        laccolprop.emplace_back(field, caption);
    }
}

// With lnZpus the chooser is skipped and the defaults are applied at once. Otherwise a cancelled
// chooser changes nothing, a choice is arranged as chosen, and any other answer falls through to
// the defaults.
void cbaseform::grdproperties(bool lnZpus) {
    SortingGrid& grid = mainGrid();
    ColumnSet& columns = columnsOf(grid);
    // Columns count from 1: with 12 filled and a lncolfix of 2, the first spare one is 15.
    const int firstSpare = lnFieldColumn + 1 + grid.lncolfix;
    if (!lnZpus) {
        const auto chooser = createForm<set_grd>(context(), columns, llSmazAkx.has_value());
        if (chooser)
            chooser->showModal();
        if (!chooser || chooser->lnReturn == set_grd::kCancelled)
            return;
        if (chooser->lnReturn == set_grd::kChosen) {
            for (SortingColumn* column : grid.columns())
                column->llFindBox = false;
            // Widths are read from the columns as they stand, so this has to precede arrange.
            takeWidthsByCaption(chooser->lstVyb, grid);
            return columns.arrange(chooser->lstVyb, chooser->fonts, firstSpare);
        }
        if (llSmazAkx)
            llSmazAkx = chooser->llSmazAkx;
    }
    // A form without a default list keeps its columns rather than showing none.
    const std::vector<ColumnEntry> defaults = columns.defaults();
    columns.arrange(defaults.empty() ? columns.shown() : defaults, ColumnFonts::defaults(), firstSpare);
}

// Without a database in the call or in tcTmpDbc nothing is added and no error is raised. The field
// is described under its own table, but lcAlias replaces the table in the stored source:
// "orders.total" with the alias "tmp" is stored as "tmp.total".
void cbaseform::grddefaultcol(const QString& lcdatabase, int lnPoradi, const QString& lcControlSource,
                              int lnWidth, const QString& lcAlias) {
    const QString database = lcdatabase.isEmpty() ? tcTmpDbc : lcdatabase;
    if (database.isEmpty())
        return;
    const Field field = describedField(session(), database, lcControlSource);
    const QString source =
        lcAlias.isEmpty() ? lcControlSource : lcAlias + '.' + lcControlSource.section(u'.', 1);
    setDefaultColumn(mainGrid(), lnPoradi,
                     {databaseText(field.caption), databaseText(field.comment), source, lnWidth});
}

// Unlike grddefaultcol, this looks in the current database, and with none set it throws for a
// table that is not open.
void cbaseform::loadcolumn(int lnPoradi, const QString& lcField, int lnWidth) {
    const Field field = describedField(session(), session().currentDatabase(), lcField);
    setDefaultColumn(mainGrid(), lnPoradi,
                     {databaseText(field.caption), databaseText(field.comment), lcField, lnWidth});
}

void cbaseform::renamecolumn(SortingGrid& loGrid) {
    const SortingColumn* column = loGrid.loAktColumn();
    if (!column)
        return;
    // One editor serves every later renaming; only its grid, font, place and text change.
    if (!txtRenColumn) {
        txtRenColumn = new ctxtrencolumn(this, loGrid);
        txtRenColumn->start();
    }
    txtRenColumn->loGrid = &loGrid;
    QFont font = column->header.font.value_or(loGrid.font());
    // One point smaller than the header, but at least 1: Qt refuses sizes of 0 or less, and
    // pointSize() is -1 for a font set in pixels.
    font.setPointSize(std::max(1, font.pointSize() - 1));
    txtRenColumn->setFont(font);
    // The header's rectangle is in the grid's coordinates and has to be moved into those of the
    // form.
    txtRenColumn->setGeometry(column->headerRect().translated(loGrid.mapTo(this, QPoint())));
    txtRenColumn->setValue(column->header.caption);
    // The number is kept instead of a pointer, as columns may go before the text is written back;
    // renamecolumn1 checks it against the column count.
    renamedColumn_ = column->number();
    txtRenColumn->show();
    txtRenColumn->raise();
    txtRenColumn->setFocus();
}

void cbaseform::renamecolumn1(SortingGrid& loGrid) {
    if (!txtRenColumn || renamedColumn_ > loGrid.columnCount())
        return;
    SortingColumn& column = loGrid.column(renamedColumn_);
    const QString caption = trim(txtRenColumn->value().text());
    setHeaderCaption(column, caption, column.value().is(Value::Type::Number));
    // Replaces the caption that setHeaderCaption was given with a padded one: "Cena" becomes "
    // Cena ".
    column.header.caption = ' ' + caption + ' ';
    loGrid.refresh();
}

void cbaseform::delcolumn(SortingGrid& loGrid) {
    if (SortingColumn* column = loGrid.loAktColumn()) {
        // The caption has to be read before the column is removed.
        lcReturn.remove(column->header.caption + ',');
        columnsOf(loGrid).remove(*column);
    }
}

void cbaseform::grdcopytoclipboard(SortingGrid& loGrid) {
    if (const SortingColumn* column = loGrid.loAktColumn(); column && !column->masked)
        copyToClipboard(context(), column->value());
}

// Accepts a leading part, then twice a font name, a size and two flags, as in
// "x;Arial;10;.T.;.F.;Arial;9;.F.;.F.", and requires both fonts to be available in their sizes. A
// number too large for int converts to 0, which isAvailable rejects.
bool cbaseform::grdk_lcreturn(const QString& text) {
    static const QRegularExpression kForm(QRegularExpression::anchoredPattern(
        R"([^;]+;([^;]+);(\d+);\.[TF]\.;\.[TF]\.;([^;]+);(\d+);\.[TF]\.;\.[TF]\.)"));
    const QRegularExpressionMatch match = kForm.match(text);
    return match.hasMatch() && isAvailable(match.captured(1), match.captured(2).toInt()) &&
           isAvailable(match.captured(3), match.captured(4).toInt());
}

}  // namespace dms
