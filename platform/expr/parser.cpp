/*
 * Compiles the text of an expression into a tree of immutable nodes. The text is cut into tokens
 * up front; `expression` and `operand` then call each other, moving the shared index `next_`
 * forward, and `finish` completes a node after its operands. Fields, variables and functions are
 * looked up here, once, so an unknown name fails before anything is evaluated. The parser refers
 * to the caller's text and scope and lives for the one call of `parse`, while the nodes own or
 * share what they need afterwards.
 */
#include <QScopedValueRollback>

#include "platform/expr/bounds.h"
#include "platform/expr/functions/functions.h"
#include "platform/expr/lexer.h"
#include "platform/expr/operators.h"
#include "platform/values/text.h"

namespace dms::expr {
namespace {

class Parser {
public:
    Parser(const QString& text, const Scope& scope)
        : text_(text),
          scope_(scope),
          tokens_(tokenize(text)),
          environment_(std::make_shared<const Environment>(Environment{scope.formats, scope.now})) {}

    NodePointer whole() {
        // The node is copied because finished nodes are constant and the root takes the whole
        // text, with its outer brackets and blanks.
        Node root = *expression(kOr);
        if (peek().kind != Token::Kind::End)
            throw fault("Chybí operátor", peek());
        root.text = text_;
        return std::make_shared<const Node>(std::move(root));
    }

private:
    // The index never passes the End token: it moves on only over a token already recognised as a
    // symbol, literal or name.
    const Token& peek() const { return tokens_[next_]; }
    QStringView nextSymbol() const {
        return peek().kind == Token::Kind::Symbol ? peek().spelling : QStringView();
    }

    bool take(QStringView symbol) {
        const bool seen = nextSymbol() == symbol;
        next_ += seen;
        return seen;
    }

    void takeClosingBracket() {
        if (!take(u")"))
            throw fault("Chybí pravá závorka", peek());
    }

    Error fault(const QString& what, const Token& place, int number = kSyntaxError) const {
        return faultAt(number, what, text_, place.start);
    }

    // Serves two limits. `nesting_` bounds the recursion of the parser, which "((1))" deepens
    // without adding nodes; `depth` bounds that of evaluation, which "1+2+3" deepens to 3 although
    // the loop in `expression` reads it without nesting further.
    void checkDepth(int depth, const Token& place) const {
        if (depth > kMaxDepth)
            throw fault("Příliš hluboké vnoření", place);
    }

    /// Completes a node that began at `first` and ends with the token last taken.
    NodePointer finish(Node node, const Token& first) const {
        for (const auto& operand : node.operands)
            node.depth = std::max(node.depth, operand->depth + 1);
        checkDepth(node.depth, first);
        // The text runs to the last token taken, so a node must be finished before anything behind
        // it is read.
        node.text = text_.sliced(first.start, tokens_[next_ - 1].end - first.start);
        return std::make_shared<const Node>(std::move(node));
    }

    /// Reads on as long as the operators bind at least as tightly as `loosest`.
    NodePointer expression(int loosest) {
        const Token& first = peek();
        // Restores the count on leaving, also when a fault is thrown.
        const QScopedValueRollback deeper(nesting_, nesting_ + 1);
        checkDepth(nesting_, first);

        NodePointer left = operand();
        for (const Operator* infix; (infix = findInfix(nextSymbol())) && infix->precedence >= loosest;) {
            ++next_;
            // Asking for a tighter operator on the right makes equal ones group to the left: in
            // 1-2-3 the right side of the first minus is just 2, giving (1-2)-3. In 1+2*3 it reads
            // on and takes 2*3. Likewise 2^3^2 is (2^3)^2 = 64.
            const NodePointer right = expression(infix->precedence + 1);
            left = finish({.compute = infix->compute,
                           .operands = {left, right},
                           .symbol = infix->symbol,
                           .isSum = infix->symbol == u"+"},
                          first);
        }
        return left;
    }

    NodePointer operand() {
        const Token& first = peek();
        if (const Operator* prefix = findPrefix(nextSymbol())) {
            ++next_;
            // The operator's own precedence lets it repeat, as in `not not a`, and take in
            // whatever binds tighter.
            const NodePointer inner = expression(prefix->precedence);
            return finish({.compute = prefix->compute, .operands = {inner}, .symbol = prefix->symbol}, first);
        }
        if (take(u"(")) {
            const NodePointer inner = expression(kOr);
            takeClosingBracket();
            return inner;
        }
        if (first.kind != Token::Kind::Literal && first.kind != Token::Kind::Name)
            throw fault("Chybí hodnota", first);
        ++next_;
        // A name before a bracket is a call even if a field has that name. The closing bracket is
        // consumed before `finish` runs, so it belongs to the node's text.
        if (first.kind == Token::Kind::Name)
            return finish(take(u"(") ? call(first) : fieldOrVariable(first), first);
        return finish({.compute = [value = first.literal](const Node&, const Row*) { return value; },
                       .literal = first.literal},
                      first);
    }

    Node fieldOrVariable(const Token& name) const {
        // With alias "T", "t.price" is looked up as "price". An empty alias leaves just ".", with
        // which no name begins, so nothing is stripped.
        const QString alias = lower(trim(scope_.rowAlias)) + u'.';
        const QString field =
            name.spelling.startsWith(alias) ? name.spelling.mid(alias.size()) : name.spelling;
        // A field hides a variable of the same name. Its position is fixed now, so the rows
        // evaluated later must have their fields in the same order.
        if (const auto position = scope_.row.find(field)) {
            return {.compute = [](const Node& node,
                                  const Row* row) { return requiredRow(row).valueAt(*node.field); },
                    .field = position};
        }
        // The source is asked for once, now, under the full name; its value is fetched anew at
        // each evaluation.
        if (ValueSource source = scope_.variables ? scope_.variables(name.spelling) : nullptr)
            return {.compute = [source = std::move(source)](const Node&, const Row*) { return source(); }};
        throw fault("Neznámý název " + name.spelling, name, kNameNotFound);
    }

    Node call(const Token& name) {
        // A function of the caller's takes precedence over a built-in one of the same name, and
        // its argument count is not checked here.
        const ExpressionFunction own = scope_.functions.value(name.spelling);
        const Function* builtIn = own ? nullptr : findFunction(name.spelling);
        if (!own && !builtIn)
            throw fault("Neznámá funkce " + name.spelling, name, kNameNotFound);

        Node node;
        if (!take(u")")) {
            do {
                node.operands.push_back(expression(kOr));
            } while (take(u","));
            takeClosingBracket();
        }
        const auto count = std::ssize(node.operands);
        if (builtIn && (count < builtIn->fewest || count > builtIn->most))
            throw fault("Nesprávný počet argumentů funkce " + upper(name.spelling), name);
        node.compute = builtIn ? computationOf(*builtIn, environment_) : computationOf(own);
        // `symbol` is only a view, so it is taken from the function table; the token's spelling
        // disappears with the parser.
        if (builtIn)
            node.symbol = builtIn->name;
        return node;
    }

    const QString& text_;
    const Scope& scope_;
    const std::vector<Token> tokens_;
    const std::shared_ptr<const Environment> environment_;
    size_t next_ = 0;
    int nesting_ = 0;
};

}  // namespace

NodePointer parse(const QString& text, const Scope& scope) {
    // Tested before the text is cut into tokens; the position reported is that of the first
    // character too many.
    if (text.size() > kMaxSourceLength)
        throw faultAt(kSyntaxError, "Příliš mnoho znaků", text, kMaxSourceLength);
    return Parser(text, scope).whole();
}

}  // namespace dms::expr
