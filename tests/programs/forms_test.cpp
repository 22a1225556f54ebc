/*
 * Drives small forms and message boxes against a simulated desktop: a test queues answers or
 * steps, calls the program's function, then reads the recorded messages and the widgets' state.
 * Queuing comes first because the questions are asked before the call returns. The fixture joins
 * GoogleTest with a TestWorkshop, which supplies the context, session, files and desktop; placing
 * a form is plain geometry and needs none of them.
 */
#include "platform/widgets/controls/containers.h"
#include "platform/widgets/controls/text_box.h"
#include "programs/forms/cdotaz1.h"
#include "programs/forms/cfiledbf.h"
#include "programs/forms/message_boxes.h"
#include "programs/forms/open_errors.h"
#include "programs/forms/placing.h"
#include "programs/forms/zmenavelikosti.h"
#include "tests/support/windows/windows.h"
#include "tests/support/workshop/test_workshop.h"

namespace dms {
namespace {

using testing::ElementsAre;

class SmallForms : public testing::Test, public TestWorkshop {
protected:
    FormPtr<Form> form = createForm<Form>(context(), "frmTest");
};

TEST_F(SmallForms, OnlyTheFirstFailedTableIsTold) {
    // File names come out in lower case, kNotATable passes its own text on, and a missing error
    // still yields a message for the developer.
    const std::pair<std::optional<Error>, const char*> cases[] = {
        {Error(kFileNotFound, "", "C:\\SKLAD.DBF"), "Soubor 'c:\\sklad.dbf' nenalezen!"},
        {Error(kAccessDenied, "", "A.DBF"), "Přístup k souboru 'a.dbf' odepřen!"},
        {Error(kNotATable, "Není tabulka."), "Není tabulka."},
        {std::nullopt, "Developer Error:\n\n  Nepředáno číslo chybové hlášky"}};
    auto* box = new TextBox(new Container(form.get()), "txt", "aozak.czak");
    for (const auto& [error, text] : cases) {
        // The second de_Error of a round must stay silent, so lde_ok is raised again here to let
        // the next case be told.
        form->dataEnvironment.lde_ok = true;
        de_Error(*form, error);
        de_Error(*form, error);
        ASSERT_EQ(desktop.messages.size(), 1u);
        // A reference into the message list, so it is read before takeTexts empties the list for
        // the next round.
        const Message& shown = desktop.messages.front();
        EXPECT_EQ(shown.icon, Icon::Stop);
        EXPECT_EQ(shown.title, desktop.applicationCaption());
        EXPECT_EQ(shown.timeout, std::chrono::seconds(2));
        EXPECT_THAT(desktop.takeTexts(), ElementsAre(text));
    }
    EXPECT_FALSE(box->controlSource().isBound());
}

TEST_F(SmallForms, ScalesPlacesUpAndFontsDown) {
    const auto sized = [](QWidget* widget, int points) {
        widget->setFont(QFont("Arial", points));
        return widget;
    };
    // Odd sizes show that halves round up: at 1.5 the height 201 becomes 302, and the label's 7
    // and 41 become 11 and 62.
    form->resize(300, 201);
    Page& page = (new PageFrame(form.get()))->addPage("Strana");
    QWidget* label = sized(new Label(new Container(&page)), 8);
    label->setGeometry(7, 2, 41, 20);
    const QWidget* box = sized(new TextBox(form.get()), 8);
    const QWidget* hugeLabel = sized(new Label(form.get()), 50);
    const QWidget* hugeBox = sized(new TextBox(form.get()), 50);
    auto* grid = new Grid(form.get());
    sized(grid, 8);
    const GridColumn& column = grid->addColumn("Kód", {}, 75);
    grid->setRowHeights(21);

    zmenavelikosti scaling(*form);
    QSize seenByHook;
    // The hook notes the size itself, which proves that the form is already enlarged when
    // after_zmena runs.
    scaling.after_zmena = [&] { seenByHook = form->size(); };
    scaling.ZmenaVelikosti(false, 1.5_d);

    EXPECT_EQ(seenByHook, QSize(450, 302));
    EXPECT_LE((form->geometry().center() - mainWindowArea().center()).manhattanLength(), 2);
    EXPECT_EQ(label->geometry(), QRect(11, 3, 62, 30));
    const auto points = [](const QWidget* widget) { return widget->font().pointSize(); };
    // Fonts do not share one factor: 8 points become 12 on the label but 18 in the text box, while
    // 50 stay 50 on the label and become 75 in the box.
    EXPECT_THAT((std::array{points(label), points(box), points(hugeLabel), points(hugeBox), points(grid)}),
                ElementsAre(12, 18, 50, 75, 8));
    EXPECT_THAT((std::array{column.width(), grid->rowHeights(), column.font->pointSize()}),
                ElementsAre(113, 32, 12));
    EXPECT_EQ(context().application().ZmenaVel, 1.5_d);
}

TEST(Placing, KeepsAFormOffTheEdges) {
    // The area spans x 100 to 1100 and y 100 to 700. Near its far corner the 200 by 100 form lands
    // at 850, 570, so it ends at 1050 and 670: 50 and 30 short of the edges, the same gaps as at
    // the near corner.
    const std::pair<QPoint, QPoint> cases[] = {
        {{400, 300}, {400, 300}}, {{101, 101}, {150, 130}}, {{1099, 699}, {850, 570}}};
    for (const auto& [pointer, place] : cases)
        EXPECT_EQ(placeAtPointer(pointer, {200, 100}, {100, 100, 1000, 600}), place);
}

TEST_F(SmallForms, AMessageOfSeveralParagraphs) {
    form->setWindowTitle("Sklad");
    showWindow(*form);
    desktop.answers = {Answer::No};
    // As in the Windows MessageBox, 4 asks for Yes and No, 32 for the question icon and 256 for
    // the second button as default, index 1 below; the 7 returned means No.
    EXPECT_EQ(cmbx(context(), {"První", "Druhý"}, 4 + 32 + 256, CaptionOf::ActiveForm), 7);
    const Message& shown = desktop.messages.at(0);
    EXPECT_EQ(std::tie(shown.text, shown.title, shown.buttons, shown.icon, shown.defaultButton),
              std::tuple("První\n\nDruhý", "Sklad", Buttons::YesNo, Icon::Question, 1));
    EXPECT_EQ(errorNumberOf([&] { cmbx(context(), {}, 0); }), kInvalidArgument);
}

TEST_F(SmallForms, TheQuestionGivesItsButtonsValue) {
    const auto answerTo = [&](const std::function<void(Form&)>& steps) {
        const WhenShown dialog("cdotaz1", steps);
        // Captions and values alternate in the list. The closing 2 makes the second button the
        // default, so Return gives 20, while Escape gives 0, a value that belongs to neither
        // button.
        return cmessagebox(context(), "Dotaz", "Co dál?", 32, "\\<Uložit;10;\\<Zahodit;20", 2);
    };
    EXPECT_EQ(answerTo([](Form& dialog) { click(dialog, "cmd1"); }), 10);
    EXPECT_EQ(answerTo([](Form&) { pressKey(Qt::Key_Return); }), 20);
    EXPECT_EQ(answerTo([](Form&) { pressKey(Qt::Key_Escape); }), 0);
}

TEST_F(SmallForms, TheSystemUserMaintainsTables) {
    const auto makeTable = [&](const QString& name) {
        Cursor& made =
            session().createTable(context().dataPath(name), {Structure::parse("a I"), {{"a", "a"}}});
        made.insert({{"a", 1}});
        made.insert({{"a", 2}});
        made.remove();
    };
    makeTable("a1.dbf");
    // Plain text under a table's name, so the second grid row must show a state other than the
    // good one.
    files().writeAll(context().dataPath("a2.dbf"), "text");
    // An ordinary user calls first. No steps are registered for a window here, so the call has to
    // return by itself.
    filedbf(context());

    context().configuration().uzi_id = -1;
    const WhenShown upkeep("cfiledbf", [&](Form& window) {
        const Grid& grid = member<Grid>(window, "grdTabulky");
        EXPECT_NE(cellText(grid, 2, 4), "v pořádku");
        desktop.answers = {Answer::Yes, Answer::Yes};
        click(window, "cmdPack");  // refused: the table is still open
        EXPECT_THAT(rowTexts(grid, 1), ElementsAre("a1.dbf", "1", "1", "v pořádku"));
        EXPECT_EQ(desktop.messages.back().icon, Icon::Stop);

        // Packing needs the table closed. Afterwards the count of removed rows falls from 1 to 0
        // and the live row stays.
        session().close("a1");
        click(window, "cmdPack");
        click(window, "cmdIndex");
        EXPECT_THAT(rowTexts(grid, 1), ElementsAre("a1.dbf", "1", "0", "v pořádku"));
        EXPECT_EQ(desktop.messages.back().icon, Icon::Information);
        click(window, "cmdZavrit");
    });
    filedbf(context());
}

}  // namespace
}  // namespace dms
