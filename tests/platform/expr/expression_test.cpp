/*
 * Checks the expression language end to end: a text is compiled against a scope, evaluated on one
 * fixed row and compared with a value or an error number. The row and the clock are constant, so
 * each result can be worked out by hand. The later tests turn to what the caller supplies, to the
 * facts an expression gives about itself, and to faulty, oversized and random texts. Many cases
 * join several calls into one expression, so a wrong result has to be traced to its part.
 */
#include "platform/expr/expression.h"

#include <random>

#include "tests/support/support.h"

namespace dms {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Offers one deleted record with number 42. The values stand in the order of the structure's
// fields, since valueAt looks them up by position.
class StockRow : public Row {
public:
    const Structure& structure() const override { return structure_; }
    RecordNumber recordNumber() const override { return 42; }
    bool isDeleted() const override { return true; }
    Value valueAt(int position) const override { return values_.at(position); }

private:
    Structure structure_ =
        Structure::parse("sklad_id I, sjkpov C(6), snazev C(10), cena N(10,2), ddat D, sleva N(5,2) NULL");
    // Character values fill their fields: sjkpov carries two trailing blanks to reach six
    // characters. The last value is null, and the null tests rest on it.
    std::vector<Value> values_{7, "A-12  ", "Čep řízení", 1234.5_d, QDate(2026, 1, 31), Value()};
};

class ExpressionTest : public testing::Test {
protected:
    // Compiles anew on each call, so a change to scope takes effect with the next text. Faults of
    // compiling and of evaluating both come out here, and errorOf does not tell them apart.
    Value evaluate(const QString& text) { return Expression(text, scope).evaluate(row); }
    int errorOf(const QString& text) {
        return errorNumberOf([&] { evaluate(text); });
    }

    /// Compares the debug texts, in which trailing blanks count.
    void expectAll(std::initializer_list<std::pair<const char*, Value>> cases) {
        for (const auto& [text, expected] : cases)
            EXPECT_EQ(evaluate(text).debugText(), expected.debugText()) << text;
    }

