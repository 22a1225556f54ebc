/*
 * Reads report tables into a ReportDefinition and writes them back, with one row for the header,
 * one for each band and one for each object. On the way in, openAtHeader() finds the header, Entry
 * checks and converts the fields, and putIntoBand() gives the finished objects to their bands. On
 * the way out, headerRow(), bandRow() and objectRow() do the reverse. The table counts vertical
 * positions down through all bands, the definition within one band, so putIntoBand() and
 * writeReport() must agree on kBandGap.
 */
#include "platform/reports/definition/report_table.h"

#include "platform/os/paths.h"
#include "platform/reports/report_error.h"
#include "platform/tables/guards.h"

namespace dms {
namespace {

using Kind = ReportObject::Kind;
using Anchor = ReportObject::Anchor;

constexpr int kHeaderRow = 1;
constexpr int kHeaderCode = 53;
constexpr int kBandRow = 9;
constexpr int kBoxCode = 4;
/// Positions run down through all bands and leave this much behind each.
constexpr double kBandGap = 2083.333 * kPointsPerTableUnit;
constexpr int kBold = 1, kItalic = 2, kUnderline = 4;
constexpr int kNoPen = 0, kSolidPen = 8;
/// Pens are measured in whole points; 0 is a hairline.
constexpr double kHairline = 0.5;
/// A picture's OFFSET says whether PICTURE holds a quoted path or NAME an expression.
constexpr int kPictureByExpression = 2;
// Beyond these a number is damage, and laying it out would never end.
constexpr int kLongestLength = 10'000'000;
constexpr int kLargestFont = 999;
constexpr int kMostColumns = 100;

// The layout of a table that writeReport() makes. Reading asks for less: beyond the seven fields
// that openAtHeader() demands, a table may lack any of these.
const char* const kFields =
    "objtype N(2), objcode N(3), name M, expr M, vpos N(11,3), hpos N(11,3), height N(11,3), width N(11,3), "
    "picture M, tag M, tag2 M, penred N(5), pengreen N(5), penblue N(5), fillred N(5), fillgreen N(5), "
    "fillblue N(5), pensize N(5), penpat N(5), fillpat N(5), fontface M, fontstyle N(3), fontsize N(3), "
    "float L, stretch L, top L, bottom L, norepeat L, pagebreak L, offset N(3), totaltype N(2), "
    "resettotal N(2), supexpr M";

QString definitionFile(const QString& path) {
    return withDefaultExtension(path, "frx");
}

OpenOptions openOptions(bool readOnly) {
    return {.alias = "_report_table", .readOnly = readOnly, .outsideTransactions = true};
}

Error notAReport(const QString& reason) {
    return Error(kTableDamaged, "Definice je poškozena: " + reason);
}

/// Opens the table and stands on its header record.
Cursor& openAtHeader(DataSession& session, OpenTables& tables, const QString& path, bool readOnly) {
    // The cursor belongs to `tables`, so the caller's OpenTables must live as long as the returned
    // reference is used.
    Cursor& table = tables.own(session.open(definitionFile(path), openOptions(readOnly)));
    for (const char* field : {"objtype", "objcode", "expr", "vpos", "hpos", "height", "width"})
        if (!table.structure().has(field))
            throw notAReport(QString("chybí pole %1.").arg(field));
    if (!table.locate(
            [](const Row& row) { return !row.isDeleted() && row.integer("objtype") == kHeaderRow; }))
        throw notAReport("chybí záznam hlavičky.");
    return table;
}

/// One row of the table; a field that the table lacks reads as empty.
class Entry {
public:
    explicit Entry(const Row& row) : values_(row.record()) {}

    QString text(const char* field) const { return value(field).text(); }
    bool flag(const char* field) const { return value(field).logical(); }
    int number(const char* field) const { return value(field).number().toInt(); }
    // 10,000 table units are 72 points, so the limit lets through 72,000 points in either
    // direction. Negative lengths pass here; readBand() raises a negative height to 0.
    double length(const char* field) const {
        return bounded(field, kLongestLength).toDouble() * kPointsPerTableUnit;
    }
    Decimal bounded(const char* field, int limit) const {
        const Decimal stored = value(field).number();
        if (stored.abs() > limit)
            throw notAReport(QString("pole %1 má nemožnou hodnotu %2.").arg(field, stored.toString()));
        return stored;
    }
    bool has(const char* field) const { return values_.has(field); }

