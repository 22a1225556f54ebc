/*
 * Lays a report's bands out over pages, row by row. layOutReport selects the rows and lets a
 * Paginator run through them; a second run follows only when an expression read the page total,
 * which the first has to find out. Flowing bands go through print, which breaks columns and pages,
 * while titles, page headers and footers are stamped where the page stands. Expressions read the
 * cursor's current row, so it is moved back to the last printed row before footers are composed.
 */
#include "platform/reports/layout.h"

#include "platform/reports/band_composer.h"
#include "platform/reports/report_error.h"
#include "platform/tables/guards.h"
#include "platform/values/text.h"

namespace dms {
namespace {

using Kind = Band::Kind;

constexpr double kSlack = 0.05;
/// In less than this, even a blank band would take pages without end.
constexpr double kLeastRoom = 2 * kPointsPerMillimetre;

// Shared by both passes: the Paginator sets the current page, and the variables of reportScope
// read it and note whether the total was asked for.
struct PageNumbers {
    int current = 0;
    int total = 0;
    bool totalIsRead = false;
};

/// One pass through the rows, which fills pages from the top down.
class Paginator {
public:
    Paginator(const ReportDefinition& report, Cursor& cursor, const Scope& scope, PageNumbers& numbers)
        : report_(report),
          cursor_(cursor),
          numbers_(numbers),
          composer_(report, scope, cursor.session().files()),
          pageSize_(PrinterSettings::parse(report.printerSettings).pageSize()),
          bodyBottom_(pageSize_.height() - heightOf(Kind::ColumnFooter) - heightOf(Kind::PageFooter)) {
        const std::vector<int> footers = bandsOf(Kind::GroupFooter);
        for (const int header : bandsOf(Kind::GroupHeader)) {
            Group group{header, Expression(report.bands[header].groupExpression, scope)};
            // Footers stand in reverse order, innermost first, so the outermost header takes the
            // last one. With two headers and one footer, the outer group gets it.
            if (groups_.size() < footers.size())
                group.footer = footers[footers.size() - 1 - groups_.size()];
            groups_.push_back(group);
        }
    }

    std::vector<PrintedPage> run(const std::vector<RecordNumber>& rows) && {
        lastPrinted_ = rows.empty() ? 0 : rows.front();
        cursor_.goTo(lastPrinted_);
        beginReport();
        for (const RecordNumber row : rows)
            printRow(row);
        closeGroups(0);
        for (const int band : bandsOf(Kind::Summary)) {
            if (report_.bands[band].newPage)
                nextPage();
            print(band);
        }
        endPage();
        return std::move(pages_);
    }

private:
    struct Group {
        int header;
        Expression expression;
        int footer = -1;
        Value key;
    };

    std::vector<int> bandsOf(Kind kind) const {
        std::vector<int> found;
        for (int band = 0; band < std::ssize(report_.bands); ++band)
            if (report_.bands[band].kind == kind)
                found.push_back(band);
        return found;
    }

    double heightOf(Kind kind) const {
        double height = 0;
        for (const Band& band : report_.bands)
            height += band.kind == kind ? band.height : 0;
        return height;
    }

    // Rows and groups.

    void beginReport() {
        addPage();
        for (const int band : bandsOf(Kind::Title)) {
            stamp(band, 0);
            if (report_.bands[band].newPage)
                addPage();
        }
        beginPage();
    }

    void printRow(RecordNumber row) {
        cursor_.goTo(row);
        // A changed key closes its group and those inside it, even if their own keys are equal.
        // With groups by year and month, going from May 2023 to May 2024 leaves this at 0, so both
        // close.
        int unchanged = 0;
        while (unchanged < openGroups_ &&
               groups_[unchanged].expression.evaluate(cursor_) == groups_[unchanged].key)
            ++unchanged;
        if (unchanged < openGroups_) {
            // Footers show the last row of the group that ends, not the first of the next.
            cursor_.goTo(lastPrinted_);
            closeGroups(unchanged);
            cursor_.goTo(row);
        }
        openGroups();

        const std::vector<int> details = bandsOf(Kind::Detail);
        // Without detail bands the row must still enter the totals; with several, only the first
        // one counts it.
        if (details.empty())
            composer_.count(cursor_);
        for (const int band : details)
            print(band, band == details.front());
        lastPrinted_ = row;
    }

    void closeGroups(int remaining) {
        // The count drops only after the footer is printed, so a footer that moves to a new column
        // still finds its group's repeated header there.
        for (; openGroups_ > remaining; --openGroups_)
            if (const int footer = groups_[openGroups_ - 1].footer; footer >= 0)
                print(footer);
    }

