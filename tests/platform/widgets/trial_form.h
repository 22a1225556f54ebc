/*
 * Gives the window tests a form whose content comes from a lambda, and a fixture with sample data
 * to show in it. A test calls open() with that lambda; the form runs it while creating its
 * members, and the finished window is shown and kept in `form`.
 */
#pragma once

#include <QBoxLayout>

#include "platform/widgets/controls/button.h"
#include "tests/support/windows/windows.h"
#include "tests/support/workshop/test_workshop.h"

namespace dms {

/// A form whose members a test makes, one under the other.
class TrialForm : public Form {
public:
    using Build = std::function<void(TrialForm&)>;

    TrialForm(Context& context, Build build, const QString& name = "trial")
        : Form(context, name), build_(std::move(build)) {}

    template <class Member, class... Arguments>
    Member& add(Arguments&&... arguments) {
        auto* member = new Member(this, std::forward<Arguments>(arguments)...);
        layout()->addWidget(member);
        return *member;
    }

    Button& addButton(const QString& name, std::function<void()> action) {
        Button& button = add<Button>(name, name);
        button.onClick = std::move(action);
        return button;
    }

protected:
    void createMembers() override {
        // The layout has to exist before the lambda runs, because add() puts each member into it.
        new QVBoxLayout(this);
        build_(*this);
    }

private:
    Build build_;
};

/// A workshop with the in-memory cursor `parts`, and a trial form on the screen.
class WindowTest : public testing::Test, public TestWorkshop {
protected:
    WindowTest()
        : parts(session().createCursor(
              "parts", Structure::parse("code C(6), price N(9,2), wanted L, due D, kind N(1), note M"),
              {{"code", "code"}})) {
        // Lets the tests tell shown text, "1 250,50", from stored numbers. The rows go in
        // unsorted, so a test sees the code order only after setting it.
        session().settings().formats.decimalPoint = u',';
        parts.insert({{"code", "B2"}, {"price", 1250.5_d}, {"due", QDate(2026, 3, 1)}, {"kind", 2}});
        parts.insert({{"code", "C3"}, {"price", 80}, {"wanted", true}});
        parts.insert({{"code", "A1"}, {"price", 7}});
        parts.first();
    }

    void open(TrialForm::Build build) {
        form = createForm<TrialForm>(context(), std::move(build));
        // A form that could not start gives null, and its logged error is thrown on so that the
        // test fails with the cause.
        if (!form)
            throw takeErrors().at(0);
        showWindow(*form);
    }

    std::vector<int> takeErrorNumbers() {
        std::vector<int> numbers;
        for (const Error& error : takeErrors())
            numbers.push_back(error.number());
        return numbers;
    }

    Cursor& parts;
    FormPtr<TrialForm> form;
    QStringList log;
};

}  // namespace dms
