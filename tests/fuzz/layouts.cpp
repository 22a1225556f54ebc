/*
 * Restores arbitrary layout files into the lists of a running sample workshop and works each list
 * as a user would, with nobody at the screen. One workshop is built at the first call and serves
 * every later input, so its messages and errors are drained after each list. useLayouts installs
 * the session's table and memo as a form's user file and opens the form from the menu, while a
 * timer drives it from inside. The two make functions go the other way: the workshop writes a
 * layout file, and its bytes are copied into the session as a seed.
 */
#include "tests/fuzz/layouts.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>

#include "host/window/menu/menu.h"
#include "host/workshop/sample.h"
#include "host/workshop/sample_data/install.h"
#include "kvu_libs/classlbs/ccontrols/grids/sorting_grid.h"
#include "kvu_libs/classlbs/cforms/layout/layout_file.h"
#include "platform/os/paths.h"
#include "platform/widgets/controls/button.h"

namespace dms::fuzz {
namespace {

/// The lists of the host's menu that keep their grid in a layout file.
constexpr const char* kForms[][2] = {
    {"frmseznam", "Cgrid1"},   {"frmucty", "Cjgrid"},   {"frmmj", "Cjgrid"},
    {"frmsklad_rs", "Cjgrid"}, {"frmsklkat", "Cjgrid"},
};

/// Answers every question with No, and keeps what was shown.
class QuietDesktop : public Desktop {
public:
    // The text is kept whatever the answer, because takeRefusal later searches the texts for the
    // message of a refused layout.
    Answer show(const Message& message) override {
        texts << message.text;
        return message.buttons == Buttons::Ok ? Answer::Ok : Answer::No;
    }
    void notice(const QString& text, std::chrono::milliseconds) override { texts << text; }
    void bell() override {}
    void keepPainted() override {}
    void setClipboard(const QString&) override {}
    std::optional<QString> chooseFileToOpen(const FileRequest&) override { return std::nullopt; }
    std::optional<QString> chooseFileToSave(const FileRequest&) override { return std::nullopt; }
    std::optional<QString> chooseFolder(const FileRequest&) override { return std::nullopt; }
    bool openFile(const QString&) override { return false; }
    bool openUrl(const QString&) override { return false; }
    QString applicationCaption() const override { return "Servis"; }

    QStringList texts;
};

/// Time that passes only when it is waited for, so that no lock wait takes long.
class StillClock : public Clock {
public:
    // A fixed start plus the time waited so far: after a wait of 1500 ms it gives 9:30:01.5,
    // however long the run really took.
    QDateTime now() const override {
        return QDateTime(QDate(2026, 3, 16), QTime(9, 30)).addMSecs(passed_.count());
    }
    std::chrono::milliseconds elapsed() const override { return passed_; }
    void wait(std::chrono::milliseconds duration) override { passed_ += duration; }

private:
    std::chrono::milliseconds passed_{0};
};

// Keeps the text of a handled error until takeErrors fetches it, so that an error met inside a
// form still reaches the result of useLayouts.
class NotedErrors : public ErrorManager {
public:
    void Handle(const Error& error, const QString&, int) override { texts << error.text(); }

    QStringList texts;
};

/// The sample workshop with one user signed in, made at the first use and kept for every input.
class SampleWorkshop {
public:
    // The sample data must be in the folders before the host is made on them, which is why host_
    // is an optional filled here. Taking the date from the fixed clock gives the data the same
    // date in every run.
    SampleWorkshop() {
        installSampleData(folders_, clock_.now(), Durability::Throwaway);
        host_.emplace(folders_, files_, desktop_, clock_, sample::kAdvisor);
        context().goEr = &errors_;
        context().session.settings().lockWait = {};
        host_->settings().set("printing/system_printers", "0");
    }

    Context& context() { return host_->context(); }

    /// The layout as the form's user file.
    void install(const QString& form, const QByteArray& table, const QByteArray& memo) {
        const QString path = LayoutFile(context(), form).userPath();
        files_.writeAll(path, table);
        files_.writeAll(withExtension(path, "fpt"), memo);
    }

    /// Opens the list, sorts by each of its first columns, moves in it, opens a row and leaves it, and closes
    /// it.
    void work(const QString& form, const QString& grid) {
        // The form is modal, so its work is queued on a timer before openMenuEntry is called and
        // then runs in the form's own event loop.
        bool closed = false;
        const std::function<void()> watch = [&] {
            auto* window = dynamic_cast<Form*>(QApplication::activeModalWidget());
            // Until the wanted form is the visible, active modal window, this looks again a
            // millisecond later. Once closed is set, no further timer is started.
            if (closed || !window || window->objectName() != form || !window->isVisible())
                return closed ? void() : QTimer::singleShot(1, watch);
            closed = true;
            window->guarded([&] { workList(*window, window->findChild<SortingGrid*>(grid)); });
            // Gives up the edit that workList may have begun, before the form is closed.
            window->guarded([&] {
                if (auto* revert = window->findChild<Button*>("ccmdRevert"); revert && revert->isEnabled())
                    revert->Click();
            });
            if (auto* close = window->findChild<Button*>("Ccmdstorno"))
                close->Click();
            // Covers a form without a Ccmdstorno button and one that is still visible after the
            // click. A form left open would keep useLayouts from reaching the next list.
            if (window->isVisible())
                window->release();
        };
        QTimer::singleShot(0, watch);
        openMenuEntry(*findMenuEntry(form), *host_, nullptr);
        closed = true;
    }

