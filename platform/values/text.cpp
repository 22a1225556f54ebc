/*
 * Converts letter case, trims, pads, compares, matches and wraps the texts that fields, tags and
 * names are made of. Case goes through two tables, each built on first use and then shared by all
 * callers. Everything that ignores trailing blanks goes through withoutTrailingBlanks, so
 * trimming, name comparison and wrapping agree that a blank is U+0020 alone. Wrapping first brings
 * all line breaks to one form, then hands each paragraph to wrapParagraph.
 */
#include "platform/values/text.h"

#include <algorithm>
#include <array>

namespace dms {
namespace {

/// One direction of the letter case, as a table for the Latin letters.
class CaseTable {
public:
    using Conversion = char32_t (*)(char32_t);

    explicit CaseTable(Conversion convert) : convert_(convert) {
        for (char32_t c = 0; c < latin_.size(); ++c)
            latin_[c] = static_cast<char16_t>(convert(c));
        latin_[u'µ'] = u'µ';  // its capital is Greek, which no table can store
    }

    char16_t operator()(QChar character) const {
        const char16_t c = character.unicode();
        // One UTF-16 unit gives exactly one, which is what keeps the length: ß stays ß instead of
        // growing to SS.
        return c < latin_.size() ? latin_[c] : static_cast<char16_t>(convert_(c));
    }

private:
    Conversion convert_;
    std::array<char16_t, 0x180> latin_;
};

const CaseTable& capitals() {
    static const CaseTable table(&QChar::toUpper);
    return table;
}

const CaseTable& smallLetters() {
    static const CaseTable table(&QChar::toLower);
    return table;
}

QString converted(QString text, const CaseTable& table) {
    for (QChar& c : text)
        c = table(c);
    return text;
}

/// Adds the lines of a text that has no line breaks.
void wrapParagraph(QStringView paragraph, int width, QStringList& lines) {
    paragraph = withoutTrailingBlanks(paragraph);
    while (paragraph.size() > width) {
        // The search starts at index width itself, so a word that ends right there still fits:
        // "abcde fg" at width 5 gives "abcde" and "fg".
        qsizetype end = paragraph.lastIndexOf(u' ', width);
        // A blank with nothing but blanks before it would give an empty line, so the text is cut
        // at the full width: "  abcdefgh" at width 5 gives "  abc" and "defgh".
        if (end < 0 || withoutTrailingBlanks(paragraph.first(end)).isEmpty())
            end = width;
        lines << withoutTrailingBlanks(paragraph.first(end)).toString();
        // Needs no bounds check: the paragraph is longer than end and its last character is not a
        // blank.
        while (paragraph[end] == u' ')
            ++end;
        paragraph = paragraph.sliced(end);
    }
    lines << paragraph.toString();
}

}  // namespace

QString upper(QString text) {
    return converted(std::move(text), capitals());
}

QString lower(QString text) {
    return converted(std::move(text), smallLetters());
}

QStringView withoutTrailingBlanks(QStringView text) {
    qsizetype length = text.size();
    while (length > 0 && text[length - 1] == u' ')
        --length;
    return text.first(length);
}

QString trimLeft(QString text) {
    const auto first = std::find_if(text.cbegin(), text.cend(), [](QChar c) { return c != u' '; });
    if (first != text.cbegin())
        text.remove(0, first - text.cbegin());
    return text;
}

QString trimRight(QString text) {
    text.truncate(withoutTrailingBlanks(text).size());
    return text;
}

QString trim(QString text) {
    return trimLeft(trimRight(std::move(text)));
}

QString padRight(const QString& text, int width, QChar fill) {
    return text.leftJustified(std::max(width, 0), fill, true);
}

QString padLeft(const QString& text, int width, QChar fill) {
    // Text that is too long loses its right end here as well: "12345" at width 3 gives "123". A
    // negative width counts as 0.
    return text.rightJustified(std::max(width, 0), fill, true);
}

bool sameName(QStringView a, QStringView b) {
    const CaseTable& capital = capitals();
    a = withoutTrailingBlanks(a);
    b = withoutTrailingBlanks(b);
    // With both ends given, texts of different length are unequal. Leading blanks still count.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [&](QChar x, QChar y) { return capital(x) == capital(y); });
}

bool matchesWildcards(QStringView pattern, QStringView text) {
    // Only the last star ever has to take more characters, so a mismatch goes back no further.
    qsizetype inPattern = 0;
    qsizetype inText = 0;
    qsizetype behindStar = -1;
    qsizetype starEnd = 0;
    while (inText < text.size()) {
        const bool more = inPattern < pattern.size();
        if (more && pattern[inPattern] == u'*') {
            behindStar = ++inPattern;
            starEnd = inText;
        } else if (more && (pattern[inPattern] == u'?' || pattern[inPattern] == text[inText])) {
            ++inPattern;
            ++inText;
        } else if (behindStar >= 0) {
            // Lets the last star take one more character and tries again behind it. With "*ab" and
            // "aab", b fails against the second a, so the star takes the first a and "ab" then
            // fits.
            inPattern = behindStar;
            inText = ++starEnd;
        } else {
            return false;
        }
    }
    // The text is used up, so what remains of the pattern must be able to match nothing.
    return std::all_of(pattern.begin() + inPattern, pattern.end(), [](QChar c) { return c == u'*'; });
}

QStringList wrapLines(const QString& text, int width) {
    QString unified = text;
    // CR LF goes first; otherwise the pair would count as two breaks.
    unified.replace("\r\n", "\n").replace(u'\r', u'\n');
    QList<QStringView> paragraphs = QStringView(unified).split(u'\n');
    if (paragraphs.last().isEmpty())
        paragraphs.removeLast();  // a break ends its line; it starts no further one

    QStringList lines;
    for (const QStringView paragraph : paragraphs)
        wrapParagraph(paragraph, std::max(width, 1), lines);
    return lines;
}

}  // namespace dms
