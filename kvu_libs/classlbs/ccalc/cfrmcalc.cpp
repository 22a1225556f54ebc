/*
 * Puts a window around a Calculator and opens it for the number boxes of a form. A calculator key,
 * clicked or typed, runs its action through press(), which then refreshes the display. mcalc()
 * loads the box's number into the shared window, shows it modally and, when lnReturn is 1, writes
 * lnRetval back to the box. finish() fills both fields before it hides the window, and showEvent()
 * clears lnReturn, so each use starts out as not confirmed.
 */
#include "kvu_libs/classlbs/ccalc/cfrmcalc.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QStyle>

#include "kvu_libs/classlbs/ccontrols/dialog_parts.h"
#include "kvu_libs/classlbs/ccontrols/panels/containers.h"
#include "platform/widgets/appearance.h"

namespace dms {
namespace {

constexpr QSize kKeySize{48, 34};
constexpr int kDisplayPoints = 14;
/// A display of full precision, sign and comma included, still fits at this size.
constexpr int kSmallestDisplayPoints = 7;
/// What a line edit keeps free on either side of its text, inside the frame.
constexpr int kTextInset = 2;
// Indexed by the digit itself, so the caption of 0 comes first.
constexpr const char* kDigitCaptions[] = {"KVU331", "KVU322", "KVU323", "KVU324", "KVU325",
                                          "KVU326", "KVU327", "KVU328", "KVU329", "KVU330"};

// The width left for the text in pixels: a box 200 wide with a frame of 1 and no text margins has
// 200 - 2 * (1 + 2) = 194.
int roomForText(const QLineEdit& box) {
    const int frame = box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &box);
    const QMargins margins = box.textMargins();
    return box.width() - 2 * (frame + kTextInset) - margins.left() - margins.right();
}

// The picture of the bound field decides; the box's own counts only when no field is found.
int decimalsOf(const TextBox& box) {
    const Field* field = box.controlSource().field(box.context());
    return InputMask(field ? field->picture() : box.picture()).decimals();
}

}  // namespace

bool cfrmcalc::Load() {
    session().settings().formats.decimalPoint = u',';
    return true;
}

void cfrmcalc::createMembers() {
    csparam::createMembers();
    setWindowTitle(text("KVU314"));
    setWindowIcon(picture("CALC.ICO"));
    // The window takes exactly the size its layout asks for and cannot be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    createDisplay();
    createKeys();
    Ccmdok1->setText(text("KVU315"));
    Ccmdok1->onClick = [this] { finish(calculator.result()); };
    setDefaultButton(Ccmdok1);
    Ccmdstorno1->setText(text("KVU59"));
    Ccmdstorno1->onClick = [this] { finish({}); };
    // So that one Tab leads from the last digit to OK.
    setTabOrder(equals_, Ccmdok1);
    setTabOrder(Ccmdok1, Ccmdstorno1);
}

void cfrmcalc::createDisplay() {
    // The text is read through the binding, so a change in the calculator shows only after a
    // refresh.
    txtText_ = new ctextbox(this, "txtText", Binding([this] { return Value(calculator.display()); }));
    txtText_->setEnabled(false);
    txtText_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtText_->setFont(QFont(font().family(), kDisplayPoints));
    txtText_->setFixedHeight(txtText_->sizeHint().height());  // also when a long number takes smaller type
    // Disabled, the box takes neither focus nor typing, but it would be drawn greyed. It therefore
    // borrows the active colours for its text and background.
    QPalette readable = txtText_->palette();
    for (const auto role : {QPalette::Text, QPalette::Base})
        readable.setColor(QPalette::Disabled, role, readable.color(QPalette::Active, role));
    txtText_->setPalette(readable);
    body->addWidget(txtText_);
}

void cfrmcalc::createKeys() {
    auto* frame = new cshape10c(this, "Cshape10c2");
    auto* group = new Container(frame, "cmgOperators");
    (new QVBoxLayout(frame))->addWidget(group);
    body->addWidget(frame);
    keys_ = new QGridLayout(group);
    keys_->setContentsMargins({});
    keys_->setSpacing(4);

    using enum Calculator::Operator;
    // operate() needs an argument, so it is wrapped here; the keys without one pass their
    // Calculator method as it is.
    const auto operatorKey = [](Calculator::Operator op) { return [op](Calculator& c) { c.operate(op); }; };
    addKey(4, 4, "cmdplus", "plus.bmp", operatorKey(Add), u'+');
    addKey(3, 4, "cmdminus", "minus.bmp", operatorKey(Subtract), u'-');
    addKey(1, 4, "cmddeleno", "deleno.bmp", operatorKey(Divide), u'/');
    addKey(2, 4, "cmdkrat", "krat.bmp", operatorKey(Multiply), u'*');
    addKey(0, 5, "cmdclear", "KVU316", &Calculator::clear);
    addKey(0, 4, "cmdce", "KVU317", &Calculator::clearEntry);
    addKey(0, 3, "cmdback", "recrev_red.bmp", &Calculator::back);
    addKey(4, 2, "cmdzll", "KVU318", &Calculator::negate);
    addKey(1, 5, "cmdsqrt", "KVU319", &Calculator::squareRoot);
    addKey(2, 5, "cmdproc", "KVU320", &Calculator::percent);
    addKey(3, 5, "cmd1x", "KVU321", &Calculator::reciprocal);
    for (const int digit : {1, 2, 3, 4, 5, 6, 7, 8, 9, 0}) {
        // Row 1 holds 7 to 9 and row 3 holds 1 to 3. For 8 the row is 3 - 7 / 3 = 1 and the column
        // 1 + 7 % 3 = 2; 0 stands apart in row 4.
        const int row = digit == 0 ? 4 : 3 - (digit - 1) / 3;
        const int column = digit == 0 ? 1 : 1 + (digit - 1) % 3;
        const auto enter = [this, digit](Calculator& c) {
            c.digit(digit);
            // equals_ is read at the click, not here, where it is still null: createKeys() assigns
            // it last.
            equals_->setFocus();
        };
        addKey(row, column, QString("cmdtl%1").arg(digit), kDigitCaptions[digit], enter, QChar(u'0' + digit));
    }
    addKey(4, 3, "cmddes", "KVU332", &Calculator::comma, u',');
    addKey(1, 0, "cmdmc", "KVU333", &Calculator::memoryClear);
    addKey(2, 0, "cmdmr", "KVU334", &Calculator::memoryRecall);
    addKey(3, 0, "cmdms", "KVU335", &Calculator::memoryStore);
    addKey(4, 0, "cmdmplus", "KVU336", &Calculator::memoryAdd);
    equals_ = addKey(4, 5, "cmdrovno", "rovno_red.bmp", &Calculator::equals, u'=');
}