    /// -1 stands for the default colour.
    QRgb colour(const char* red, const char* green, const char* blue, QRgb fallback) const {
        // Red alone decides: when it is negative, green and blue are not read.
        return number(red) < 0 ? fallback : qRgb(number(red), number(green), number(blue));
    }

private:
    Value value(const char* field) const { return has(field) ? values_.value(field) : Value(); }

    Record values_;
};

QString unquoted(const QString& text) {
    const QString trimmed = text.trimmed();
    // The size check keeps a lone quote mark from passing for both ends of a pair. One pair is
    // taken off and quotes further in stay, so text that went through quoted() comes back
    // unchanged.
    const bool quoted = trimmed.size() >= 2 && (trimmed.front() == u'"' || trimmed.front() == u'\'') &&
                        trimmed.back() == trimmed.front();
    return quoted ? trimmed.mid(1, trimmed.size() - 2) : trimmed;
}

QString quoted(const QString& text) {
    // Empty text stays empty, so a field without a mask is stored with an empty PICTURE and not
    // with a pair of quotes.
    return text.isEmpty() ? text : u'"' + text + u'"';
}

TextStyle readStyle(const Entry& entry) {
    TextStyle style;
    if (const QString face = entry.text("fontface").trimmed(); !face.isEmpty())
        style.face = face;
    // A size of 0 or less keeps the default of TextStyle; one beyond 999 throws.
    if (const int size = entry.bounded("fontsize", kLargestFont).toInt(); size > 0)
        style.size = size;
    style.bold = entry.number("fontstyle") & kBold;
    style.italic = entry.number("fontstyle") & kItalic;
    style.underline = entry.number("fontstyle") & kUnderline;
    style.colour = entry.colour("penred", "pengreen", "penblue", style.colour);
    return style;
}

void readShape(const Entry& entry, ReportObject& shape) {
    const bool hasPen = !entry.has("penpat") || entry.number("penpat") != kNoPen;
    // A table without PENPAT counts as having a pen. In the definition width 0 stands for no pen,
    // so a stored 0, the hairline, has to become 0.5 here; contentOf() cuts it back to 0.
    shape.penWidth = hasPen ? std::max<double>(kHairline, entry.number("pensize")) : 0;
    if (shape.kind == Kind::Line) {
        // A stored line is as thick as its pen.
        QRectF& box = shape.box;
        // The shorter side collapses to 0: 200 by 1 becomes a level line of 200 by 0. Equal sides
        // also give a level line.
        box.setSize(box.width() >= box.height() ? QSizeF(box.width(), 0) : QSizeF(0, box.height()));
        return;
    }
    if (entry.number("fillpat") != 0)
        shape.fill = entry.colour("fillred", "fillgreen", "fillblue", qRgb(255, 255, 255));
    shape.cornerRadius = entry.number("offset");
}

void readField(const Entry& entry, ReportObject& field) {
    field.content = entry.text("expr").trimmed();
    field.mask = unquoted(entry.text("picture"));
    const int total = entry.number("totaltype");
    // Tested before the cast below, so that a code outside the enumeration never gets into the
    // definition.
    if (total < 0 || total > static_cast<int>(ReportObject::Total::Highest))
        throw notAReport(QString("pole %1 žádá neznámý druh součtu.").arg(field.content));
    field.total = static_cast<ReportObject::Total>(total);
    // A RESETTOTAL below 1 counts as a total for the whole report.
    field.totalPer = std::max(ReportObject::kPerReport, entry.number("resettotal"));
}

ReportObject readObject(const Entry& entry) {
    // The caller has tested OBJTYPE with isObject(), so the cast gives a known kind. With both
    // FLOAT and BOTTOM set, FLOAT wins; with neither the object is anchored at the top, and TOP
    // itself is not read.
    ReportObject object{
        .kind = static_cast<Kind>(entry.number("objtype")),
        .box = {entry.length("hpos"), entry.length("vpos"), entry.length("width"), entry.length("height")},
        .printWhen = entry.text("supexpr").trimmed(),
        .style = readStyle(entry),
        .stretch = entry.flag("stretch"),
        .anchor =
            entry.flag("float") ? Anchor::Float : (entry.flag("bottom") ? Anchor::Bottom : Anchor::Top)};
    // OFFSET means something else for each kind: where a picture comes from, the corner radius of
    // a box, or the alignment of text, which is clamped to 0 to 2.
    const int offset = entry.number("offset");
    if (object.isShape()) {
        readShape(entry, object);
    } else if (object.kind == Kind::Picture) {
        // The quotes around a stored path are kept, which makes it a string expression. The
        // content is thus an expression in both cases, and contentOf() can write every picture
        // back through NAME.
        object.content = entry.text(offset == kPictureByExpression ? "name" : "picture").trimmed();
    } else {
        object.alignment = static_cast<TextAlignment>(std::clamp(offset, 0, 2));
        if (object.kind == Kind::Field)
            readField(entry, object);
        else
            object.content = unquoted(entry.text("expr"));
    }
    return object;
}

Band readBand(const Entry& entry) {
    const int code = entry.number("objcode");
    if (code < 0 || code > static_cast<int>(Band::Kind::Summary))
        throw notAReport(QString("neznámý druh pásu %1.").arg(code));
    // NOREPEAT is taken as it stands, not negated: when it is set, the header is repeated.
    // bandRow() stores it the same way.
    return {.kind = static_cast<Band::Kind>(code),
            .height = std::max(0.0, entry.length("height")),
            .groupExpression = entry.text("expr").trimmed(),
            .newPage = entry.flag("pagebreak"),
            .repeat = entry.flag("norepeat")};
}

/// An object that begins in the gap between two bands belongs to the nearer one.
void putIntoBand(ReportObject object, std::vector<Band>& bands) {
    auto band = bands.begin();
    // Steps down while the top lies at or past the middle of the gap, and makes the position
    // relative to the next band each time. With bands of 100 and 50 points and a gap of about 15,
    // a top at 105 stays in the first band, while one at 110 is past 107.5 and becomes -5 in the
    // second. The last band takes whatever lies further down. There must be at least one band, or
    // band + 1 would pass the end.
    for (; band + 1 != bands.end() && object.box.top() >= band->height + kBandGap / 2; ++band)
        object.box.translate(0, -(band->height + kBandGap));
    band->objects.push_back(std::move(object));
}

bool isObject(int type) {
    return std::ranges::count(std::array{Kind::Label, Kind::Line, Kind::Box, Kind::Field, Kind::Picture},
                              static_cast<Kind>(type)) > 0;
}

Decimal units(double points) {
    // Rounds to thousandths of a unit, the three decimals that kFields gives to lengths: 1 point
    // is stored as 138.889.
    return Decimal::scaled(std::llround(points / kPointsPerTableUnit * 1000), 3);
}

Record headerRow(const ReportDefinition& report) {
    // The header uses the position fields for the page's layout: HPOS is the left margin, VPOS the
    // count of columns, WIDTH and HEIGHT a column's width and the gap, BOTTOM the flag for filling
    // across. readReport() must read them alike.
    return {{"objtype", kHeaderRow},
            {"objcode", kHeaderCode},
            {"expr", report.printerSettings},
            {"hpos", units(report.leftMargin)},
            {"vpos", report.columns.count},
            {"width", units(report.columns.width)},
            {"height", units(report.columns.gap)},
            {"bottom", report.columns.across}};
}

Record bandRow(const Band& band) {
    return {{"objtype", kBandRow},          {"objcode", static_cast<int>(band.kind)},
            {"height", units(band.height)}, {"expr", band.groupExpression},
            {"pagebreak", band.newPage},    {"norepeat", band.repeat}};
}

Record contentOf(const ReportObject& object) {
    if (object.kind == Kind::Picture)
        return {{"name", object.content}, {"offset", kPictureByExpression}};
    if (object.isShape()) {
        const QRgb fill = object.fill.value_or(0);
        return {{"pensize", static_cast<int>(object.penWidth)},
                {"penpat", object.penWidth > 0 ? kSolidPen : kNoPen},
                {"fillpat", object.fill ? 1 : 0},
                {"fillred", qRed(fill)},
                {"fillgreen", qGreen(fill)},
                {"fillblue", qBlue(fill)},
                {"offset", qRound(object.cornerRadius)}};
    }
    const TextStyle& style = object.style;
    return {{"expr", object.kind == Kind::Label ? quoted(object.content) : object.content},
            {"picture", quoted(object.mask)},
            {"fontface", style.face},
            {"fontsize", style.size},
            {"fontstyle", style.bold * kBold + style.italic * kItalic + style.underline * kUnderline},
            {"offset", static_cast<int>(object.alignment)},
            {"totaltype", static_cast<int>(object.total)},
            {"resettotal", object.totalPer}};
}

Record objectRow(const ReportObject& object, double bandTop) {
    Record row{{"objtype", static_cast<int>(object.kind)},
               {"objcode", object.kind == Kind::Box ? kBoxCode : 0},
               {"hpos", units(object.box.left())},
               {"vpos", units(bandTop + object.box.top())},
               {"width", units(object.box.width())},
               {"height", units(object.box.height())},
               {"supexpr", object.printWhen},
               {"penred", qRed(object.style.colour)},
               {"pengreen", qGreen(object.style.colour)},
               {"penblue", qBlue(object.style.colour)},
               {"stretch", object.stretch},
               {"top", object.anchor == Anchor::Top},
               {"float", object.anchor == Anchor::Float},
               {"bottom", object.anchor == Anchor::Bottom}};
    // The two records have no field in common, so neither part overrides the other.
    return row.merge(contentOf(object));
}

}  // namespace

ReportDefinition readReport(DataSession& session, const QString& path) {
    return namingReport(stemOf(path), [&] {
        OpenTables tables(session);
        const Cursor& table = openAtHeader(session, tables, path, true);
        const Entry header(table);
        ReportDefinition report{
            .name = stemOf(path),
            .printerSettings = header.text("expr"),
            .leftMargin = header.length("hpos"),
            .columns = {.count = std::max(1, header.bounded("vpos", kMostColumns).toInt()),
                        .width = header.length("width"),
                        .gap = header.length("height"),
                        .across = header.flag("bottom")}};

        // Objects wait here until every row is read, because placing one needs the heights of the
        // bands, whose rows may come later. Bands keep the order of their rows.
        std::vector<ReportObject> objects;
        table.forEach([&](const Row& row) {
            if (row.isDeleted())
                return;
            const Entry entry(row);
            if (entry.number("objtype") == kBandRow)
                report.bands.push_back(readBand(entry));
            else if (isObject(entry.number("objtype")))
                objects.push_back(readObject(entry));
        });
        // putIntoBand() below relies on this test.
        if (report.bands.empty())
            throw notAReport("nemá žádný pás.");
        for (ReportObject& object : objects)
            putIntoBand(std::move(object), report.bands);
        return report;
    });
}

void writeReport(DataSession& session, const QString& path, const ReportDefinition& definition) {
    namingReport(stemOf(path), [&] {
        OpenTables tables(session);
        Cursor& table = tables.own(
            session.createTable(definitionFile(path), {Structure::parse(kFields)}, openOptions(false)));
        // The header comes last, so that a table whose writing broke off is never taken for a report.
        table.insert();
        for (const Band& band : definition.bands)
            table.insert(bandRow(band));
        // The reverse of putIntoBand(): a box at 5 in the second band, under a first one of 100
        // points, is stored at about 120.
        double bandTop = 0;
        for (const Band& band : definition.bands) {
            for (const ReportObject& object : band.objects)
                table.insert(objectRow(object, bandTop));
            bandTop += band.height + kBandGap;
        }
        table.goTo(1);
        table.update(headerRow(definition));
    });
}

QString readPrinterSettings(DataSession& session, const QString& path) {
    return namingReport(stemOf(path), [&] {
        OpenTables tables(session);
        return openAtHeader(session, tables, path, true).text("expr");
    });
}

void writePrinterSettings(DataSession& session, const QString& path, const QString& lines) {
    namingReport(stemOf(path), [&] {
        OpenTables tables(session);
        Cursor& table = openAtHeader(session, tables, path, false);
        Record changes{{"expr", lines}};
        // Either field may be absent from the table, and then there is nothing to empty.
        for (const char* driverData : {"tag", "tag2"})
            if (table.structure().has(driverData))
                changes.set(driverData, table.structure()[driverData].blank());
        table.update(changes);
    });
}

}  // namespace dms
