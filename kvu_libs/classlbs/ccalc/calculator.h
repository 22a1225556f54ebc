#pragma once

#include <functional>

#include "platform/values/decimal.h"

namespace dms {

/// The keys and the display of a pocket calculator. It works from left to right, on exact decimals, with the
/// decimal comma. A calculation that has no result puts its error on the display; only a digit or a clearing
/// key takes it off.
class Calculator {
public:
    enum class Operator { Add, Subtract, Multiply, Divide };

    QString display() const { return error_.isEmpty() ? display_ : error_; }
    /// Zero, and nothing typed yet.
    bool isNeutral() const;
    /// The number on the display; nothing while that shows an error.
    std::optional<Decimal> result() const;

    /// Shows a value with its decimals, unless they are all zeros, and drops the pending operation.
    void start(const Decimal& value, int decimals);

    void digit(int digit);
    void comma();
    void back();
    void clearEntry();
    /// Also drops the pending operation. The memory stays.
    void clear();

    /// Finishes the pending operation first, if its second operand has been entered.
    void operate(Operator next);
    /// Each further press repeats the operation on its result.
    void equals();
    /// Makes the display that many per cent of the left operand; does nothing without a pending operator.
    void percent();

    // These three work on the display, and leave an unfinished operation pending.
    void negate();
    void squareRoot();
    void reciprocal();

    void memoryClear() { memory_.clear(); }
    void memoryRecall();
    void memoryStore();
    /// The sum has as many decimals as the longer of the two numbers.
    void memoryAdd();

private:
    enum class Stage {
        AwaitsOperand,  ///< the operator was the last thing entered
        HasOperand,
        Percent,   ///< the operand is a percentage, whatever the display has come to show
        Finished,  ///< equals repeats it
    };
    struct Operation {
        Operator op;
        Decimal left;
        Decimal percentBase;  ///< the left operand at the operator key
        Decimal right;        ///< in the last two stages
        Stage stage = Stage::AwaitsOperand;
    };

    Decimal shown() const;
    void enter(const QString& text);
    void showResult(const Decimal& number);
    void finishOperation();
    void transform(const std::function<Decimal(const Decimal&)>& function);
    void calculate(const std::function<void()>& steps);

    QString display_ = "0,";
    QString error_;
    QString memory_;
    std::optional<Operation> pending_;
    bool entered_ = false;       ///< tells a typed "0," from the neutral display
    bool startsNumber_ = false;  ///< the next digit replaces the display
};

}  // namespace dms
