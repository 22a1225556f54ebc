/*
 * Answers message boxes and file dialogs from queues that the test fills, and logs what was shown.
 * An empty queue fails the test but still gives a refusal, so the code under test can run on.
 */
#include "tests/support/scripted_desktop.h"

#include <gtest/gtest.h>

#include <utility>

namespace dms {

QStringList ScriptedDesktop::takeTexts() {
    QStringList texts;
    for (const Message& message : std::exchange(messages, {}))
        texts << message.text;
    return texts;
}

Answer ScriptedDesktop::show(const Message& message) {
    messages.push_back(message);
    // Runs before the answer is taken, so the callback can still add one.
    if (onShow)
        onShow(message);
    if (message.buttons == Buttons::Ok)
        return Answer::Ok;
    if (answers.empty()) {
        ADD_FAILURE() << "unexpected question: " << message.text.toStdString();
        return message.buttons == Buttons::YesNo ? Answer::No : Answer::Cancel;
    }
    const Answer answer = answers.front();
    answers.pop_front();
    return answer;
}

bool ScriptedDesktop::openUrl(const QString& url) {
    opened << url;
    return true;
}

std::optional<QString> ScriptedDesktop::nextPath() {
    if (chosenPaths.empty()) {
        ADD_FAILURE() << "unexpected file dialog";
        return std::nullopt;
    }
    const std::optional<QString> path = chosenPaths.front();
    chosenPaths.pop_front();
    return path;
}

}  // namespace dms
