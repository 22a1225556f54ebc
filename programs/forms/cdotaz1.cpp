/*
 * Asks a question with buttons of the caller's choice and returns the number tied to the pressed
 * one. The constructor parses the button string into `answers_`, and createMembers() lays out
 * picture, text and one button per answer. A button stores its number in `lnReturn` and then
 * releases the form; Escape releases it without storing, which leaves 0. cmessagebox() holds the
 * form by its own pointer, so it can read the result after showModal().
 */
#include "programs/forms/cdotaz1.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QStyle>

#include "platform/widgets/controls/button.h"
#include "platform/widgets/controls/containers.h"
#include "programs/forms/message_boxes.h"

namespace dms {
namespace {

constexpr int kLongestUnwrapped = 480;
constexpr int kGap = 14;

// Reads the parts in pairs: "\<Uložit;1;\<Zahodit;2" gives "&Uložit" with 1 and "&Zahodit" with 2.
// Empty parts are skipped, so "OK;;1" equals "OK;1". A last caption without a value reads as an
// empty string, fails the conversion and throws.
std::vector<std::pair<QString, int>> parseButtons(const QString& list) {
    const QStringList parts = list.trimmed().split(u';', Qt::SkipEmptyParts);
    std::vector<std::pair<QString, int>> buttons;
    for (qsizetype at = 0; at < parts.size(); at += 2) {
        bool isNumber = false;
        const int value = parts.value(at + 1).toInt(&isNumber);
        if (!isNumber)
            throw Error(kInvalidArgument, QString("Tlačítko „%1“ nemá číselnou hodnotu.").arg(parts[at]));
        // Literal ampersands are doubled first, so that Qt shows them; in the reverse order the
        // hot key mark made from "\<" would be doubled too and lost.
        buttons.emplace_back(parts[at].trimmed().replace("&", "&&").replace("\\<", "&"), value);
    }
    // An empty list still needs a way to answer, so it gets a single button with the value 1.
    if (buttons.empty())
        buttons.emplace_back("OK", 1);
    return buttons;
}

std::optional<QStyle::StandardPixmap> standardPicture(Icon icon) {
    switch (icon) {
        case Icon::Stop:
            return QStyle::SP_MessageBoxCritical;
        case Icon::Question:
            return QStyle::SP_MessageBoxQuestion;
        case Icon::Warning:
            return QStyle::SP_MessageBoxWarning;
        case Icon::Information:
            return QStyle::SP_MessageBoxInformation;
        default:
            // No standard picture: iconPicture() then turns to the caller's file.
            return std::nullopt;
    }
}

}  // namespace

// `answers_` is parsed from the member, not from the parameter, which has been moved from by then.
// This relies on `question_` being declared first.
cdotaz1::cdotaz1(Context& caller, Question question)
    : Form(caller, "cdotaz1"), question_(std::move(question)), answers_(parseButtons(question_.buttons)) {}

void cdotaz1::createMembers() {
    setWindowTitle(question_.title);

    auto* top = new QHBoxLayout;
    top->setSpacing(kGap);
    if (const QPixmap picture = iconPicture(); !picture.isNull()) {
        auto* image = new Label(this, "imgIkona");
        image->setPixmap(picture);
        top->addWidget(image, 0, Qt::AlignTop);
    }
    auto* message = new Label(this, "lblText", question_.message);
    // The width must be measured before wrapping is switched on, as that changes the size hint. A
    // text 300 pixels wide stays on one line; one of 900 gets a minimum of 480 and wraps.
    message->setMinimumWidth(std::min(message->sizeHint().width(), kLongestUnwrapped));
    message->setWordWrap(true);
    top->addWidget(message, 1);

    auto* row = new QHBoxLayout;
    row->addStretch();
    addButtons(*row);

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(top);
    layout->addSpacing(kGap);
    layout->addLayout(row);
}

QPixmap cdotaz1::iconPicture() const {
    const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize);
    if (const auto standard = standardPicture(iconOfStyle(question_.icon)))
        return style()->standardIcon(*standard).pixmap(size);
    const FileSystem& files = context().files();
    return files.isFile(question_.iconFile) ? QIcon(files.resolve(question_.iconFile)).pixmap(size)
                                            : QPixmap();
}

void cdotaz1::addButtons(QBoxLayout& row) {
    int number = 0;
    for (const auto& [caption, value] : answers_) {
        auto* button = new Button(this, QString("cmd%1").arg(++number), caption);
        button->onClick = [this, answer = value] {
            lnReturn = answer;
            release();
        };
        row.addWidget(button);
        // The first button is made the default at once, and the requested one takes over when the
        // loop reaches it. With three buttons and a `defaultButton` of 0 or 5, the first therefore
        // stays the default.
        if (number == 1 || number == question_.defaultButton) {
            setDefaultButton(button);
            button->setFocus();
        }
    }
}

bool cdotaz1::KeyPress(const QKeyEvent& event) {
    if (event.key() != Qt::Key_Escape)
        return false;
    release();
    return true;
}

int cmessagebox(Context& context, const QString& title, const QString& message, int icon,
                const QString& buttons, int defaultButton, const QString& iconFile) {
    const auto dialog = createForm<cdotaz1>(
        context, cdotaz1::Question{title, message, icon, buttons, defaultButton, iconFile});
    // Without a form the result is 0, which callers cannot tell from a dialog closed without an
    // answer.
    if (!dialog)
        return 0;
    dialog->showModal();
    return dialog->lnReturn;
}

}  // namespace dms