    StockRow row;
    // The fixed time makes DATE() and TIME() repeatable: 9 March 2026, 08:05:01.
    Scope scope{.row = row.structure(), .rowAlias = "Sklad", .now = [] {
                    return QDateTime({2026, 3, 9}, {8, 5, 1});
                }};
};

TEST_F(ExpressionTest, MakesIndexKeys) {
    // The keys must sort as bytes. BINTOC adds half the range to a number: 7 becomes 80000007 and
    // -1 becomes 7fffffff, so negatives come first; in two bytes 258 becomes 8102. Empty dates and
    // times turn into blanks of full width, 8 and 14, to keep the key's length.
    expectAll({
        {"STR(sklad_id)+sjkpov", "         7A-12  "},
        {"uppe(SKLAD.sNazev)", "ČEP ŘÍZENÍ"},
        {"DTOS(sklad->ddat)+DTOS({})", "20260131        "},
        {"BINTOC(sklad_id)+BINTOC(-1)+'č'", Value(QByteArray::fromHex("800000077fffffffe8"))},
        {"BINTOC(-128,1)+BINTOC(258,2)", Value(QByteArray::fromHex("008102"))},
        {"TTOC({^2026-02-03 04:05:06},1)+TTOC({:},1)", "20260203040506              "},
        {"DELETED() AND RECNO()=42", true},
    });
}

TEST_F(ExpressionTest, Operators) {
    // Some rules are easy to miss. Division runs from the left, so 8/4/2 is 1. The remainder takes
    // the sign of the divisor, so -7%3 is 2. A minus between texts moves trailing blanks to the
    // end. "=" compares up to the length of the right side, while "==" counts the padding of
    // sjkpov. Texts are ordered by their Windows-1250 bytes, where š (9A) precedes č (E8), unlike
    // in Unicode.
    expectAll({
        {"1+2*3^2-8/4/2", 18},
        {"-(1+2)*-2", 6},
        {"0.1+.2=0.3", true},
        {"-7%3", 2},
        {"2**-2+9^0.5", 3.25_d},
        {"'a  '-[b]+\"'\"", "ab  '"},
        {"sjkpov='A-' AND sjkpov='' AND 'A'#sjkpov", true},
        {"sjkpov=='A-12'", false},
        {"'α'='β'", false},
        {"'Z'<'a' .AND. 'š'<'č'", true},
        {"'říz'$snazev AND !''$snazev", true},
        {"NOT 1=2 OR .F. AND .F.", true},
        {"sklad_id=7.and.cena>1.or.ddat={}", true},
        {"ddat+1", QDate(2026, 2, 1)},
        {"ddat-{^2025-12-31}", 31},
        {"{}+1", QDate()},
        {"{^2026-01-01 00:00:10}-20", QDateTime({2025, 12, 31}, {23, 59, 50})},
        {"{^2026-01-31 00:01}-ddat", 60},
    });
}

TEST_F(ExpressionTest, NullIsUnknown) {
    // Null spreads through arithmetic and comparison but gives way where the other side settles
    // the matter: AND with false is false, OR with true is true. IIF treats an unknown condition
    // as not met. INLIST is true on a match, and null when there is no match but a null was in the
    // list.
    expectAll({
        {"cena*sleva", Value()},
        {"sleva=.NULL.", Value()},
        {"STR(-sleva)", Value()},
        {"sleva>0 AND .F.", false},
        {"sleva>0 OR .T.", true},
        {"NOT (sleva>0 OR .F.)", Value()},
        {"IIF(sleva>0,1,2)", 2},
        {"NVL(sleva,5)+EVL(0,1)", 6},
        {"ISNULL(sleva) AND !EMPTY(sleva)", true},
        {"INLIST(1,sleva,1)", true},
        {"INLIST(1,sleva,2)", Value()},
    });
}

TEST_F(ExpressionTest, EvaluatesOnlyTheBranchTaken) {
    // Each 1/0 would raise an error if it were reached, so a plain value proves that the branch
    // was skipped. An ICASE with no match and no last value gives null.
    expectAll({
        {"IIF(.T.,1,1/0)", 1},
        {"ICASE(.F.,1/0,.T.,2,1/0)", 2},
        {"ICASE(.F.,1,3)", 3},
        {"ICASE(.F.,1)", Value()},
        {".F. AND 1/0=1 OR .T. OR 1/0=1", true},
    });
}

TEST_F(ExpressionTest, TextFunctions) {
    // The position case packs four results into one number: AT gives 4, RAT counts from the right
    // and gives 2, ATC ignores case and gives 2, and a text not found gives 0, so 400+20+2+0 is
    // 422. Replacement does not overlap: "aaaaa" becomes "bba". CHRTRAN drops characters that have
    // no counterpart. Lengths and starts out of range give shorter or empty texts, not errors.
    expectAll({
        {"ALLT('  a b ')+LEFT('abc',-1)+RIGHT('abc',9)", "a babc"},
        {"SUBSTR('abcd',2,2)+SUBS('abcd',4)+SUBSTR('abcd',0)+SUBSTR('abcd',9)", "bcd"},
        {"PADL(sklad_id,3,'0')+PADC('a',4,'*')+PADR('abc',2)", "007*a**ab"},
        {"STUFF('abcd',2,2,'X')", "aXd"},
        {"PROPER('jAN  šťastný')", "Jan  Šťastný"},
        {"STRTRAN('aaaaa','aa','b')+STRTRAN('a-b','-')+STRTRAN('a','','x')", "bbaaba"},
        {"STRTRAN('x.x.x.x','x','y',2,2)", "x.y.y.x"},
        {"CHRTRAN('a-b c','ab-','AB')", "AB c"},
        {"AT('b','abcb',2)*100+RAT('b','abcb',2)*10+ATC('Č','ač')+AT('x','a')", 422},
        {"GETWORDNUM('a;;b c;d',2,';')+STR(GETWORDCOUNT(' a  b '),1)", "b c2"},
        {"LIKE('A?1*',sjkpov) AND !LIKE('A?1',sjkpov)", true},
        {"CHR(ASC('č')-32)", "Č"},
    });
}

TEST_F(ExpressionTest, NumberAndDateFunctions) {
    // STR first gives up decimals and then the number: 1234.5 is " 1235" in width 5 and "***" in
    // width 3. VAL stops at the first character that does not fit, so the sum is -12.5+0+0.5.
    // GOMONTH falls back to the last day of a shorter month. CTOD gives an empty date for 31
    // February, whereas DATE with an impossible day is an error.
    expectAll({
        {"STR(cena,8,2)+STR(cena,5,2)+STR(cena,3)", " 1234.50 1235***"},
        {"VAL(' -12.5.1kg')+VAL('x')+VAL('.5')", -12},
        {"ROUND(-2.345,2)", -2.35_d},
        {"INT(-2.7)+MOD(7,-3)+MAX(1,30,2)+MIN(5,4)", 30},
        {"BETWEEN(ddat,{^2026-01-31},DATE()) AND BITTEST(5,2)", true},
        {"GOMONTH(ddat,1)", QDate(2026, 2, 28)},
        {"DTOC(DATE())+' '+TIME()", "09.03.2026 08:05:01"},
        {"CTOD('31.2.2026')", QDate()},
        {"YEAR({})+DOW(DATE(2026,3,9))*10+DOW(DATE(2026,3,8),2)", 27},
        {"TRANSFORM(cena,'99 999.99')+TRAN(sjkpov)", " 1 234.50A-12  "},
    });
    // The same texts are read by other rules now: the comma is the decimal point, and 2/3/2026 is
    // 3 February.
    scope.formats = {.dates = Formats::Dates::American, .decimalPoint = u','};
    expectAll({{"STR(VAL('1,5')+0.25,4,2)", "1,75"}, {"CTOD('2/3/2026')", QDate(2026, 2, 3)}});
}

TEST_F(ExpressionTest, ReachesWhatTheCallerSupplies) {
    int page = 1;
    // Names arrive in lower case whatever the expression's spelling. An empty source says that the
    // name is unknown.
    scope.variables = [&](const QString& name) -> ValueSource {
        if (name != "prn_set._kopie")
            return {};
        return [&] { return Value(page); };
    };
    scope.functions["goln.pp"] = [](std::span<const Value> key) { return Value("text " + key[0].text()); };
    // A function of the caller goes before the built-in one of the same name, so UPPER('a') gives
    // "!" here.
    scope.functions["upper"] = [](std::span<const Value>) { return Value("!"); };
    const Expression expression("goLn.PP('K1')+UPPER('a')+STR(Prn_Set._kopie,2)", scope);
    // The expression must keep what it took from the scope, because the scope is emptied before
    // evaluating. The variable itself is read at evaluation, which is why the result shows page 2
    // and not 1.
    scope = {};
    page = 2;
    EXPECT_EQ(expression.evaluate(), Value("text K1! 2"));
}

TEST_F(ExpressionTest, DescribesItself) {
    const Expression key(" STR(cena+1) + sjkpov+LEFT(sjkpov,sklad_id)", scope);
    QStringList terms;
    // The key is split at the outer plus signs; the one inside STR(cena+1) stays within its term.
    for (const Expression& term : key.terms())
        terms << term.text();
    EXPECT_THAT(terms, ElementsAre("STR(cena+1)", "sjkpov", "LEFT(sjkpov,sklad_id)"));
    EXPECT_EQ(key.terms()[1].plainField(), 1);
    EXPECT_EQ(key.plainField(), std::nullopt);
    // Positions come in the order of first use, and sjkpov, read twice, is listed once.
    EXPECT_THAT(key.fieldsRead(), ElementsAre(3, 1, 0));
    // The expression was compiled without trouble, but reading a field with no row given is an
    // error.
    EXPECT_EQ(errorNumberOf([&] { key.evaluate(); }), kNoTableSelected);
}

TEST_F(ExpressionTest, RefusesFaultyTexts) {
    // The groups show where the borders lie. UPP is unknown although UPPE is accepted, as a
    // shortened name needs four letters. One byte holds -128 to 127, so BINTOC(128,1) overflows.
    // An impossible date literal is a syntax error, while DATE(2026,2,30) is an invalid argument.
    const std::pair<QStringList, int> cases[] = {
        {{"", "1+", "(1", "1 2", "'a", "sklad.", "&cmd", "LEFT('a')", "MAX(1,)", "{^2026-02-30}",
          "{1.2.2026}"},
         kSyntaxError},
        {{"nic", "jiny.cena", "FILETOSTR('a')", "EVALUATE('1')", "UPP('a')"}, kNameNotFound},
        {{"1+'a'", "'a'=1", "!1", "UPPER(1)", "ddat+ddat", "IIF(1,2,3)", "HOUR(0)"}, kTypeMismatch},
        {{"1/0", "MOD(1,0)"}, kDivisionByZero},
        {{"10^40", "BINTOC(2^31)", "BINTOC(128,1)"}, kNumericOverflow},
        {{"ddat+9999999", "DATE(2026,2,30)", "CHR(256)", "(-1)^0.5"}, kInvalidArgument},
    };
    for (const auto& [texts, number] : cases) {
        for (const QString& text : texts)
            EXPECT_EQ(errorOf(text), number) << text.toStdString();
    }
    // The place counts from 1, blanks included: "nic" begins at character 8.
    EXPECT_THAT([&] { evaluate("cena + nic"); },
                testing::ThrowsMessage<Error>(HasSubstr("„cena + nic“ (znak 8)")));
    EXPECT_THAT([&] { evaluate("cena/0"); }, testing::ThrowsMessage<Error>(HasSubstr("cena/0")));
}

TEST_F(ExpressionTest, BoundsHostileTexts) {
    // Thousands of nested or chained pieces must be refused as a syntax error and not exhaust the
    // stack.
    for (const char* piece : {"(", "-", "!", "1+", "ABS(", "1234567890"})
        EXPECT_EQ(errorOf(QString(piece).repeated(4000) + "1"), kSyntaxError) << piece;
    // Short texts with huge results or long searches: the STRTRAN would build 100,000 times
    // 100,000 characters. They must fail with an error and not use up memory or time.
    for (const char* text : {"SPACE(2000000000)", "PADL(1,2000000000)", "SPACE(1000000)+SPACE(1000000)",
                             "STRTRAN(SPACE(100000),' ',SPACE(100000))", "STR(1,2000000000,2000000000)",
                             "LIKE('*'+SPACE(500000)+'x',SPACE(1000000))", "SPACE(500000)+'x'$SPACE(1000000)",
                             "TRANSFORM(1,REPLICATE('9',1000000))"})
        EXPECT_EQ(errorOf(text), kInvalidArgument) << text;
}

TEST_F(ExpressionTest, AnyArgumentsGiveAValueOrAnError) {
    const QStringList functions =
        QString(
            "LEFT RIGHT SUBSTR STUFF SPACE REPLICATE PADL PADC AT RAT STRTRAN CHRTRAN GETWORDNUM ASC STR VAL "
            "BINTOC ROUND MOD SQRT BITTEST DATE DATETIME DTOS TTOC CTOD CTOT DOW GOMONTH TRANSFORM MAX "
            "INLIST")
            .split(u' ');
    const QStringList values = {
        "0",  "1",      "-1",          "3",    "2147483647", "-2147483648",         "10^35", "1/3",
        "''", "snazev", "'@LZ$ .9,9'", "ddat", "{}",         "{^9999-12-31 23:59}", "sleva", "BINTOC(1)"};
    // The comma stands five times among nine joints, so more than half of the draws start a new
    // argument and the rest extend the current one.
    const QStringList joints = {",", ",", ",", ",", ",", "+", "-", "^", "%"};
    // The fixed seed gives the same texts on each run, so a failure can be repeated.
    std::mt19937 random(1);
    const auto any = [&](const QStringList& list) { return list[random() % list.size()]; };
    int answered = 0;
    for (int round = 0; round < 30'000; ++round) {
        QString text = any(functions) + u'(' + any(values);
        // Adds none to three further values, so a call has between one and four.
        for (int more = random() % 4; more > 0; --more)
            text += any(joints) + any(values);
        answered += errorOf(text + u')') == 0;
    }
    // Guards the test itself: if nearly all texts were refused, the functions would hardly be
    // exercised.
    EXPECT_GT(answered, 1000);
}

}  // namespace
}  // namespace dms
