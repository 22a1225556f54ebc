/*
 * Turns a numeric message-box style into the desktop's typed box, and the typed answer back into a
 * number. Each hexadecimal digit of the style picks an entry from a constant table, and the
 * answer's place in its own table is the result. The order of the tables is therefore part of the
 * interface.
 */
#include "programs/forms/message_boxes.h"

#include <QApplication>
#include <array>

#include "platform/widgets/form.h"

namespace dms {
namespace {

// Each by its number in a style or a result.
constexpr std::array kButtons{Buttons::Ok,          Buttons::OkCancel, Buttons::AbortRetryIgnore,
                              Buttons::YesNoCancel, Buttons::YesNo,    Buttons::RetryCancel};
constexpr std::array kIcons{Icon::None, Icon::Stop, Icon::Question, Icon::Warning, Icon::Information};
// TimedOut holds place 0, so that Ok comes out as 1 and No as 7.
constexpr std::array kAnswers{Answer::TimedOut, Answer::Ok,     Answer::Cancel, Answer::Abort,
                              Answer::Retry,    Answer::Ignore, Answer::Yes,    Answer::No};

/// A style has one hexadecimal digit each for the buttons, the icon and the default button.
size_t digitOf(int style, int place) {
    // For 292, hexadecimal 124, place 0 gives 4, place 1 gives 2 and place 2 gives 1: Yes and No,
    // question icon, second button.
    return (style >> (4 * place)) & 0xF;
}

template <class Table>
auto entryOf(const Table& table, size_t number) {
    // A number past the end falls back to entry 0, so a button digit of 6 shows a plain OK.
    return table[number < table.size() ? number : 0];
}

QString titleFor(const Desktop& desktop, const std::variant<CaptionOf, QString>& caption) {
    if (const auto* text = std::get_if<QString>(&caption))
        return *text;
    // Null when no window is active or the active one is no Form; the application's caption is
    // used then.
    const auto* form = dynamic_cast<Form*>(QApplication::activeWindow());
    return form && std::get<CaptionOf>(caption) == CaptionOf::ActiveForm ? form->windowTitle()
                                                                         : desktop.applicationCaption();
}

}  // namespace

Icon iconOfStyle(int style) {
    return entryOf(kIcons, digitOf(style, 1));
}

int cmbx(Context& context, const QStringList& texts, int style,
         const std::variant<CaptionOf, QString>& caption) {
    if (texts.isEmpty())
        throw Error(kInvalidArgument, "Příliž málo argumentů");
    const Answer answer = context.desktop.show({.text = texts.join("\n\n"),
                                                .title = titleFor(context.desktop, caption),
                                                .icon = iconOfStyle(style),
                                                .buttons = entryOf(kButtons, digitOf(style, 0)),
                                                .defaultButton = static_cast<int>(digitOf(style, 2))});
    return static_cast<int>(std::ranges::find(kAnswers, answer) - kAnswers.begin());
}

}  // namespace dms
