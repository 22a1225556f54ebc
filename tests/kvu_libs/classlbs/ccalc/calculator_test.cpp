/*
 * Tests the calculator at two levels. Key strings are fed straight to the Calculator class and its
 * display is compared, which covers the arithmetic without a window. The window tests then open it
 * over a text box by typing "k", act in it through steps registered beforehand, and look at what
 * reached the box or its table. The memory is shared between windows, so its test needs two forms.
 */
#include <QBoxLayout>

#include "kvu_libs/classlbs/ccalc/cfrmcalc.h"
#include "tests/support/windows/when_shown.h"
#include "tests/support/windows/windows.h"
#include "tests/support/workshop/test_workshop.h"

namespace dms {
namespace {

QString displayAfter(const QString& keys) {
    const std::map<QChar, void (Calculator::*)()> named{
        {u',', &Calculator::comma},       {u'=', &Calculator::equals},       {u'%', &Calculator::percent},
        {u'n', &Calculator::negate},      {u'q', &Calculator::squareRoot},   {u'i', &Calculator::reciprocal},
        {u'<', &Calculator::back},        {u'C', &Calculator::clear},        {u'E', &Calculator::clearEntry},
        {u'S', &Calculator::memoryStore}, {u'R', &Calculator::memoryRecall}, {u'P', &Calculator::memoryAdd}};
    Calculator calculator;
    for (const QChar key : keys) {
        if (key.isDigit())
            calculator.digit(key.digitValue());
        else if (named.contains(key))
            (calculator.*named.at(key))();
        else
            calculator.operate(static_cast<Calculator::Operator>(QStringView(u"+-*/").indexOf(key)));
    }
    return calculator.display();
}

TEST(Calculator, ShowsWhatItsKeysAskFor) {
    // Operations run from left to right without precedence: 2+3*4 gives 20. Repeating equals
    // repeats the last step, so 2+3=== goes 5, 8, 11. Percent takes its share of the first
    // operand: in 200+10% the 10 becomes 20, hence 220, and 50*10% is 50*5, or 250. After an error
    // the next number starts afresh, as in 1/0=+7. Clearing leaves the memory alone: 3PC4,25PCR
    // recalls 7,25.
    const std::pair<const char*, const char*> cases[] = {
        {"7/2=", "3,5"},
        {"2-5=", "-3"},
        {"4i", "0,25"},
        {"16q", "4"},
        {"0,1+0,2=", "0,3"},
        {",5", "5"},
        {"1,,5", "1,5"},
        {"12<<", ""},
        {"5<+2=", "2"},
        {"2+3+4=", "9"},
        {"2+3*4=", "20"},
        {"2+*3=", "6"},
        {"2+9q=", "5"},
        {"2+3===", "11"},
        {"2+3=4=", "8"},
        {"2+3=+1=", "6"},
        {"2+3=4+1=", "5"},
        {"2+7=q=", "3"},
        {"2+9E3=", "5"},
        {"2+C3=", "3"},
        {"12=3", "123"},
        {"200+10%", "20"},
        {"200+10%=", "220"},
        {"50*10%=", "250"},
        {"200-10%=", "180"},
        {"200/10%=", "10"},
        {"200+10%%7==", "220"},
        {"200+10%+5=", "225"},
        {"5%", "5"},
        {"3PC4,25PCR", "7,25"},
        {"1,5SC2,5PR", "4,0"},
        {"3SC2+R+1=", "6"},
        {"1/0=+7", "7"},
        {"i", "Nulou nelze dělit"},
        {"4nq", "Záporné číslo nelze odmocnit"},
        {"999999999999999999*==", "Číslo je příliš velké"},
    };
    for (const auto& [keys, expected] : cases)
        EXPECT_EQ(displayAfter(keys), expected) << keys;
}

// A form with one box bound to the field ceny.cena, so that a confirmed result can be followed
// into the table.
struct PriceForm : Form {
    explicit PriceForm(Context& context) : Form(context, "cena") {}
    void createMembers() override {
        (new QVBoxLayout(this))->addWidget(price = new ctextbox(this, "txtCena", "ceny.cena"));
    }
    ctextbox* price = nullptr;
};

class CalculatorWindow : public testing::Test, public TestWorkshop {
protected:
    CalculatorWindow() {
        // Gives text boxes their calculator; the tests rely on it when they type "k" into a
        // focused box.
        context().variables.addCalculator = addCalculatorTo;
        session().createCursor("ceny", Structure::parse("cena N(6,2)")).insert({{"cena", 12.5_d}});
    }

