/*
 * Checks the text helpers, mostly on Czech text: code pages, case, padding, wildcards and line
 * wrapping. Changes of case stay within the characters of the code page, so some letters are
 * expected to keep their form. Trailing blanks count for nothing when names are compared, but
 * leading ones do.
 */
#include "platform/values/text.h"

#include <numeric>

#include "platform/values/code_page.h"
#include "tests/support/support.h"

namespace dms {
namespace {

TEST(CodePages, KeepEveryByte) {
    // Some byte values have no character in some of these pages, yet they too must survive the way
    // to text and back.
    QByteArray all(256, '\0');
    std::iota(all.begin(), all.end(), 0);
    for (const int page : {1250, 1252, 852, 895, 437})
        EXPECT_EQ(encode(decode(all, CodePage(page)), CodePage(page)), all) << page;
}

TEST(CodePages, SpellCzech) {
    const QString text = "Žluťoučký kůň";
    EXPECT_EQ(encode(text).toHex(), "8e6c759d6f75e86bfd206bf9f2");
    EXPECT_EQ(encode(text, CodePage::Dos852).toHex(), "a66c759c6f759f6bec206b85e5");
    EXPECT_EQ(encode(text, CodePage::Dos895).toHex(), "926c759f6f75876b98206b96a4");
    EXPECT_EQ(encode(u"aЖ中"), "a??");
}

TEST(Text, ChangesCaseWithinTheCodePage) {
    // ß and µ stay as they are: their capitals, SS and a Greek letter, have no single character in
    // the page.
    EXPECT_EQ(upper("příliš ďábelské ß 5µm"), "PŘÍLIŠ ĎÁBELSKÉ ß 5µM");
    EXPECT_EQ(lower("ÚPĚL KŮŇ"), "úpěl kůň");
    EXPECT_TRUE(sameName(u"Číslo  ", u"čÍSLO"));
    EXPECT_FALSE(sameName(u" a", u"a"));
}

TEST(Text, TrimsAndPads) {
    EXPECT_EQ(trim("  \ta\n "), "\ta\n");
    // Text longer than the width loses its right end, even in padLeft, and a negative width gives
    // nothing.
    EXPECT_EQ(padLeft("abc", 2) + padLeft("7", 3, u'0') + padRight("x", -1) + padRight("y", 2), "ab007y ");
}

TEST(Text, MatchesWildcards) {
    // The last pattern has many stars and no match; trying each way to share out 200 letters among
    // them would practically never end.
    const std::tuple<QString, QString, bool> cases[] = {
        {"*", "", true},
        {"?", "", false},
        {"TM??1*", "TMBA1Z", true},
        {"*ab", "aabab", true},
        {"a*b*c", "abcb", false},
        {"a*", "A", false},
        {"*a", "*ba", true},
        {QString("*a").repeated(30) + "b", QString(200, u'a'), false}};
    for (const auto& [pattern, text, fits] : cases)
        EXPECT_EQ(matchesWildcards(pattern, text), fits) << pattern.toStdString();
}

TEST(Text, WrapsLines) {
    // Words longer than the width of 5 are broken, blanks at a break are dropped, and a closing
    // line end adds no empty line.
    const std::pair<QString, QStringList> cases[] = {
        {"", {}},
        {"ab cd  efg h", {"ab cd", "efg h"}},
        {"a bcdefghijklm", {"a", "bcdef", "ghijk", "lm"}},
        {"  a\r\n\r\nb\rc\n", {"  a", "", "b", "c"}},
        {"  abcde", {"  abc", "de"}},
        {"abcde      ", {"abcde"}},
    };
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(wrapLines(text, 5), lines) << text.toStdString();
}

}  // namespace
}  // namespace dms