    /// Whether the form has refused the layout since the last call.
    bool takeRefusal() {
        // Taking the texts out empties the desktop's list, so a refusal by one form is not counted
        // again for the next. The result is a plain yes or no: two matching messages still count
        // as one refusal.
        const QString refused = context().text("KVU10049");
        return std::ranges::count_if(std::exchange(desktop_.texts, {}),
                                     [&](const QString& text) { return text.startsWith(refused); }) > 0;
    }
    QStringList takeErrors() { return std::exchange(errors_.texts, {}); }

private:
    static void workList(Form& form, SortingGrid* grid) {
        if (!grid)
            return;
        // Counts visible columns only, since a hidden one ends the condition before the increment.
        // With the second of five columns hidden, the sort goes by the first, third and fourth.
        int sorted = 0;
        for (GridColumn* column : grid->columnsInOrder()) {
            if (column->isVisible() && sorted++ < 3)
                grid->setorder(grid->column(column->number()));
        }
        if (SortingColumn* column = grid->loAktColumn())
            grid->grdfindret(u'a', *column);
        if (auto* edit = form.findChild<Button*>("ccmdEdit"); edit && edit->isVisible() && edit->isEnabled())
            edit->Click();
        form.refresh();
    }

    // The order of these members matters: folders_ needs the path of folder_, and files_ needs
    // folders_. host_ comes last, so it is destroyed while the files, desktop, clock and errors it
    // was given still exist.
    QTemporaryDir folder_;
    WorkshopFolders folders_{folder_.path()};
    FileSystem files_{folders_.program()};
    QuietDesktop desktop_;
    StillClock clock_;
    NotedErrors errors_;
    std::optional<Workshop> host_;
};

SampleWorkshop& workshop() {
    static SampleWorkshop only;
    return only;
}

}  // namespace

// The user file is removed first, so the list opens without one left by an earlier run or input.
// What it writes on closing is then copied under the neutral names that useLayouts reads. The
// messages are dropped, so they cannot pass for a refusal later.
void makeLayouts(DataSession& session) {
    SampleWorkshop& sample = workshop();
    const QString path = LayoutFile(sample.context(), "frmseznam").userPath();
    FileSystem& files = sample.context().files();
    files.remove(path);
    sample.work("frmseznam", "Cgrid1");  // which leaves the list's own file
    sample.takeRefusal();
    session.files().writeAll(kLayoutTable, files.readAll(path));
    session.files().writeAll(kLayoutMemo, files.readAll(withExtension(path, "fpt")));
}

// Builds the rows by hand instead of working a list, which allows settings that an untouched list
// might not write, such as a filter. The result is 18 rows: four for the form and font, three for
// each of three columns, and five for the filter.
void makeListLayout(DataSession& session) {
    SampleWorkshop& sample = workshop();
    std::vector<LayoutRow> rows = {{"ThisForm.Left", "40"},
                                   {"ThisForm.Top", "30"},
                                   {"ThisForm.togrid.FontName", "Tahoma"},
                                   {"ThisForm.togrid.FontSize", "9"}};
    for (int column = 1; column <= 3; ++column) {
        const QString path = QString("ThisForm.togrid.columns(%1).").arg(column);
        rows.push_back({path + "Width", "80"});
        rows.push_back({path + "Visible", ".T."});
        // Reverses the columns: column 1 gets place 3, column 2 keeps place 2 and column 3 gets
        // place 1.
        rows.push_back({path + "ColumnOrder", QString::number(4 - column)});
    }
    rows.push_back({"ThisForm.lacFilter(1)", "x"});
    for (const auto& [part, value] : {std::pair{1, "sklad.snazev"}, {2, "$"}, {3, "olej"}, {4, " a "}})
        rows.push_back({QString("ThisForm.lacFilterVal(1,%1)").arg(part), value});

    // This name is not among kForms, so saving the seed leaves the lists' own user files alone.
    const LayoutFile file(sample.context(), "fuzzseed");
    file.save(rows);
    FileSystem& files = sample.context().files();
    session.files().writeAll(kLayoutTable, files.readAll(file.userPath()));
    session.files().writeAll(kLayoutMemo, files.readAll(withExtension(file.userPath(), "fpt")));
}

// Tries the same two files on every list and judges them together at the end. With five lists,
// four refusals pass and a fifth throws, while a single error text is enough to throw. The Error
// becomes the text that Reader::feed returns.
void useLayouts(DataSession& session) {
    const QByteArray table = session.files().readAll(kLayoutTable);
    const QByteArray memo = session.files().readAll(kLayoutMemo);
    SampleWorkshop& sample = workshop();
    int refusals = 0;
    QStringList errors;
    for (const auto& [form, grid] : kForms) {
        // Installed anew for each list, under that form's own name. A list writes its file when it
        // closes, so the file from an earlier round is no longer the input.
        sample.install(form, table, memo);
        sample.work(form, grid);
        refusals += sample.takeRefusal();
        errors += sample.takeErrors();
    }
    // The file of one list does not fit another, but it must fit one of them.
    if (!errors.isEmpty() || refusals == std::ssize(kForms))
        throw Error(kInvalidArgument,
                    errors.isEmpty() ? "Žádný seznam nastavení nepřijal." : errors.join('\n'));
}

}  // namespace dms::fuzz
