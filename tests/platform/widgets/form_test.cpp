/*
 * Drives forms with simulated clicks and keys and checks the order of their hooks, their clean-up
 * and their focus handling. Controls and handlers append words to a shared `log`, which the tests
 * compare with an expected sequence. LoggedForm can be told to refuse or throw at one step; the
 * other tests build a TrialForm from a lambda. The last test turns on the driver itself and
 * expects it to report a failure.
 */
#include <gtest/gtest-spi.h>

#include "platform/widgets/controls/containers.h"
#include "platform/widgets/controls/text_box.h"
#include "tests/platform/widgets/trial_form.h"

namespace dms {
namespace {

using testing::ElementsAre;

class LoggedContainer : public Container {
public:
    LoggedContainer(QWidget* parent, const QString& name, QStringList& log)
        : Container(parent, name), log_(log) {}
    // The digit tells whether the form's cursor "own" is still open: "~outer 1" means the private
    // session outlived the container.
    ~LoggedContainer() override {
        log_ << QString("~%1 %2").arg(objectName()).arg(context().session.isOpen("own"));
    }

protected:
    void Init() override { log_ << objectName() + ".Init"; }
    void Destroy() override { log_ << objectName() + ".Destroy"; }
    void GotFocus() override { log_ << objectName() + ".GotFocus"; }
    void LostFocus() override { log_ << objectName() + ".LostFocus"; }

private:
    QStringList& log_;
};

/// Notes its steps, and fails at the one named.
class LoggedForm : public Form {
public:
    LoggedForm(Context& context, QStringList& log, QString failing, const QString& table)
        : Form(context, "logged", Session::Private), log_(log), failing_(std::move(failing)) {
        dataEnvironment.tables.push_back({.source = table, .options = {.alias = "env"}});
    }

protected:
    bool Load() override {
        session().createCursor("own", Structure::parse("a L"));
        return step("Load " + session().selected()->alias());
    }
    void createMembers() override {
        new LoggedContainer(new LoggedContainer(this, "outer", log_), "inner", log_);
    }
    bool Init() override { return step("Init"); }
    void Destroy() override { step("Destroy"); }
    void Unload() override { step(QString("Unload %1").arg(session().isOpen("env"))); }

private:
    // Logs before failing, so the failing step is in the log too. For the step "Init", a failing_
    // of "Init" returns false and "throw Init" throws.
    bool step(const QString& name) {
        log_ << name;
        if (failing_ == "throw " + name)
            throw Error(kAborted, name);
        return failing_ != name;
    }

    QStringList& log_;
    QString failing_;
};

using Forms = WindowTest;

TEST_F(Forms, RunInOrderAndCleanUpAfterEveryFailure) {
    const QString whole =
        "Load ENV,inner.Init,outer.Init,Init,Destroy,outer.Destroy,inner.Destroy,Unload 1,~outer 1";
    // Only the form's own ",Destroy" matches, since ",outer.Destroy" has a point before the word.
    // A form refused in Init still runs its containers' Destroy and its own Unload.
    const QString refused = QString(whole).remove(",Destroy");
    const struct {
        QString failing;
        bool starts;
        QString steps;
        size_t errors;
    } cases[] = {{"", true, whole, 0},
                 {"throw Destroy", true, whole, 1},
                 {"Init", false, refused, 0},
                 {"throw Init", false, refused, 1},
                 {"Load ENV", false, "Load ENV,Unload 1", 0}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.failing.toStdString());
        log.clear();
        // The returned form is a temporary that dies at the end of this statement, so its closing
        // steps are logged before the comparison.
        EXPECT_EQ(createForm<LoggedForm>(context(), log, each.failing, table("sklad").path()) != nullptr,
                  each.starts);
        // Takes out exact matches only: an inner container that died after "own" was closed would
        // log "~inner 0" and fail the comparison.
        log.removeAll("~inner 1");
        EXPECT_EQ(log.join(u','), each.steps);
        EXPECT_EQ(takeErrors().size(), each.errors);
        EXPECT_FALSE(session().isOpen("own"));
    }