    void openGroups() {
        if (openGroups_ == std::ssize(groups_))
            return;
        // Headers stay with their first row.
        double needed = heightOf(Kind::Detail);
        bool newPage = false;
        for (const Group& group : std::span(groups_).subspan(openGroups_)) {
            needed += report_.bands[group.header].height;
            newPage |= report_.bands[group.header].newPage;
        }
        // Must come before the check, which needs the height below the labels that stand side by
        // side.
        endRowOfColumns();
        if (newPage && (!columnIsEmpty_ || column_ > 0))
            nextPage();
        else if (!fits(needed) && !columnIsEmpty_)
            nextColumn();

        // A group counts as open only once its header is printed. Otherwise a column break within
        // print would repeat the header and then print it again.
        for (; openGroups_ < std::ssize(groups_); ++openGroups_) {
            Group& group = groups_[openGroups_];
            group.key = group.expression.evaluate(cursor_);
            composer_.resetTotals(ReportObject::kPerFirstGroup + openGroups_);
            print(group.header);
        }
    }

    // The body of a page.

    bool fits(double height) const { return y_ + height <= bodyBottom_ + kSlack; }

    /// Prints a band that flows. It goes whole into the next column when it does not fit into this one, and
    /// is split only when it is higher than a column.
    void print(int band, bool countsRow = false) {
        const bool besideOthers = report_.columns.across && report_.bands[band].kind == Kind::Detail;
        if (!besideOthers)
            endRowOfColumns();
        const auto compose = [&] {
            if (countsRow)
                composer_.count(cursor_);
            return composer_.compose(band, cursor_);
        };

        // Composing may count the row, so doing it again in the next column has to start from
        // these totals.
        const BandComposer::Totals before = composer_.totals();
        Strip strip = compose();
        // Moves on only when the next page could hold the band whole; it is roomier than the first
        // by the title. With a limit of 800, a column top of 150 and a title of 100, a band of up
        // to 750 moves.
        if (!fits(strip.height) && !columnIsEmpty_ &&
            strip.height <= bodyBottom_ - columnTop_ + titleHeight()) {
            composer_.restoreTotals(before);  // the page that ends here does not hold this row
            nextColumn();
            strip = compose();
        }
        // From here on this page holds part of the band, so its page footer belongs to this
        // record.
        lastPrinted_ = cursor_.recordNumber();
        while (!fits(strip.height))
            printTopOf(strip);

        const double top = y_;
        put(std::move(strip), column_);
        columnIsEmpty_ = false;
        if (besideOthers)
            stepAcross(top);
    }

    void printTopOf(Strip& strip) {
        const double room = bodyBottom_ - y_;
        Strip upper = strip.takeTop(room);
        // An empty column that takes next to nothing would be followed by others like it, without
        // end. Under a title one more try makes sense, as the next page has more room.
        if ((upper.height <= 0 || room < kLeastRoom) && columnIsEmpty_ && titleHeight() == 0)
            throw Error(kInvalidArgument, "Pásy se nevejdou na zvolený papír.");
        put(std::move(upper), column_);
        nextColumn();
    }

    double titleHeight() const { return pages_.size() == 1 ? heightOf(Kind::Title) : 0; }

    void put(Strip strip, int column) {
        const double left = report_.leftMargin + column * (report_.columns.width + report_.columns.gap);
        const QPointF corner(left, y_);
        y_ += strip.height;
        std::move(strip).moveTo(pages_.back(), corner);
    }

    void stamp(int band, int column) { put(composer_.compose(band, cursor_), column); }

    void stampAll(Kind kind, int column) {
        for (const int band : bandsOf(kind))
            stamp(band, column);
    }

    void stepAcross(double rowTop) {
        // Labels of 50, 70 and 60 points that start at 100 all keep that top, and the next row
        // begins at 170.
        rowBottom_ = std::max(rowBottom_, y_);
        y_ = rowTop;
        if (++column_ >= report_.columns.count)
            endRowOfColumns();
    }

    void endRowOfColumns() {
        if (report_.columns.across) {
            y_ = std::max(y_, rowBottom_);
            column_ = 0;
        }
    }

    // Columns and pages.

    void nextColumn() {
        // Labels fill the columns row by row, so when the height runs out only a new page is left.
        if (report_.columns.across || column_ + 1 >= report_.columns.count)
            return nextPage();
        ++column_;
        beginColumn();
    }

    void nextPage() {
        const RecordNumber current = cursor_.recordNumber();
        // The order matters: footers see the last printed row and the totals of the ending page,
        // headers the row to come and totals already reset.
        cursor_.goTo(lastPrinted_);
        endPage();
        cursor_.goTo(current);
        composer_.resetTotals(ReportObject::kPerPage);
        addPage();
        beginPage();
    }

    void addPage() {
        pages_.push_back({.size = pageSize_});
        numbers_.current = static_cast<int>(pages_.size());
        // rowBottom_ goes back as well, or the labels of the page before would push down the bands
        // of this one.
        y_ = rowBottom_ = 0;
        column_ = 0;
    }