    FormPtr<PriceForm> open() {
        auto form = createForm<PriceForm>(context());
        showWindow(*form);
        return form;
    }
    Decimal priceAfter(PriceForm& form, const std::function<void(cfrmcalc&)>& steps) {
        // Must exist before "k" is typed, because the steps run while the calculator is open and
        // the price is read after it has gone.
        const WhenShown calculator("cfrmcalc", steps);
        showWindow(form);
        form.price->setFocus();
        typeText("k");
        return table("ceny").number("cena");
    }
};

TEST_F(CalculatorWindow, WritesBackOnlyAResultThatWasConfirmed) {
    const auto form = open();
    EXPECT_EQ(priceAfter(*form,
                         [](cfrmcalc& window) {
                             // The window starts from the box's value. 12,50/3 is 4,1666…, which
                             // the field with two decimals keeps as 4,17.
                             EXPECT_EQ(member<TextBox>(window, "txtText").text(), "12,50");
                             typeText("/3");
                             pressKey(Qt::Key_Return);
                             click(window, "Ccmdok1");
                         }),
              4.17_d);
    // An error confirmed with OK, a cancel and a closed window all leave the price alone. Escape
    // is pressed twice because the first one only clears the display.
    const std::function<void(cfrmcalc&)> withoutResult[] = {
        [](cfrmcalc& window) { typeText("/0="), click(window, "Ccmdok1"); },
        [](cfrmcalc&) { pressKey(Qt::Key_Escape), pressKey(Qt::Key_Escape); },
        [](cfrmcalc& window) { typeText("*2="), window.close(); },
    };
    for (const auto& steps : withoutResult)
        EXPECT_EQ(priceAfter(*form, steps), 4.17_d);

    // 4,17 times 10000 is 41700, too much for N(6,2): the write fails with an error and the old
    // price stays.
    EXPECT_EQ(priceAfter(*form, [](cfrmcalc& window) { typeText("*10000="), click(window, "Ccmdok1"); }),
              4.17_d);
    EXPECT_EQ(takeErrors().size(), 1u) << "too wide for the field";
}

TEST_F(CalculatorWindow, GivesAnUnboundBoxTheResultAsItsValue) {
    const auto form = open();
    // Bound to no field, this box keeps the result as its own value, and the price in the table
    // must not change.
    auto* count = new ctextbox(form.get(), "txtKusy");
    form->layout()->addWidget(count);
    count->setValue(3);
    const WhenShown calculator("cfrmcalc", [](cfrmcalc& window) {
        EXPECT_EQ(member<TextBox>(window, "txtText").text(), "3");
        typeText("*1,5=");
        click(window, "Ccmdok1");
    });
    count->setFocus();
    typeText("k");
    EXPECT_EQ(count->value(), Value(4.5_d));
    EXPECT_EQ(table("ceny").number("cena"), 12.5_d);
}

TEST_F(CalculatorWindow, ShowsALongNumberWhole) {
    const auto form = open();
    priceAfter(*form, [](cfrmcalc& window) {
        const auto& display = member<TextBox>(window, "txtText");
        // Adds the width of the text to the cursor's place, which gives the right end of the
        // number when the cursor stands before its first digit.
        const auto lastDigitShown = [&display] {
            return display.inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x() +
                       QFontMetrics(display.font()).horizontalAdvance(display.text()) <
                   display.width();
        };
        // Noted before the long number is typed: the font may shrink to fit it but must return to
        // this size once the display is cleared.
        const int usualSize = display.font().pointSize();
        pressKey(Qt::Key_Escape);
        typeText("123456789012345678/7=");
        click(window, "cmdzll");
        EXPECT_EQ(display.text(), "-17636684144620811,142857142857142857");
        EXPECT_TRUE(lastDigitShown());
        pressKey(Qt::Key_Escape);
        EXPECT_EQ(display.font().pointSize(), usualSize);
        click(window, "Ccmdstorno1");
    });
}

TEST_F(CalculatorWindow, SharesItsMemoryUntilAFormIsReleased) {
    const auto recall = [](cfrmcalc& window) { click(window, "cmdmr"), click(window, "Ccmdok1"); };
    const auto first = open();
    const auto second = open();
    priceAfter(*first, [](cfrmcalc& window) {
        // Stores 12,5*2 = 25 in the memory and then cancels: the price stays as it was, but the
        // memory keeps its value for the other form.
        typeText("*2="), click(window, "cmdms"), click(window, "Ccmdstorno1");
    });
    EXPECT_EQ(priceAfter(*second, recall), 25);
    // Releasing either form empties the shared memory, so the form that is still open now recalls
    // 0.
    first->release();
    EXPECT_EQ(priceAfter(*second, recall), 0);
}

}  // namespace
}  // namespace dms