    log.clear();
    EXPECT_FALSE(createForm<LoggedForm>(context(), log, "", folder() + "/missing.dbf"));
    EXPECT_THAT(log, ElementsAre());
    EXPECT_THAT(takeErrorNumbers(), ElementsAre(kFileNotFound));
}

TEST_F(Forms, GoOnAfterAHandlerThrowsAndMayBeDroppedByTheirOwnHandler) {
    open([&](TrialForm& made) {
        made.addButton("fail", [] { throw std::runtime_error("broken"); });
        made.addButton("drop", [&] {
            form.reset();
            // The form has to outlive the handler that dropped it, because these lines still use
            // it. It is gone once the click returns, as `alive` shows.
            made.refresh();
            log << made.objectName();
        });
    });
    click(*form, "fail");
    EXPECT_EQ(takeErrors().size(), 1u);

    const QPointer<QWidget> alive = form.get();
    click(*form, "drop");
    EXPECT_THAT(log, ElementsAre("trial"));
    EXPECT_FALSE(alive);
}

TEST_F(Forms, EnterAndEscPressTheirButtonsOrMoveOn) {
    open([&](TrialForm& made) {
        made.add<TextBox>("first");
        made.add<TextBox>("second").onKeyPress = [&](const QKeyEvent& key) { return key.text() == "x"; };
        made.setDefaultButton(&made.addButton("ok", [&] { log << "ok"; }));
        made.setCancelButton(&made.addButton("cancel", [&] { log << "cancel"; }));
    });
    pressKey(Qt::Key_Return);
    pressKey(Qt::Key_Escape);
    // With "ok" disabled, Return moves from "first" to "second", which then takes the typed text
    // except the "x" its handler swallows.
    member(*form, "ok").setEnabled(false);
    pressKey(Qt::Key_Return);
    typeText("axb");
    EXPECT_EQ(member<TextBox>(*form, "second").value(), "ab");
    // The focus passes over the disabled "ok" to "cancel", which the next Return presses.
    pressKey(Qt::Key_Return);
    pressKey(Qt::Key_Return);  // on the focused button
    EXPECT_THAT(log, ElementsAre("ok", "cancel", "cancel"));

    form->close();
    EXPECT_TRUE(form->isReleased());
}

TEST_F(Forms, FocusHooksFollowTheFormAndNotANestedWindow) {
    const auto buildInner = [](TrialForm& inner) { inner.addButton("close", [&] { inner.release(); }); };
    open([&](TrialForm& made) {
        made.add<TextBox>("outside");
        auto* inside = new QVBoxLayout(&made.add<LoggedContainer>("panel", log));
        inside->addWidget(new TextBox(inside->parentWidget(), "box"));
        auto* button = new Button(inside->parentWidget(), "nested");
        button->onClick = [&] { runForm<TrialForm>(context(), buildInner, "inner"); };
        inside->addWidget(button);
    });
    log.clear();
    click(*form, "box");
    const WhenShown inner("inner", [](Form& shown) { click(shown, "close"); });
    click(*form, "panel.nested");
    EXPECT_TRUE(member(*form, "nested").hasFocus());
    // The inner window and the step from "box" to "nested" did not count as leaving the panel, so
    // this click logs the first LostFocus.
    click(*form, "outside");
    EXPECT_THAT(log, ElementsAre("panel.GotFocus", "panel.LostFocus"));
    // `log` is declared after `form` in WindowTest and so is destroyed before it. The panel still
    // writes to the log while it closes, so the form must go first.
    form.reset();
}

TEST_F(Forms, ActivatePagesAndDropARefreshInsideARefresh) {
    open([&](TrialForm& made) {
        auto& pages = made.add<PageFrame>("pages");
        for (const QString caption : {"one", "two"})
            pages.addPage(caption).onActivate = [&, caption] { log << caption; };
        // Refresh would call itself without end here if the inner call were not dropped.
        pages.page(2).onRefresh = [&] { made.refresh(); };
    });
    clickPage(member(*form, "pages"), 2);
    form->refresh();
    form.reset();
    EXPECT_THAT(log, ElementsAre("one", "two"));
}

TEST_F(Forms, TheDriverFailsATestInsteadOfHanging) {
    const auto neverShown = [] { const WhenShown ghost("ghost", [](Form&) {}); };
    EXPECT_NONFATAL_FAILURE(neverShown(), "never appeared");
    // Nothing in this handler closes the form, so the driver has to end it and report that.
    const auto leftOpen = [&] {
        const WhenShown idle("trial", [](Form&) {});
        runForm<TrialForm>(context(), [](TrialForm&) {});
    };
    EXPECT_NONFATAL_FAILURE(leftOpen(), "left open");
}

}  // namespace
}  // namespace dms