    void beginPage() {
        stampAll(Kind::PageHeader, 0);
        stampOnEachColumn(Kind::ColumnHeader);
        columnTop_ = y_;
        beginColumn();
    }

    void beginColumn() {
        y_ = columnTop_;
        for (const Group& group : std::span(groups_).first(openGroups_))
            if (report_.bands[group.header].repeat)
                stamp(group.header, column_);
        // Repeated headers do not count as content. If they did, printTopOf could not tell that a
        // new column brings no progress.
        columnIsEmpty_ = true;
    }

    void endPage() {
        y_ = bodyBottom_;
        stampOnEachColumn(Kind::ColumnFooter);
        stampAll(Kind::PageFooter, 0);
    }

    void stampOnEachColumn(Kind kind) {
        const double top = y_;
        for (int column = 0; column < report_.columns.count; ++column) {
            y_ = top;
            stampAll(kind, column);
        }
    }

    const ReportDefinition& report_;
    Cursor& cursor_;
    PageNumbers& numbers_;
    BandComposer composer_;
    const QSizeF pageSize_;
    // Worked out from report_ and pageSize_, so it must stay declared after them.
    const double bodyBottom_;
    std::vector<Group> groups_;
    int openGroups_ = 0;
    RecordNumber lastPrinted_ = 0;

    std::vector<PrintedPage> pages_;
    double y_ = 0;
    int column_ = 0;
    double columnTop_ = 0;
    double rowBottom_ = 0;  ///< of the labels that stand side by side
    bool columnIsEmpty_ = true;
};

Scope reportScope(Scope scope, const Cursor& cursor, PageNumbers& numbers) {
    scope.row = cursor.structure();
    scope.rowAlias = cursor.alias();
    scope.variables = [outer = scope.variables, &numbers](const QString& name) -> ValueSource {
        if (name == "_pageno")
            return [&numbers] { return Value(numbers.current); };
        if (name == "_pagetotal")
            return [&numbers] {
                // The first pass answers 0; the flag makes layOutReport run a second.
                numbers.totalIsRead = true;
                return Value(numbers.total);
            };
        return outer ? outer(name) : ValueSource();
    };
    // Gives the second argument when no variable has the name. The lookup is copied after the page
    // variables joined it, so it knows them too.
    scope.functions["ifknown"] = [variables = scope.variables](std::span<const Value> arguments) {
        if (arguments.size() != 2)
            throw Error(kInvalidArgument, "Funkce IFKNOWN má dva argumenty.");
        const ValueSource variable = variables(lower(trim(arguments[0].text())));
        return variable ? variable() : arguments[1];
    };
    return scope;
}

std::vector<RecordNumber> selectRows(Cursor& cursor, const Scope& scope, const RowSelection& selection) {
    std::vector<RecordNumber> rows = cursor.recordNumbers();
    std::optional<Expression> condition;
    if (!selection.condition.trimmed().isEmpty())
        condition.emplace(selection.condition, scope);
    if (condition || selection.predicate)
        std::erase_if(rows, [&](RecordNumber row) {
            cursor.goTo(row);
            return (selection.predicate && !selection.predicate(cursor)) ||
                   (condition && !condition->evaluate(cursor).logical());
        });
    return rows;
}

}  // namespace

Document layOutReport(const ReportDefinition& report, Cursor& rows, const Scope& scope,
                      const RowSelection& selection) {
    return namingReport(report.name, [&] {
        const KeepPosition keep(rows);
        PageNumbers numbers;
        const Scope names = reportScope(scope, rows, numbers);
        const std::vector<RecordNumber> selected = selectRows(rows, names, selection);

        Document document{report.name, PrinterSettings::parse(report.printerSettings),
                          Paginator(report, rows, names, numbers).run(selected)};
        if (numbers.totalIsRead) {
            numbers.total = static_cast<int>(document.pages.size());
            // Emptied first, so that both sets of pages are not in memory together.
            document.pages.clear();
            document.pages = Paginator(report, rows, names, numbers).run(selected);
        }
        return document;
    });
}

void addVariables(Scope& scope, const QString& object, const Record& values) {
    QHash<QString, Value> named;
    for (const auto& [name, value] : values)
        named[lower(object.isEmpty() ? name : object + u'.' + name)] = value;
    scope.variables = [outer = scope.variables, named](const QString& name) -> ValueSource {
        // New values hide earlier ones of the same name. Keys are in lower case and the name is
        // compared as it comes, so it must arrive in lower case, as ifknown sends it.
        if (named.contains(name))
            return [value = named[name]] { return value; };
        return outer ? outer(name) : ValueSource();
    };
}

}  // namespace dms
