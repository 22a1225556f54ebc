/*
 * Cuts the text of an expression into tokens and builds the messages for faults in it. `next`
 * skips white space, notes the start, and lets `read` choose a reader by the first character; the
 * readers move `at_` past what they consume, and the token's end is taken from there. Alternative
 * spellings are reduced to one, so the parser has a single form of an operator to look up. The
 * first fault throws, with the start of the current token as its position.
 */
#include "platform/expr/lexer.h"

#include "platform/values/formats.h"
#include "platform/values/text.h"

namespace dms::expr {
namespace {

struct Spelling {
    QStringView written;
    QStringView usual;
};

// The longer of two spellings that begin alike comes first.
constexpr Spelling kSymbols[] = {{u".and.", u"and"}, {u".or.", u"or"}, {u".not.", u"not"}, {u"**", u"^"},
                                 {u"==", u"=="},     {u"<>", u"<>"},   {u"!=", u"<>"},     {u"<=", u"<="},
                                 {u"=<", u"<="},     {u">=", u">="},   {u"=>", u">="},     {u"#", u"<>"},
                                 {u"!", u"not"}};
// Tried after kSymbols, so that "<=" is not split into "<" and "=".
constexpr QStringView kSingleSymbols = u"+-*/%^=<>$(),";

bool startsName(QChar c) {
    return c.isLetter() || c == u'_';
}

class Lexer {
public:
    explicit Lexer(const QString& text) : text_(text) {}

    Token next() {
        while (peek().isSpace())
            ++at_;
        start_ = at_;
        Token token = read();
        token.start = start_;
        token.end = at_;
        return token;
    }

private:
    static Token literal(Value value) { return {.kind = Token::Kind::Literal, .literal = std::move(value)}; }
    static Token symbol(QStringView usual) {
        return {.kind = Token::Kind::Symbol, .spelling = usual.toString()};
    }

    // Past the end this gives a null character, which is no space, digit or letter, so the reading
    // loops stop there by themselves.
    QChar peek(int ahead = 0) const { return at_ + ahead < text_.size() ? text_[at_ + ahead] : QChar(); }
    bool sees(QStringView word) const {
        return QStringView(text_).sliced(at_).startsWith(word, Qt::CaseInsensitive);
    }
    // A point after a number or name may belong to an operator: "1.and.x" has to be read as 1,
    // and, x, not as "1." followed by a name.
    bool seesDottedOperator() const { return sees(u".and.") || sees(u".or.") || sees(u".not."); }

    bool take(QStringView word) {
        const bool seen = sees(word);
        at_ += seen ? word.size() : 0;
        return seen;
    }

    Error fault(const QString& what) const { return faultAt(kSyntaxError, what, text_, start_); }

    Token read() {
        const QChar c = peek();
        // Decided by position, because the null character from `peek` could also stand in the text
        // itself.
        if (at_ == text_.size())
            return {};
        // A leading point counts as a number only before a digit; otherwise it is left for ".t.",
        // ".null." and the dotted operators below. A sign is never part of the number: the parser
        // applies it as a prefix operator.
        if (isDigit(c) || (c == u'.' && isDigit(peek(1))))
            return number();
        if (startsName(c))
            return name();
        if (c == u'"' || c == u'\'' || c == u'[')
            return literal(enclosed(c == u'[' ? u']' : c));
        if (c == u'{')
            return calendar(enclosed(u'}').trimmed());
        if (take(u".t.") || take(u".y."))
            return literal(true);
        if (take(u".f.") || take(u".n."))
            return literal(false);
        if (take(u".null."))
            return literal({});
        for (const auto& [written, usual] : kSymbols) {
            if (take(written))
                return symbol(usual);
        }
        if (!kSingleSymbols.contains(c))
            throw fault(QString("Nepovolený znak „%1“").arg(c));
        return symbol(QStringView(text_).sliced(at_++, 1));
    }

    Token number() {
        while (isDigit(peek()))
            ++at_;
        if (!seesDottedOperator() && take(u".")) {
            while (isDigit(peek()))
                ++at_;
        }
        const auto value = Decimal::parse(QStringView(text_).sliced(start_, at_ - start_));
        if (!value)
            throw fault("Příliš velké číslo");
        return literal(*value);
    }

    QString word() {
        const qsizetype first = at_;
        while (startsName(peek()) || isDigit(peek()))
            ++at_;
        return lower(text_.sliced(first, at_ - first));
    }

    Token name() {
        QString name = word();
        // The reserved words are compared with the whole first word, so "order" is not split after
        // "or". The parts after a point are not compared, so "t.null" remains a name.
        if (name == u"and" || name == u"or" || name == u"not")
            return symbol(name);
        if (name == u"null")
            return literal({});
        // Both separators end up as a point: "T->Price" and "t.price" give the same spelling.
        while (!seesDottedOperator() && (take(u".") || take(u"->"))) {
            if (!startsName(peek()))
                throw fault("Neúplný název");
            name += u'.' + word();
        }
        return {.kind = Token::Kind::Name, .spelling = name};
    }

    QString enclosed(QChar closing) {
        // `start_` is still on the opening character. There is no escape: the first closing
        // character ends the text, so a text with an apostrophe must be enclosed in double quotes
        // or square brackets.
        const qsizetype end = text_.indexOf(closing, start_ + 1);
        if (end < 0)
            throw fault(QString("Chybí uzavírací znak %1").arg(closing));
        at_ = end + 1;
        return text_.sliced(start_ + 1, end - start_ - 1);
    }

    /// Only the year-first form and the empty one, so that a stored text means the same in every session.
    Token calendar(const QString& written) const {
        const auto value =
            parseValue(written, written.contains(u':') ? Value::Type::DateTime : Value::Type::Date);
        if (!value || !(value->isEmpty() || written.startsWith(u'^')))
            throw fault("Neplatné datum");
        return literal(*value);
    }

    const QString& text_;
    qsizetype start_ = 0;
    qsizetype at_ = 0;
};

}  // namespace

std::vector<Token> tokenize(const QString& text) {
    Lexer lexer(text);
    std::vector<Token> tokens;
    // The body runs at least once, so even an empty text yields the End token, on which the parser
    // relies to stop.
    do {
        tokens.push_back(lexer.next());
    } while (tokens.back().kind != Token::Kind::End);
    return tokens;
}

Error faultAt(int number, const QString& fault, const QString& text, qsizetype position,
              std::source_location where) {
    // Positions are counted from 0 in the code and shown from 1. The message carries an excerpt,
    // while the whole text goes along as a separate argument.
    return Error(
        number,
        QString("%1 ve výrazu „%2“ (znak %3).").arg(fault, excerpt(text), QString::number(position + 1)),
        text, where);
}

QString excerpt(const QString& text) {
    constexpr qsizetype kRoom = 200;
    return text.size() <= kRoom ? text : text.left(kRoom) + u'…';
}

}  // namespace dms::expr
