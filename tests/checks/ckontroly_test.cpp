/*
 * Exercises the stock and order checks of ckontroly: each is given sound and faulty tables, and
 * its return value is compared with what it lists. Lists are read from the viewer form, which
 * `shownBy` opens, reads and closes, while `faultOf` asks for an item's fault without any window.
 * The last tests work the viewer itself: its text, saving, printing and place on the screen.
 */
#include "checks/ckontroly.h"

#include <QScreen>

#include "checks/findings/frmkontroly.h"
#include "checks/repair/frmstav.h"
#include "tests/checks/storekeeper.h"
#include "tests/support/windows/windows.h"

namespace dms {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Checks : public Storekeeper {
protected:
    /// The text in the viewer, while `check` runs.
    QString shownBy(const std::function<void()>& check) {
        QString shown;
        // Must be set up before the check runs, since the check returns only after the viewer has
        // been closed. If no viewer appears, the text stays empty.
        const WhenShown viewer("frmkontroly", [&](Form& form) {
            shown = member<EditBox>(form, "edtError").value().text();
            pressKey(Qt::Key_Escape);
        });
        check();
        return shown;
    }
    StockFault faultOf(int item) { return checks.kon_stav(item, ckontroly::Silently{}); }

    ckontroly checks{context()};
};

TEST_F(Checks, ListsTheFaultsOfVariants) {
    // Over all variants there is a fault, but a silent run writes no list and leaves no table open
    // behind it.
    EXPECT_FALSE(checks.kon_vzk(nullptr, ckontroly::Variants::All, Reporting::Silent));
    EXPECT_FALSE(files().isFile(userFile("err_vzk.txt")));
    EXPECT_FALSE(session().isOpen("vzk"));

    Cursor& vzk = session().open(context().dataPath("servisw\\ciselnik\\vzk.dbf"));
    EXPECT_TRUE(checks.kon_vzk(nullptr));
    const struct {
        Record changes;
        QStringList keys;
    } cases[] = {
        {{{"dzk_id", ""}, {"tzk_id", ""}, {"czk_id", ""}, {"vzk_fu1", ""}},
         {"KVU62", "KVU63", "KVU64", "KVU65"}},
        {{{"cd_id1", 0}, {"vzk_fu2", "A"}, {"vzk_fu3", "A"}, {"vzk_fu4", "A"}},
         {"KVU66", "KVU67", "KVU68", "KVU313"}},
        {{{"vzk_dan", 1}, {"vzk_nd_typ", "A"}, {"cd_id1", 0}}, {"KVU66"}},
        {{{"vzk_dan", 1}, {"cd_id1", 0}, {"vzk_d_ceny", 0}}, {"KVU69"}},
        {{{"vzk_dan", 2}, {"vzk_nd_typ", "A"}, {"cd_id1", 0}, {"vzk_fakt_o", true}}, {"KVU70"}},
    };
    // Each case is merged into this sound row afresh, so the faults of one do not carry over into
    // the next.
    const Record sound = vzk.record();
    for (const auto& [changes, keys] : cases) {
        vzk.update(Record(sound).merge(changes));
        // Read after the update, since the first case empties both ids and the heading must follow
        // the changed row.
        QString expected = "Varianta zakázky " + vzk.value("dzk_id").text() + vzk.value("tzk_id").text() +
                           " – " + QString("Běžná oprava").leftJustified(30) + "\r\n";
        for (const QString& key : keys)
            expected += context().text(key) + "\r\n";
        EXPECT_EQ(shownBy([&] { EXPECT_FALSE(checks.kon_vzk(nullptr)); }), expected + "\r\n");
        EXPECT_EQ(userText("err_vzk.txt"), expected + "\r\n");
    }
}

TEST_F(Checks, ListsAPartAndItsSubstitutesThatAreInStock) {
    for (const auto& [part, quantity] : {std::pair{"A1", 2}, {"A2", 3}, {"A0", 4}, {"A3", 0}, {"A11", 9}})
        table("sklad").insert({{"sklad_id", 1}, {"sjkpov", part}, {"skusy", quantity}, {"sjedno", "KS"}});
    // For A1, A2 is listed with N as its substitute and A0 with P as the part it replaces. A3 is
    // left out because none is in stock, and A11 because it leads only to A0. A11 would also come
    // up if "A1" were compared by its beginning.
    for (const auto& [from, to] : {std::pair{"A0", "A1"}, {"A1", "A2"}, {"A1", "A3"}, {"A11", "A0"}})
        stockTable("snahrady").insert({{"sklad_id", 1}, {"sjkpov", from}, {"n_jkpon", to}});
    session().settings().formats.decimalPoint = u',';

    EXPECT_THAT(
        shownBy([&] { EXPECT_FALSE(checks.kon_nahr(nullptr, "A1  ")); }).split("\r\n"),
        ElementsAre("Díl A1" + context().text("KVU401"), "", "  A1                       2,00 KS ",
                    "N  A2                       3,00 KS ", "P  A0                       4,00 KS ", ""));
    // "A" is the start of several parts but the number of none, so there is nothing to list.
    EXPECT_TRUE(checks.kon_nahr(nullptr, "A"));
}

TEST_F(Checks, FindsWarehousesWithoutAMainAccountThroughFiltersAndBuffers) {
    Cursor& accounts = stockTable("sucty");
    accounts.setBuffering(Buffering::OptimisticTable);
    for (int warehouse = 1; warehouse <= 4; ++warehouse)
        accounts.insert({{"sklad_id", warehouse}, {"shlavni", true}});
    const auto ofFirst = [](const Row& row) { return row.integer("sklad_id") == 1; };
    // The filters hide warehouses 2 to 4 and their accounts, and the new accounts may still be in
    // the buffer. The check must find them all the same, or it would report warehouses that do
    // have a main account.
    accounts.setFilter(ofFirst);
    table("sklady").setFilter(ofFirst);
    EXPECT_TRUE(checks.kon_sucty(nullptr));

    accounts.setFilter({});
    // Each pass takes the mark off the row just found, so the search moves on and ends when no
    // main account of warehouse 2 is left.
    while (accounts.find({{"sklad_id", 2}, {"shlavni", true}}))
        accounts.set("shlavni", false);
    EXPECT_EQ(shownBy([&] { EXPECT_FALSE(checks.kon_sucty(nullptr)); }),
              "Sklad 2  Sklad Meridal nemá hlavní účet.\r\n\r\n");
    // The caller's filter is still in force after the check: only warehouse 1 is visible.
    EXPECT_EQ(table("sklady").recordNumbers().size(), 1u);
}

TEST_F(Checks, NamesWhatIsWrongWithAnItem) {
    constexpr int kNew = 9000;
    // One item is built up step by step, and after each step the check names the next fault it
    // meets.
    const Record ofItem{{"poloz_id", kNew}, {"sklad_id", 1}};
    EXPECT_EQ(faultOf(1), StockFault::None);
    EXPECT_EQ(faultOf(kNew), StockFault::NoSuchItem);
    table("sklad").insert(
        Record(ofItem).merge({{"skusy", 5}, {"skusy_i", 2}, {"sdatum_i", QDate(2025, 1, 1)}}));
    EXPECT_EQ(faultOf(kNew), StockFault::NoBatches);
    stockTable("skzasob").insert(Record(ofItem).set("spocet", 5));
    EXPECT_EQ(faultOf(kNew), StockFault::BatchesDiffer);

    context().goSklad->jwsklt = 0;
    EXPECT_EQ(faultOf(kNew), StockFault::NoMovements);
    // The whole card gives 9 + 3 = 12 against 5 in stock. Counted from the opening state of 2 on 1
    // January, only the 3 of the following day are added, and 2 + 3 = 5 agrees.
    table("skarty").insert(Record(ofItem).merge({{"spocet", 9}, {"ddat", QDate(2025, 1, 1)}}));
    table("skarty").insert(Record(ofItem).merge({{"spocet", 3}, {"ddat", QDate(2025, 1, 2)}}));
    EXPECT_EQ(faultOf(kNew), StockFault::CardDiffers);
    context().goSklad->zp_kon = StockRules::kFromOpeningState;
    EXPECT_EQ(faultOf(kNew), StockFault::None);
    EXPECT_THAT(desktop.messages, IsEmpty());
}

TEST_F(Checks, OffersToRepairAnItemWhichThenPasses) {
    // The first call is declined and leaves the fault, the second accepts the repair. The third
    // has no answer prepared, as a repaired item must pass without a question.
    desktop.answers = {Answer::No, Answer::Yes};
    auto result = checks.kon_stav(kUnbalancedItem);
    EXPECT_EQ(std::pair(result.llRetval, result.lnReturn), std::pair(false, 1));
    EXPECT_EQ(desktop.bells, 1);
    EXPECT_TRUE(desktop.takeTexts().front().contains("KV2012001    'Brzdové destičky přední Tarnis'"));

    const WhenShown repair("frmstav", [](frmstav& form) {
        EXPECT_TRUE(member(form, "lblNesouhlasi").isVisible());
        EXPECT_EQ(member<TextBox>(form, "txtSklad").value(), 8);
        EXPECT_EQ(member<TextBox>(form, "txtKarta").value(), 6);
        // The repair takes the card as the truth: the stock goes from 8 to 6, not the card to 8.
        click(form, "cmdOprava");
        EXPECT_EQ(member<TextBox>(form, "txtSklad").value(), 6);
        EXPECT_FALSE(member(form, "lblNesouhlasi").isVisible());
        pressKey(Qt::Key_Escape);
    });
    result = checks.kon_stav(kUnbalancedItem);
    EXPECT_EQ(std::pair(result.llRetval, result.lnReturn), std::pair(true, 0));
    result = checks.kon_stav(kUnbalancedItem);
    EXPECT_EQ(std::pair(result.llRetval, result.lnReturn), std::pair(true, 1));
    EXPECT_THAT(temporaryFiles("dSkarty_k.*"), IsEmpty());
}

TEST_F(Checks, TheViewerPrintsTheEditedTextAndSavesTheFile) {
    const QString copy = joinPath(folder(), "kopie.txt");
    // The first save dialog is cancelled, which must pass without a message. The second one gets a
    // path and writes the copy.
    desktop.chosenPaths = {std::nullopt, copy};
    const WhenShown viewer("frmkontroly", [&](Form& form) {
        EXPECT_LE((form.screen()->availableGeometry().center() - QRect(form.pos(), form.size()).center())
                      .manhattanLength(),
                  2);
        member(form, "edtError").setFocus();
        typeText("X");
        click(form, "ccmdSave");
        EXPECT_THAT(desktop.messages, IsEmpty());
        click(form, "ccmdSave");
        EXPECT_EQ(decode(files().readAll(copy)), userText("err_file.txt"));

        const WhenShown dialog("prn_set", [&](Form&) {
            // The printed rows come from the edited box, hence the "X". The empty line keeps its
            // row, the line of 300 characters is cut to 250, and the final line break adds no row.
            EXPECT_THAT(valuesOf("err_prn", "pole"), ElementsAre("Xřádek", "", QString(250, u'a')));
            pressKey(Qt::Key_Escape);
        });
        click(form, "ccmdPrint");
        EXPECT_THAT(temporaryFiles("err_prn.dbf"), IsEmpty());
        click(form, "ccmdStorno");
    });
    checks.kon_file("řádek\r\n\r\n" + QString(300, u'a') + '\n', "Chyby");
}

TEST_F(Checks, TheViewerStandsOverTheMiddleOfTheCallingForm) {
    QWidget caller;
    caller.setGeometry(40, 60, 500, 500);
    const WhenShown viewer("frmkontroly", [&](Form& form) {
        // The caller's middle is at 290, 310. A form of 400 by 420 centred there starts at 290 -
        // 200 = 90 and 310 - 210 = 100.
        EXPECT_EQ(QRect(form.pos(), form.size()), QRect(90, 100, 400, 420));
        pressKey(Qt::Key_Escape);
    });
    files().writeAll(joinPath(folder(), "text.txt"), "text");
    runForm<frmkontroly>(
        context(),
        frmkontroly::Parameters{.lcFile = joinPath(folder(), "text.txt"), .loForm = &caller, .width = 400});
}

}  // namespace
}  // namespace dms
