/*
 * Supplies the text functions of the expression language, again as a table of names, argument
 * limits and functions. Positions are counted from 1 in expressions and from 0 in QString, so the
 * bodies convert on the way in and out. The position functions and the replacing of texts share
 * one search, `occurrences`, and differ in how they walk its ascending list. Searches first pass
 * checkSearch, and results that can outgrow their input pass checkLength.
 */
#include <limits>

#include "platform/expr/bounds.h"
#include "platform/expr/functions/functions.h"
#include "platform/values/code_page.h"
#include "platform/values/text.h"

namespace dms::expr {
namespace {

// Stands for "no limit" where a length or a number of replacements is left out; `mid` stops at the
// end of the text anyway.
constexpr int kAll = std::numeric_limits<int>::max();

/// A length or a number of times; a negative one is none.
int count(const Arguments& a, size_t index, int absent = 0) {
    return std::max(a.integer(index, absent), 0);
}

template <QString (*convert)(QString)>
Value converted(const Arguments& a) {
    return convert(a.text(0));
}

template <bool (QChar::*is)() const>
Value startsWithKind(const Arguments& a) {
    const QString text = a.text(0);
    // The test for emptiness has to come first, because `front` needs a character to return.
    return !text.isEmpty() && (text.front().*is)();
}

Value proper(const Arguments& a) {
    QString text = lower(a.text(0));
    // Both texts are read at the same index, so this relies on `upper` keeping the length. Only
    // white space starts a new word: "north-WEST side" becomes "North-west Side".
    const QString capitals = upper(text);
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (at == 0 || capitals[at - 1].isSpace())
            text[at] = capitals[at];
    }
    return text;
}

Value substring(const Arguments& a) {
    const int start = a.integer(1);
    // substr("abcdef", 3, 2) takes two characters from index 2, "cd". A start below 1 gives an
    // empty text instead of being moved to 1, unlike in `stuff`.
    return start < 1 ? QString() : a.text(0).mid(start - 1, count(a, 2, kAll));
}

Value stuff(const Arguments& a) {
    const QString text = a.text(0);
    const QString inserted = a.text(3);
    // The sum is an upper bound, since the characters cut out can only shorten the result.
    checkLength(text.size() + inserted.size());
    const qsizetype start = std::max(a.integer(1), 1) - 1;
    // stuff("abcdef", 3, 2, "X") joins "ab", "X" and "ef". With a start behind the end, `left`
    // returns the whole text and `mid` nothing, so the insertion is appended.
    return text.left(start) + inserted + text.mid(start + count(a, 2));
}

Value repeated(const QString& text, int times) {
    // Checked before the memory is taken. `times` is not negative here, because the callers pass
    // it through `count`.
    checkLength(text.size() * times);
    return text.repeated(times);
}

/// `leftHalves` of the filling's two halves go before the text.
template <int leftHalves>
Value padded(const Arguments& a) {
    const bool isText = a[0].is(Value::Type::Text) || a[0].is(Value::Type::Bytes);
    const QString text = isText ? a.text(0) : displayText(a[0], {}, a.formats());
    const int width = count(a, 1);
    checkLength(width);
    const QString filling = a.text(2);
    const QChar fill = filling.isEmpty() ? u' ' : filling.front();
    // Padding "abc" to 8 leaves 5 places: padr puts 0 before the text, padc 5 * 1 / 2 = 2 and padl
    // 5. padRight then fills up to the width, so the odd character of padc goes to the right.
    const qsizetype before = std::max<qsizetype>(width - text.size(), 0) * leftHalves / 2;
    return padRight(QString(before, fill) + text, width, fill);
}

/// Where `sought` begins in `text`, overlaps included.
std::vector<qsizetype> occurrences(const QString& sought, const QString& text) {
    checkSearch(sought, text);
    std::vector<qsizetype> places;
    // Moving on by one character, not by the length of the match, finds the overlaps: "aa" in
    // "aaaa" begins at 0, 1 and 2. An empty `sought` is kept out because indexOf would find it
    // everywhere.
    for (qsizetype at = 0; !sought.isEmpty() && (at = text.indexOf(sought, at)) >= 0; ++at)
        places.push_back(at);
    return places;
}

/// The n-th of the places, both counted from 1; 0 when there are fewer.
Value nthPlace(const std::vector<qsizetype>& places, int n) {
    return n >= 1 && n <= std::ssize(places) ? places[n - 1] + 1 : 0;
}

Value placeFromRight(const Arguments& a) {
    auto places = occurrences(a.text(0), a.text(1));
    // Reversing changes which place is counted first, not how it is measured: the last "a" of
    // "banana" is still reported as 6, from the left.
    std::ranges::reverse(places);
    return nthPlace(places, a.integer(2, 1));
}

Value replaceTexts(const Arguments& a) {
    const QString text = a.text(0);
    const QString sought = a.text(1);
    const QString replacement = a.text(2);
    int toSkip = std::max(a.integer(3, 1), 1) - 1;
    int toReplace = a.integer(4, -1) < 0 ? kAll : a.integer(4);

    QString result;
    qsizetype copied = 0;
    qsizetype behindLast = 0;
    // An occurrence overlapping the last one counted is passed over, even if that one was itself
    // skipped. Replacing "aa" by "b" in "aaaa", from the second occurrence on: place 0 is skipped,
    // 1 lies before behindLast = 2, and 2 is replaced, giving "aab".
    for (const qsizetype place : occurrences(sought, text)) {
        if (place < behindLast)
            continue;
        behindLast = place + sought.size();
        if (toSkip-- > 0)
            continue;
        if (toReplace-- == 0)
            break;
        result.append(QStringView(text).sliced(copied, place - copied)).append(replacement);
        checkLength(result.size());
        copied = behindLast;
    }
    // `copied` marks the end of what `result` already covers, so the untouched rest follows here;
    // without a replacement that is the whole text.
    return result + text.sliced(copied);
}

Value replaceCharacters(const Arguments& a) {
    const QString text = a.text(0);
    const QString from = a.text(1);
    const QString to = a.text(2);
    checkSearch(from, text);
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        // A character not found gives -1 and is kept; one found beyond the end of `to` fails the
        // condition and is dropped. With from "bcd" and to "xy", "abcd" becomes "axy". For a
        // repeated character in `from`, its first position counts.
        if (const qsizetype at = from.indexOf(c); at < to.size())
            result += at < 0 ? c : to[at];
    }
    return result;
}

