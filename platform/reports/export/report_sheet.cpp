#include "platform/reports/export/report_sheet.h"

#include <QRegularExpression>
#include <set>

#include "platform/reports/export/text_rows.h"

namespace dms {
namespace {

constexpr int kNarrowestColumn = 14;
constexpr double kPointsPerDigit = 5.25;

/// The room of a text, in whole points.
struct Span {
    int left;
    int right;
    /// Text that starts at the left runs on over empty cells; any other must have its column to itself.
    bool undivided;

    auto operator<=>(const Span&) const = default;
};

Span spanOf(const PageText& text) {
    return {qRound(text.box.left()), qRound(text.box.right()),
            text.alignment != TextAlignment::Left || !text.value.isNull()};
}

/// Where each column begins, and where the last one ends.
std::vector<int> columnEdges(const Document& document) {
    std::map<Span, int> uses;
    for (const PrintedPage& page : document.pages)
        for (const PageText& text : page.texts)
            ++uses[spanOf(text)];
    std::vector<std::pair<Span, int>> commonestFirst(uses.begin(), uses.end());
    std::ranges::stable_sort(commonestFirst, std::greater(), &std::pair<Span, int>::second);

    std::set<int> edges;
    std::vector<Span> undivided;
    int end = 0;
    for (const auto& [span, count] : commonestFirst) {
        const int left = span.left;
        if (std::ranges::none_of(edges, [&](int edge) { return std::abs(edge - left) < kNarrowestColumn; }) &&
            std::ranges::none_of(undivided,
                                 [&](Span other) { return other.left < left && left < other.right; }))
            edges.insert(left);
        if (span.undivided)
            undivided.push_back(span);
        end = std::max(end, span.right);
    }
    edges.insert(end);
    return {edges.begin(), edges.end()};
}

/// From 1.
int columnOf(const PageText& text, const std::vector<int>& edges) {
    // A little inside the text, as its end may lie on an edge.
    const double inwards =
        text.alignment == TextAlignment::Right ? -kNarrowestColumn / 2 : kNarrowestColumn / 2;
    const auto behind = std::upper_bound(edges.begin(), edges.end() - 1, tabPosition(text) + inwards);
    return std::max(1, static_cast<int>(behind - edges.begin()));
}

/// The format that shows a number as the report does; nothing when the text is more than a plain number, such
/// as a code with leading zeros.
std::optional<QString> numberFormat(const QString& text, const Decimal& number) {
    static const QRegularExpression kPlainNumber(
        R"(^\s*-?(?:0|[1-9]\d*|[1-9]\d{0,2}((?:\s\d{3})+))(?:[.,](\d+))?$)",
        QRegularExpression::UseUnicodePropertiesOption);
    const QRegularExpressionMatch match = kPlainNumber.match(text);
    const int decimals = static_cast<int>(match.capturedLength(2));
    if (!match.hasMatch() ||
        Decimal::parse(QString(text).remove(QRegularExpression("\\s"))) != number.rounded(decimals))
        return std::nullopt;
    return (match.hasCaptured(1) ? "#,##0" : "0") +
           (decimals > 0 ? u'.' + QString(decimals, u'0') : QString());
}

void fillCell(Sheet& sheet, int row, int column, const PageText& text) {
    constexpr CellStyle::Horizontal kHorizontal[] = {
        CellStyle::Horizontal::Left, CellStyle::Horizontal::Right, CellStyle::Horizontal::Centre};
    CellStyle style{.fontName = text.style.face,
                    .fontSize = text.style.size,
                    .bold = text.style.bold,
                    .italic = text.style.italic,
                    .underline = text.style.underline,
                    .horizontal = kHorizontal[static_cast<int>(text.alignment)]};
    Value value = text.text;
    if (text.value.is(Value::Type::Number)) {
        if (const auto format = numberFormat(text.text, text.value.number())) {
            value = text.value;
            style.numberFormat = *format;
        }
    } else if (text.value.is(Value::Type::Date) || text.value.is(Value::Type::DateTime)) {
        value = text.value.isEmpty() ? Value() : text.value;
    }
    // A spreadsheet shows a number or date that is too wide for its column as ###.
    if (!value.is(Value::Type::Text))
        sheet.setColumnWidth(column, std::max(sheet.columnWidth(column), fittingWidth(value, style)));
    sheet.set(row, column, value);
    sheet.restyle({row, column, row, column}, [&](CellStyle& cell) { cell = style; });
}

}  // namespace

Sheet sheetOf(const Document& document) {
    Sheet sheet(document.name);
    sheet.printOnePageWide();
    const std::vector<int> edges = columnEdges(document);
    for (int column = 1; column < std::ssize(edges); ++column)
        sheet.setColumnWidth(column, (edges[column] - edges[column - 1]) / kPointsPerDigit);

    int row = 0;
    for (const PrintedPage& page : document.pages) {
        for (const TextRow& line : textRowsOf(page)) {
            const bool setApart = row > 0 && line.spaceAbove > line.height * 0.9;
            row += setApart ? 2 : 1;
            int column = 0;
            for (const PageText* text : line.texts) {
                column = std::max(column + 1, columnOf(*text, edges));
                fillCell(sheet, row, column, *text);
            }
        }
    }
    return sheet;
}

}  // namespace dms
