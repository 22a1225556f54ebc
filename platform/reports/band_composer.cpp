/*
 * Lays out one band of a report for one record as a strip of texts, pictures and shapes. The
 * constructor compiles the expressions once and gives each totalled field a slot in a shared list
 * of totals. Counting a record feeds these slots, composing only reads them, so a record must be
 * counted before a band that is to include it is composed. Composing first finds values and lines,
 * then growth and shifts, and places the objects last, because some places depend on the growth of
 * the whole band.
 */
#include "platform/reports/band_composer.h"

#include "platform/values/error.h"
#include "platform/values/text.h"

namespace dms {
namespace {

using Kind = ReportObject::Kind;
using TotalKind = ReportObject::Total;

// Tolerance for comparing positions and heights, so that a rounding error neither loses a line nor
// makes touching boxes overlap.
constexpr double kSlack = 0.05;
constexpr double kNoWrapping = 1e6;

Value evaluate(const Expression& expression, const Row& row) {
    try {
        return expression.evaluate(row);
    } catch (const Error& error) {
        // The number stays that of the original error, so callers can still tell causes apart by
        // it.
        throw Error(error.number(),
                    QString("Výraz %1 nelze vyhodnotit na záznamu %2. %3")
                        .arg(expression.text(), QString::number(row.recordNumber()), error.text()));
    }
}

void accumulate(BandComposer::Total& total, TotalKind kind, const Value& value) {
    // Nulls do not enter the count either, so 10, null and 20 average 15.
    if (value.isNull())
        return;
    const bool first = ++total.count == 1;
    // For the extremes, the first value is taken as it is, there being nothing to compare it with.
    // Later, with 5 held, Lowest takes 3 and its opposite takes 7.
    if (kind == TotalKind::Sum || kind == TotalKind::Average)
        total.value = total.value.number() + value.number();
    else if (kind != TotalKind::Count &&
             (first || (compare(value, total.value) < 0) == (kind == TotalKind::Lowest)))
        total.value = value;
}

// The boxes must also share some width; side by side with touching edges is not enough.
// Vertically, a top at 9.97 still counts as below a bottom at 10.
bool liesBelow(const QRectF& lower, const QRectF& upper) {
    return lower.top() >= upper.bottom() - kSlack && lower.left() < upper.right() &&
           upper.left() < lower.right();
}

/// Texts may hold characters that no font draws and no XML file carries.
QString printable(QString text) {
    for (QChar& character : text)
        if (character < u' ' && character != u'\r' && character != u'\n')
            character = u' ';
    // Line breaks at the end go too; otherwise they would become empty lines and stretch a field.
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    return text;
}

}  // namespace

BandComposer::BandComposer(const ReportDefinition& report, const Scope& scope, FileSystem& files)
    : formats_(scope.formats), files_(files), report_(report) {
    // The compiled bands keep the order of the report's bands, because compose() uses one index
    // for both.
    for (const Band& band : report.bands) {
        std::vector<Compiled>& objects = bands_.emplace_back();
        for (const ReportObject& object : band.objects)
            objects.push_back(compile(object, scope));
    }
}

BandComposer::Compiled BandComposer::compile(const ReportObject& object, const Scope& scope) {
    Compiled compiled{object};
    if (object.kind == Kind::Field || (object.kind == Kind::Picture && !object.content.isEmpty()))
        compiled.content.emplace(object.content, scope);
    if (!object.printWhen.isEmpty())
        compiled.printWhen.emplace(object.printWhen, scope);
    if (object.kind == Kind::Field && object.total != TotalKind::None) {
        // The index is taken before the slot is added, so the first total gets 0. A negative index
        // means that the field has no total.
        compiled.total = static_cast<int>(totals_.size());
        totals_.emplace_back();
    }
    return compiled;
}

// Goes through the fields of every band, not just the one to be printed, and ignores their print
// conditions: a hidden field still counts.
void BandComposer::count(const Row& row) {
    for (const auto& band : bands_)
        for (const Compiled& field : band)
            if (field.total >= 0)
                accumulate(totals_[field.total], field.object.total, evaluate(*field.content, row));
}

// Only clears the slots, never removes them, since the compiled fields hold their indexes.
void BandComposer::resetTotals(int per) {
    for (const auto& band : bands_)
        for (const Compiled& field : band)
            if (field.total >= 0 && field.object.totalPer == per)
                totals_[field.total] = {};
}

Strip BandComposer::compose(int band, const Row& row) {
    std::vector<Shown> shown;
    // An object whose condition fails is left out before the layout, so it pushes nothing down.
    // The band still keeps its designed height.
    for (const Compiled& compiled : bands_[band])
        if (!compiled.printWhen || evaluate(*compiled.printWhen, row).logical())
            shown.push_back(show(compiled, row));

    const double growth = pushDown(shown);
    Strip strip{.height = report_.bands[band].height + growth};
    for (const Shown& object : shown)
        addTo(strip.content, object, growth);
    return strip;
}

Value BandComposer::valueOf(const Compiled& compiled, const Row& row) const {
    if (compiled.total < 0)
        return compiled.content ? evaluate(*compiled.content, row) : Value();
    const Total& total = totals_[compiled.total];
    // A total without values shows 0, which also keeps the average below from dividing by zero.
    if (compiled.object.total == TotalKind::Count || total.count == 0)
        return total.count;
    if (compiled.object.total == TotalKind::Average)
        return (total.value.number() / total.count)
            .rounded(compiled.object.mask.isEmpty() ? formats_.decimals
                                                    : InputMask(compiled.object.mask).decimals());
    return total.value;
}

BandComposer::Shown BandComposer::show(const Compiled& compiled, const Row& row) {
    const ReportObject& object = compiled.object;
    Shown shown{.object = object, .value = valueOf(compiled, row)};
    if (object.kind != Kind::Label && object.kind != Kind::Field)
        return shown;

    const Typeface& face = typefaces_[object.style];
    if (object.kind == Kind::Label) {
        shown.lines = face.wrap(printable(object.content), kNoWrapping);
        return shown;
    }

    const QString text = printable(displayText(shown.value, object.mask, formats_));
    if (!shown.value.is(Value::Type::Text)) {
        // A number or a date is never cut: what was left of it would read as another one.
        shown.lines << (object.alignment == TextAlignment::Left ? text : trimLeft(text));
        return shown;
    }
    const int linesOfBox = std::max(1, static_cast<int>((object.box.height() + kSlack) / face.lineHeight()));
    // A box for one line that may not stretch shows just the first line, cut to its width.
    if (object.stretch || linesOfBox > 1)
        shown.lines = face.wrap(text, object.box.width());
    else
        shown.lines << face.cut(face.wrap(text, kNoWrapping).front(), object.box.width());

    // Five lines in a box for two, each 4 high, grow by 12. Fewer lines than fit do not shrink the
    // box.
    if (object.stretch)
        shown.growth =
            static_cast<double>(std::max<qsizetype>(0, shown.lines.size() - linesOfBox)) * face.lineHeight();
    else if (shown.lines.size() > linesOfBox)
        shown.lines.resize(linesOfBox);
    return shown;
}

/// Moves floating objects down under the fields that grew above them, and answers how much the band grows.
double BandComposer::pushDown(std::vector<Shown>& shown) {
    if (std::ranges::none_of(shown, [](const Shown& object) { return object.growth > 0; }))
        return 0;
    // Pointers are sorted instead of the objects, so that compose() still draws in the order of
    // the definition.
    std::vector<Shown*> downwards;
    for (Shown& object : shown)
        downwards.push_back(&object);
    // From the top down, a push can travel along a chain: if A grows by 8 and B below it by 4, B
    // moves by 8 and C below B by 12.
    std::ranges::stable_sort(downwards, {}, [](const Shown* object) { return object->object.box.top(); });

    double growth = 0;
    for (Shown* lower : downwards) {
        // The largest push wins, they do not add up: fields side by side that grow by 4 and 8 move
        // what lies under both by 8.
        for (const Shown* upper : downwards)
            if (upper != lower && lower->object.anchor == ReportObject::Anchor::Float &&
                liesBelow(lower->object.box, upper->object.box))
                lower->shift = std::max(lower->shift, upper->shift + upper->growth);
        // Free room at the foot of the band is not used up first; the band grows by the full
        // amount.
        growth = std::max(growth, lower->shift + lower->growth);
    }
    return growth;
}

void BandComposer::addTo(PrintedPage& content, const Shown& shown, double bandGrowth) {
    const ReportObject& object = shown.object;
    QRectF box =
        object.box.translated(0, object.anchor == ReportObject::Anchor::Bottom ? bandGrowth : shown.shift);

    if (object.isShape()) {
        // The bottom edge follows the band while the top keeps its shift: a frame 10 high, moved
        // by 4 in a band that grows by 12, becomes 18 high. A flat line has no height and must
        // stay flat.
        if (object.stretch && box.height() > 0)
            box.setBottom(object.box.bottom() + bandGrowth);
        content.shapes.push_back(
            {box, object.penWidth, object.style.colour, object.fill, object.cornerRadius});
    } else if (object.kind == Kind::Picture) {
        if (shown.value.isEmpty())
            return;
        const QImage image = picture(shown.value);
        // The picture keeps its proportions and the box's top left corner: 200 by 100 in a box of
        // 50 by 50 takes 50 by 25.
        box.setSize(QSizeF(image.size()).scaled(box.size(), Qt::KeepAspectRatio));
        content.pictures.push_back({box, image});
    } else {
        // Numbers, dates and the like travel with their text as values; texts and logical values
        // go as text alone.
        const bool typed = !shown.value.is(Value::Type::Text) && !shown.value.is(Value::Type::Logical);
        box.setHeight(typefaces_[object.style].lineHeight());
        // The box is one line high and steps down after each line. Blank lines are not output but
        // still take up their room.
        for (const QString& line : shown.lines) {
            if (!trim(line).isEmpty())
                content.texts.push_back(
                    {box, line, object.style, object.alignment, typed ? shown.value : Value()});
            box.translate(0, box.height());
        }
    }
}

QImage BandComposer::picture(const Value& source) {
    // Bytes come from the record and are decoded each time. A picture from a file is read once per
    // path and kept, so a later change of the file does not show in this composer.
    const bool inFile = !source.is(Value::Type::Bytes);
    const QString path = inFile ? trim(source.text()) : QString();
    if (inFile && pictures_.contains(path))
        return pictures_[path];
    const QImage image = QImage::fromData(inFile ? files_.readAll(path) : source.bytes());
    if (image.isNull())
        throw Error(kReadFailed, QString("Obrázek %1 nelze načíst.").arg(inFile ? path : "z tabulky"), path);
    if (inFile)
        pictures_[path] = image;
    return image;
}

}  // namespace dms