QStringList words(const QString& text, const QString& delimiters) {
    checkSearch(delimiters, text);
    QStringList words;
    bool inWord = false;
    for (const QChar c : text) {
        // A character opens a new word only if the one before it was a delimiter or there was
        // none, so a run of delimiters yields no empty words: "a,,b" split at "," has two.
        const bool wasInWord = std::exchange(inWord, !delimiters.contains(c));
        if (inWord && wasInWord)
            words.last() += c;
        else if (inWord)
            words << c;
    }
    return words;
}

Value wordCount(const Arguments& a) {
    return words(a.text(0), a.text(1, " \t\r\n")).size();
}

Value nthWord(const Arguments& a) {
    // `value` returns an empty text for an index outside the list, which covers both number 0
    // (index -1) and a number past the last word.
    return words(a.text(0), a.text(2, " \t\r\n")).value(count(a, 1) - 1);
}

Value like(const Arguments& a) {
    checkSearch(a.text(0), a.text(1));
    return matchesWildcards(a.text(0), a.text(1));
}

Value character(const Arguments& a) {
    const int code = a.integer(0);
    if (code < 0 || code > 255)
        throw Error(kInvalidArgument, "Kód znaku musí být od 0 do 255.");
    return decode(QByteArray(1, static_cast<char>(code)));
}

Value code(const Arguments& a) {
    const QByteArray first = encode(a.text(0).left(1));
    // Without the cast to uchar, a byte above 127 could come out negative where char is signed. An
    // empty text gives 0.
    return first.isEmpty() ? 0 : static_cast<uchar>(first.front());
}

constexpr Function kFunctions[] = {
    {u"upper", 1, 1, converted<upper>},
    {u"lower", 1, 1, converted<lower>},
    {u"proper", 1, 1, proper},
    {u"alltrim", 1, 1, converted<trim>},
    {u"ltrim", 1, 1, converted<trimLeft>},
    {u"rtrim", 1, 1, converted<trimRight>},
    {u"trim", 1, 1, converted<trimRight>},
    {u"len", 1, 1, [](const Arguments& a) -> Value { return a.text(0).size(); }},
    {u"left", 2, 2, [](const Arguments& a) -> Value { return a.text(0).left(count(a, 1)); }},
    {u"right", 2, 2, [](const Arguments& a) -> Value { return a.text(0).right(count(a, 1)); }},
    {u"substr", 2, 3, substring},
    {u"stuff", 4, 4, stuff},
    {u"space", 1, 1, [](const Arguments& a) { return repeated(" ", count(a, 0)); }},
    {u"replicate", 2, 2, [](const Arguments& a) { return repeated(a.text(0), count(a, 1)); }},
    {u"padr", 2, 3, padded<0>},
    {u"padc", 2, 3, padded<1>},
    {u"padl", 2, 3, padded<2>},
    {u"at", 2, 3,
     [](const Arguments& a) { return nthPlace(occurrences(a.text(0), a.text(1)), a.integer(2, 1)); }},
    {u"atc", 2, 3,
     [](const Arguments& a) {
         // Capitals on both sides make the search ignore case; the position found is one in the
         // capital text.
         return nthPlace(occurrences(upper(a.text(0)), upper(a.text(1))), a.integer(2, 1));
     }},
    {u"rat", 2, 3, placeFromRight},
    {u"occurs", 2, 2, [](const Arguments& a) -> Value { return occurrences(a.text(0), a.text(1)).size(); }},
    {u"strtran", 2, 5, replaceTexts},
    {u"chrtran", 3, 3, replaceCharacters},
    {u"getwordcount", 1, 2, wordCount},
    {u"getwordnum", 2, 3, nthWord},
    {u"like", 2, 2, like},
    {u"chr", 1, 1, character},
    {u"asc", 1, 1, code},
    {u"isalpha", 1, 1, startsWithKind<&QChar::isLetter>},
    {u"isdigit", 1, 1, startsWithKind<&QChar::isDigit>},
};

}  // namespace

std::span<const Function> textFunctions() {
    return kFunctions;
}

}  // namespace dms::expr
