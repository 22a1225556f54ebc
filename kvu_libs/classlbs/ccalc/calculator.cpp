/*
 * Turns key presses into the text on a calculator's display and into at most one pending
 * operation. The display text is itself the current number: typing edits it, and shown() parses it
 * whenever a calculation needs an operand. Whatever changes the display by key or result goes
 * through enter(), which also notes that a waiting operator now has its operand. Calculations run
 * inside calculate(), which turns an Error into a message and blocks further calculations while it
 * shows.
 */
#include "kvu_libs/classlbs/ccalc/calculator.h"

#include "platform/values/error.h"

namespace dms {
namespace {

constexpr QChar kComma = u',';
constexpr QStringView kNeutral = u"0,";
constexpr int kMostTypedDigits = 18;

/// What the back key leaves of a number, down to nothing or a lone sign, is a number too.
Decimal numberIn(const QString& text) {
    // A number still being typed may end in a comma: "7," is read as 7.
    return Decimal::parse(text.endsWith(kComma) ? text.chopped(1) : text).value_or(0);
}

int decimalsIn(const QString& text) {
    // The part after the first comma: "12,50" gives 2, and a text without a comma 0.
    return static_cast<int>(text.section(kComma, 1).size());
}

Decimal combine(const Decimal& left, Calculator::Operator op, const Decimal& right) {
    switch (op) {
        case Calculator::Operator::Add:
            return left + right;
        case Calculator::Operator::Subtract:
            return left - right;
        case Calculator::Operator::Multiply:
            return left * right;
        case Calculator::Operator::Divide:
            break;
    }
    return left / right;
}

QString errorDisplay(const Error& error) {
    if (error.number() == kDivisionByZero)
        return "Nulou nelze dělit";
    // Every other error reads as a root of a negative number, so a step that can fail in a new way
    // needs a branch of its own.
    return error.number() == kNumericOverflow ? "Číslo je příliš velké" : "Záporné číslo nelze odmocnit";
}

}  // namespace

bool Calculator::isNeutral() const {
    // A typed "0" and comma show the same text but are not neutral, so a 5 then gives "0,5" and
    // not "5".
    return error_.isEmpty() && !entered_ && display_ == kNeutral;
}

std::optional<Decimal> Calculator::result() const {
    return error_.isEmpty() ? std::optional(shown()) : std::nullopt;
}

Decimal Calculator::shown() const {
    return numberIn(display_);
}

void Calculator::start(const Decimal& value, int decimals) {
    clear();
    // With `decimals` 2, 12,5 is shown as "12,50" and a value without decimals as "12". Decimals
    // beyond the number asked for are kept.
    display_ = value.toString(value.decimals() == 0 ? 0 : std::max(decimals, value.decimals()), kComma);
}

void Calculator::enter(const QString& text) {
    display_ = text;
    error_.clear();
    entered_ = true;
    if (pending_ && pending_->stage == Stage::AwaitsOperand)
        pending_->stage = Stage::HasOperand;
}

void Calculator::digit(int digit) {
    // The flag is tested first so that each digit uses it up. A lone "0" is replaced as well: 0
    // and 5 give "5", not "05".
    const bool anew = std::exchange(startsNumber_, false) || isNeutral() || display_ == u"0";
    // The limit counts digits on both sides of the comma; one too many is ignored. A new number is
    // exempt, since the old text is dropped.
    if (anew || std::ranges::count_if(display_, [](QChar c) { return c.isDigit(); }) < kMostTypedDigits)
        enter((anew ? QString() : display_) + QString::number(digit));
}

void Calculator::comma() {
    if (error_.isEmpty() && !display_.isEmpty() && !display_.contains(kComma))
        enter(display_ + kComma);
}

void Calculator::back() {
    // On an empty display the length is -1, for which left() returns the whole, still empty, text.
    if (error_.isEmpty())
        enter(display_.left(display_.size() - 1));
}

void Calculator::clearEntry() {
    enter(kNeutral.toString());
    // Has to follow enter(), which sets it.
    entered_ = false;
}

void Calculator::clear() {
    pending_.reset();
    clearEntry();
}

void Calculator::showResult(const Decimal& number) {
    // Written with all its decimals, so that shown() reads the same number back.
    enter(number.toString(number.decimals(), kComma));
    startsNumber_ = true;
}

void Calculator::calculate(const std::function<void()>& steps) {
    if (!error_.isEmpty())
        return;
    try {
        steps();
    } catch (const Error& error) {
        clear();
        // Set after clear(), which would wipe it. The memory survives an error.
        error_ = errorDisplay(error);
        startsNumber_ = true;
    }
}

void Calculator::finishOperation() {
    // The stage moves on before showResult(), whose enter() would otherwise take the result for a
    // typed operand.
    const Stage stage = std::exchange(pending_->stage, Stage::Finished);
    // In the other stages the right operand is already stored. So 5 + 3 = gives 8, and the next
    // equals adds the stored 3 to give 11. Without a second operand, 5 + = takes the displayed 5
    // and gives 10.
    if (stage == Stage::AwaitsOperand || stage == Stage::HasOperand)
        pending_->right = shown();
    pending_->left = combine(pending_->left, pending_->op, pending_->right);
    showResult(pending_->left);
    if (stage == Stage::Percent)
        pending_.reset();
}

void Calculator::operate(Operator next) {
    calculate([&] {
        // 2 + 3 × 4 first becomes 5, then 20. An operator pressed right after another only
        // replaces it.
        if (pending_ && (pending_->stage == Stage::HasOperand || pending_->stage == Stage::Percent))
            finishOperation();
        pending_ = Operation{.op = next, .left = shown(), .percentBase = shown()};
        startsNumber_ = true;
    });
}

void Calculator::equals() {
    calculate([this] {
        if (pending_)
            finishOperation();
        else
            startsNumber_ = false;
    });
}

void Calculator::percent() {
    calculate([this] {
        if (!pending_ || pending_->stage == Stage::Percent)
            return;
        // After equals the left operand holds the result, so the one from the operator key is put
        // back.
        pending_->left = pending_->percentBase;
        // 200 + 10 % stores and shows 20, and equals then gives 220.
        pending_->right = pending_->percentBase * shown() / 100;
        pending_->stage = Stage::Percent;
        showResult(pending_->right);
    });
}

void Calculator::transform(const std::function<Decimal(const Decimal&)>& function) {
    calculate([&] {
        showResult(function(shown()));
        // A changed result ends the repetition by equals. An unfinished operation goes on with the
        // new operand: 5 + 9, root, equals gives 8.
        if (pending_ && pending_->stage == Stage::Finished)
            pending_.reset();
    });
}

void Calculator::negate() {
    transform(std::negate<Decimal>());
}

void Calculator::squareRoot() {
    transform(&Decimal::squareRoot);
}

void Calculator::reciprocal() {
    transform([](const Decimal& number) { return 1 / number; });
}

void Calculator::memoryRecall() {
    enter(memory_);
    // A stored neutral "0," comes back neutral, so the next digit replaces it.
    entered_ = memory_ != kNeutral;
}

void Calculator::memoryStore() {
    if (error_.isEmpty())
        memory_ = display_;
}

void Calculator::memoryAdd() {
    calculate([this] {
        // "1,5" and "2,25" give "3,75". If the sum throws, the memory keeps its old text.
        memory_ = (numberIn(memory_) + shown())
                      .toString(std::max(decimalsIn(memory_), decimalsIn(display_)), kComma);
    });
}

}  // namespace dms