/// `face` is the name of a picture, or a language key.
Button* cfrmcalc::addKey(int row, int column, const QString& name, const QString& face, const Action& action,
                         QChar typed) {
    auto* key = new Button(keys_->parentWidget(), name);
    if (face.endsWith(".bmp"))
        key->setPicture(face);
    else
        key->setText(text(face));
    key->setFixedSize(kKeySize);
    key->onClick = [this, action] { press(action); };
    keys_->addWidget(key, row, column);
    // KeyPress() finds keys by this character, so it must be unique: a second key with the same
    // one would replace the first. A key without a character can only be clicked.
    if (!typed.isNull())
        typedKeys_[typed] = key;
    return key;
}

void cfrmcalc::press(const Action& action) {
    action(calculator);
    refresh();
}

void cfrmcalc::refresh() {
    // Has to come first, because the text measured below must already be the new one.
    csparam::refresh();
    // A long result takes a smaller type rather than losing its last digits at the edge.
    QFont font = txtText_->font();
    const QString shown = txtText_->text();
    // Each refresh starts again from 14 points, so the type grows back once the number is short.
    // If even 7 is too wide, the loop runs out and 7 stays.
    for (int points = kDisplayPoints; points >= kSmallestDisplayPoints; --points) {
        font.setPointSize(points);
        if (QFontMetrics(font).horizontalAdvance(shown) <= roomForText(*txtText_))
            break;
    }
    txtText_->setFont(font);
}

bool cfrmcalc::KeyPress(const QKeyEvent& key) {
    // On a neutral display Esc falls through to the lookup, matches no key and is reported as not
    // handled.
    if (key.key() == Qt::Key_Escape && !calculator.isNeutral()) {
        press(&Calculator::clear);
        return true;
    }
    // Enter is looked up as the equals key. Text that is not exactly one character, such as the
    // empty text of an arrow key, matches nothing.
    const QString typed = isEnterKey(key) ? "=" : key.text();
    const auto button = typed.size() == 1 ? typedKeys_.find(typed.front()) : typedKeys_.end();
    if (button != typedKeys_.end())
        button->second->Click();
    return button != typedKeys_.end();
}

void cfrmcalc::showEvent(QShowEvent* event) {
    csparam::showEvent(event);
    // A spontaneous event comes from the window system, for instance when a minimised window is
    // restored. It is no new use, so answer, position and focus stay.
    if (event->spontaneous())
        return;
    // Otherwise a window closed without finish() would repeat the answer of its last use.
    lnReturn = 0;
    centreOnScreen(*this);
    equals_->setFocus();
    refresh();
}

// An empty result, from Storno or from a calculator in error, leaves 0 in both fields.
void cfrmcalc::finish(std::optional<Decimal> result) {
    lnReturn = result ? 1 : 0;
    lnRetval = result.value_or(0);
    hide();
}

ocalc::ocalc(Form& form) : QWidget(&form), Control(*this, "Ocalc") {
    hide();
}

// Without a box the calculator opens with what it last held, and the result goes nowhere. A box
// whose value is not a number opens nothing.
void ocalc::mcalc(TextBox* box) {
    if (box && !box->value().is(Value::Type::Number))
        return;
    std::shared_ptr<cfrmcalc>& shared = context().variables.goCalc;
    if (!shared || shared->isReleased())
        shared = createForm<cfrmcalc>(context());
    // Destroy() may reset goCalc while the window is open; this reference keeps the object alive
    // until the checks after showModal() are done.
    const std::shared_ptr<cfrmcalc> window = shared;
    if (!window)
        return;
    if (box)
        window->calculator.start(box->value().number(), decimalsOf(*box));
    window->showModal();
    if (box && !window->isReleased() && window->lnReturn == 1) {
        box->setValue(window->lnRetval);
        box->refresh();
    }
}

void ocalc::Destroy() {
    context().variables.goCalc.reset();
}

// The form is the Qt parent of the new member and deletes it.
void addCalculatorTo(Form& form) {
    (new ocalc(form))->start();
}

}  // namespace dms
