// The real windows, from the entry program on, worked with mouse and keyboard.

#include "tests/support/windows/windows.h"
#include "Didir214/forms/looks.h"
#include "Didir214/module/module_tables.h"
#include "Didir214/vadudodu.h"
#include "platform/widgets/controls/choices.h"
#include "programs/record_id.h"
#include "tests/Didir214/advisor.h"

namespace dms {
namespace {

using Result = HostApplication::InspectionResult;
using Steps = std::function<void(Form&)>;
using testing::ElementsAre;

constexpr auto kChooser = "frmSeznamProhlidek214";
constexpr auto kContents = "frmobsahprohlidky";
constexpr int kTick = 1, kState = 2;

QString label(Form& form, const QString& name) {
    return member<QLabel>(form, name).text();
}

// Pages count from 1 and the list of names from 0, so page 3 gives grdMaterial. A page outside 1
// to 3 has no name to look up.
Grid& showPage(Form& form, int page) {
    clickPage(member(form, "pgfObsah"), page);
    return member<Grid>(form, QStringList{"grdUkony", "grdPozice", "grdMaterial"}[page - 1]);
}

class InspectionWindows : public testing::Test, public Advisor {
protected:
    // Amounts are compared as shown, such as "7 434,00 Kč", and typed as "1000,5", so the decimal
    // sign must not depend on the session's default.
    InspectionWindows() { session().settings().formats.decimalPoint = u','; }

    // Goes through the entry program with the order's own data. `km` goes in as the order has it
    // and comes back with the interval chosen in the windows. Afterwards the job order table must
    // be the selected one again, as it was for the caller.
    void run(const QString& czak) {
        call = selectOrder(czak);
        km = call.km;
        EXPECT_TRUE(vadudodu(context(), call.vin, &call.jobOrder, km));
        EXPECT_EQ(session().selected(), &table("aozak"));
    }

    /// Takes what the chooser proposes, and works the contents form.
    void runProposed(const QString& czak, const Steps& steps) {
        // The steps for the contents form are set up before Enter is pressed, because that key
        // press opens the form and returns only after it has closed. Both WhenShown objects must
        // live until then, so they are named locals.
        const WhenShown chooser(kChooser, [&](Form&) {
            const WhenShown contents(kContents, steps);
            pressKey(Qt::Key_Return);
        });
        run(czak);
    }

    std::optional<int> km;
};

// The full course of an inspection, once without buffering and once with table buffering. The
// outcome in the tables must be the same for both.
class WholeRoad : public InspectionWindows, public testing::WithParamInterface<Buffering> {
protected:
    static void bookAndReserve(Form& form);
    void expectLabour();
    void expectMaterial();
    void expectText();

    // He has a session of his own on the same folder, so the expectations read through him see
    // only what was really written.
    Advisor colleague{folder()};
};
INSTANTIATE_TEST_SUITE_P(, WholeRoad, testing::Values(Buffering::None, Buffering::OptimisticTable));

void WholeRoad::bookAndReserve(Form& form) {
    EXPECT_EQ(label(form, "txtKm"), "60 000 km");
    EXPECT_EQ(label(form, "txtSDPH"), "7 434,00 Kč");
    // Takes the tick off the second operation. It comes back in expectText as the line "(zákazník
    // nepožaduje)" under the second heading.
    clickCell(showPage(form, 1), 2, kTick);

    Grid& labour = showPage(form, 2);
    // All labour ticks are cleared first, so there is nothing to book and the button says so. Then
    // rows 1 and 6 alone are ticked.
    click(form, "Page2.cmdNic");
    EXPECT_EQ(member<Button>(form, "cmdVykazat").text(), "Žádné změny");
    clickCell(labour, 1, kTick);
    clickCell(labour, 6, kTick);
    choose(member(form, "cmbSazba"), "Elektrikářské");
    choose(member(form, "cmbMechanik"), "Pístek");
    // 1.5 hours at 1100 make 1650, and the job DG900 adds 450, which gives 2100.
    EXPECT_EQ(label(form, "txtPrace"), "2 100,00 Kč");
    EXPECT_EQ(cellLook(labour, 1, kState).back, iBackColorVykazat);
    click(form, "cmdVykazat");
    EXPECT_THAT(rowTexts(labour, 1),
                ElementsAre("[x]", "vykázáno", "SP060", "Servisní prohlídka po 60 000 km", "1,50", "ČJ",
                            "1 650,00 Kč"));
    EXPECT_EQ(cellLook(labour, 1, 4).back, iBackColorVykazano);
    // Nobody pressed cmdZaradit: booking labour files the inspection as well.
    EXPECT_EQ(label(form, "lblNadpis"), "Servisní prohlídka zařazena");

    Grid& material = showPage(form, 3);
    // The clicks take the ticks off rows 3 to 6, which leaves rows 1 and 2 to be reserved, the oil
    // and its filter. Row 7 is short in stock and row 8 could not be priced.
    for (int row = 3; row <= 8; ++row)
        clickCell(material, row, kTick);  // the last two do not give way
    click(form, "cmdRezervovat");
    EXPECT_THAT(columnTexts(material, kState),
                ElementsAre("rezervováno", "rezervováno", "bez rezervace", "bez rezervace", "bez rezervace",
                            "bez rezervace", "nedostatek", "chyba"));
    EXPECT_EQ(cellLook(material, 7, 4).back, iBackColorNeni);
    EXPECT_EQ(cellLook(material, 8, 4).back, iBackColorChyba);
    EXPECT_EQ(cellText(material, 8, 8), "nezjištěno");
    EXPECT_TRUE(member(form, "lblChyba1").isVisible());
    click(form, "cmdNavrat");
}

// Both positions share the first set of fields, among them the mechanic chosen in the form as 101.
// The rows do not come in the order of their ids: booked[0] has 1002 and booked[1] has 1001.
void WholeRoad::expectLabour() {
    const std::vector<Record> booked = colleague.own("aopozice");
    ASSERT_EQ(booked.size(), 2u);
    for (const Record& position : booked)
        expectFields(position, {{"kulcc", 1},
                                {"bvyx", 1},
                                {"typdph", 1},
                                {"btext2", ""},
                                {"bslevc", 0},
                                {"prevod", 1},
                                {"bcmech1", 101},
                                {"bdatum1", clock.today()},
                                {"bskutm2", 0},
                                {"ajobs_id", 0}});
    // A job measured in time: 1.5 hours at 1100 give the price 1650, and at 360 the cost 540. The
    // hours are repeated in the mechanic's fields.
    expectFields(booked[1], {{"id", 1001},
                             {"bpol", "SP060"},
                             {"btext1", "Servisní prohlídka po 60 000 km"},
                             {"bnh", 1.5_d},
                             {"bmj", "ČJ"},
                             {"bkods", 2},
                             {"bhodc", 1100},
                             {"bhodm", 360},
                             {"bskut", 1.5_d},
                             {"bscnc", 1650},
                             {"bkcnc", 1650},
                             {"bmcn", 540},
                             {"casova", 1},
                             {"bskut1", 1.5_d},
                             {"bskutm", 1.5_d},
                             {"bskutm1", 1.5_d}});
    // A job with a fixed price, one "x" at 450. It is not time work, so casova, the cost and the
    // mechanic's hours are 0, while bskut1 still holds the quantity.
    expectFields(booked[0], {{"id", 1002},
                             {"bpol", "DG900"},
                             {"bnh", 1},
                             {"bmj", "x"},
                             {"bkods", 98},
                             {"bhodc", 450},
                             {"bhodm", 0},
                             {"bskut", 1},
                             {"bscnc", 450},
                             {"bkcnc", 450},
                             {"bmcn", 0},
                             {"casova", 0},
                             {"bskut1", 1},
                             {"bskutm", 0},
                             {"bskutm1", 0}});
}

void WholeRoad::expectMaterial() {
    const std::vector<Record> reserved = colleague.own("skrezer");
    ASSERT_THAT(texts(reserved, "sjkpov"), testing::UnorderedElementsAre(kOil, kOilFilter));
    // The ids run on across the tables: labour takes 1001 and 1002, the text lines follow from
    // 1003, and the oil comes next. With 20 text lines it would get 1023. The key skrezer_id has a
    // numbering of its own.
    expectFields(colleague.row("skrezer", {{"czak", order.czak()}, {"sjkpov", kOil}}).record(),
                 {{"skrezer_id", 101},
                  {"id", 1003 + colleague.own("aotext").size()},
                  {"sklad_id", 1},
                  {"poloz_id", 1},
                  {"czag", sample::kOrdinaryOrder},
                  {"snazev", "Motorový olej 5W-30"},
                  {"skusy", 4.5_d},
                  {"sjedno", "L"},
                  {"scena", 199.92_d},
                  {"socena", 280},
                  {"sslev", 0},
                  {"typdph", 1},
                  {"kdo", "PORADCE"},
                  {"kdy", clock.today()},
                  {"uzi_id_add", sample::kAdvisor},
                  {"dt_add", clock.now()},
                  {"ajobs_id", 0}});
    // 4.5 litres were reserved before and this order adds 4.5. After the removal 4.5 must be left
    // again.
    EXPECT_EQ(colleague.item(kOil).number("srezer"), 9);
    EXPECT_EQ(colleague.item(kOilFilter).number("srezer"), 1);
}

void WholeRoad::expectText() {
    const std::vector<Record> lines = colleague.own("aotext");
    // The first 14 lines are compared word by word, so there must be at least that many. The ids
    // and the stamps are checked on every line.
    ASSERT_GT(lines.size(), 14u);
    EXPECT_THAT(texts(lines, "t_poloz").first(14),
                ElementsAre("Servisní prohlídka TR16 po ujetí  60 000 km", "", "Vyměnit olej a olejový filtr",
                            "  • Motor", "", "Zkontrolovat těsnost a hladiny provozních kapalin", "  • Motor",
                            "         (zákazník nepožaduje)", "", "Zkontrolovat stav, vůle a opotřebení,",
                            "poškozené díly zapsat do zakázky", "  • Brzdová soustava", "  • Řízení, nápravy",
                            "    a hnací hřídele"));
    // Labour has used up 1001 and 1002. A gap or a swap among the lines would show here, as each
    // must have the id after the one before.
    int id = 1003;
    for (const Record& line : lines)
        expectFields(line, {{"id", id++},
                            {"typ_textu", 0},
                            {"p_id", kTarnis60},
                            {"uzi_id", sample::kAdvisor},
                            {"dt_ch", clock.now()},
                            {"ajobs_id", 0}});
    expectFields(colleague.table("aozak").record(), {{"aprohkod", "TR16"}, {"aprohkm", 60000}});
    EXPECT_EQ(colleague.order.description(), "Tarnis 1.6 benzin");
}

TEST_P(WholeRoad, ChooseBookReserveFileReopenAndRemove) {
    buffer(GetParam());
    runProposed(sample::kOrdinaryOrder, bookAndReserve);
    EXPECT_THAT(desktop.takeTexts(), ElementsAre("Prohlídka byla zařazena do zakázky Z260101.   "));
    EXPECT_EQ(result(), Result::kFiled);
    // The colleague has to select the order himself, since his expectations look up the rows of
    // the order in his own call.
    colleague.call = colleague.selectOrder(sample::kOrdinaryOrder);
    expectLabour();
    expectMaterial();
    expectText();

    // The order now has its inspection, so the second run opens the contents at once and no
    // chooser is awaited.
    const WhenShown again(kContents, [&](Form& form) {
        EXPECT_EQ(label(form, "txtBezDPH"), "3 375,00 Kč");
        // The answer must be in place before the click, because the question is asked while the
        // click is being handled.
        desktop.answers = {Answer::Yes};
        click(form, "cmdZaradit");
        EXPECT_EQ(member<Button>(form, "cmdZaradit").text(), "Zařadit prohlídku");
        click(form, "cmdNavrat");
    });
    run(sample::kOrdinaryOrder);
    EXPECT_EQ(desktop.takeTexts().last(), "Prohlídka byla zrušena ze zakázky Z260101.   ");
    EXPECT_EQ(result(), Result::kRemoved);
    EXPECT_EQ(km, 60000);
    for (const char* alias : {"aopozice", "skrezer", "aotext"})
        EXPECT_EQ(colleague.own(alias).size(), 0u) << alias;
    // Removal does not simply drop the labour row: it is still found by its id, with "ZRUSENO" in
    // place of the order number. That is why own() no longer returns it.
    EXPECT_EQ(colleague.row("aopozice", {{"id", 1001}}).text("czak"), "ZRUSENO");
    EXPECT_EQ(colleague.item(kOil).number("srezer"), 4.5_d);
    EXPECT_EQ(colleague.row("aozak", {{"czak", order.czak()}}).text("aprohkod"), "");
}

TEST_F(InspectionWindows, AButtonThatHasChangedItsMeaningHandsTheFocusOnToTheNextStep) {
    runProposed(sample::kOrdinaryOrder, [&](Form& form) {
        Grid& labour = showPage(form, 2);
        // The button is worked from the keyboard, since the danger lies in a second Enter on a
        // button that keeps the focus. After the booking the focus must be in the list.
        member(form, "cmdVykazat").setFocus();
        pressKey(Qt::Key_Return);
        EXPECT_EQ(member<Button>(form, "cmdVykazat").text(), "Žádné změny");
        EXPECT_TRUE(labour.hasFocus());
        EXPECT_EQ(member<Button>(form, "cmdZaradit").text(), "Zrušit prohlídku") << "the booking filed it";

        // One more Enter must neither remove what was just filed nor file it again.
        const struct {
            const char* caption;
            const char* nextStep;
        } steps[] = {{"Zařadit prohlídku", "cmdNavrat"}, {"Zrušit prohlídku", "cmdTisk"}};
        // The inspection is filed at this point, so the first Enter removes it and the second
        // files it again. Each caption is the one that stands after the press, and nextStep is
        // where the focus must have gone. The answer No does not keep the caption from changing.
        for (const auto& step : steps) {
            member(form, "cmdZaradit").setFocus();
            desktop.answers = {Answer::No};
            pressKey(Qt::Key_Return);
            EXPECT_EQ(member<Button>(form, "cmdZaradit").text(), step.caption);
            EXPECT_TRUE(member(form, step.nextStep).hasFocus()) << step.nextStep;
        }
        desktop.takeTexts();
        click(form, "cmdNavrat");
    });
    EXPECT_EQ(result(), Result::kFiled);
}

TEST_F(InspectionWindows, ARunThatWaitsForTheIdCounterShowsTheBusyCursor) {
    Advisor colleague(folder());
    // The colleague never lets go of the counter, so the booking has to wait for an id.
    colleague.session().open(context().dataPath(kIdCounterTable)).lock();
    std::set<Qt::CursorShape> whileWaiting;
    // Called at each wait of the run. Without an override cursor the arrow is noted, so a single
    // wait without the busy cursor would add a second shape to the set.
    clock.onWait = [&] {
        const QCursor* cursor = QApplication::overrideCursor();
        whileWaiting.insert(cursor ? cursor->shape() : Qt::ArrowCursor);
    };
    runProposed(sample::kOrdinaryOrder, [&](Form& form) {
        showPage(form, 2);
        click(form, "cmdVykazat");
        // Waits after the booking must not count. The messages and errors it left are dropped too,
        // as only the cursor matters here.
        clock.onWait = {};
        desktop.takeTexts();
        takeErrors();
        EXPECT_FALSE(QApplication::overrideCursor()) << "it goes with the run";
        click(form, "cmdNavrat");
    });
    EXPECT_THAT(whileWaiting, ElementsAre(Qt::WaitCursor));
}

TEST_F(InspectionWindows, AResultBoxShowsOverWhatTheRunDid) {
    QStringList states;
    QString heading;
    runProposed(sample::kOrdinaryOrder, [&](Form& form) {
        Grid& labour = showPage(form, 2);
        // Runs while the box is on the screen, so it catches what the user sees behind it. Reading
        // the list after the click would also pass if the form were refreshed too late. The hook
        // refers to `labour` and is taken off before the form closes.
        desktop.onShow = [&](const Message&) {
            states = columnTexts(labour, kState);
            heading = label(form, "lblNadpis");
        };
        click(form, "cmdVykazat");
        desktop.onShow = {};
        click(form, "cmdNavrat");
    });
    EXPECT_THAT(desktop.takeTexts(), ElementsAre("Prohlídka byla zařazena do zakázky Z260101.   "));
    EXPECT_EQ(states, QStringList(6, "vykázáno"));
    EXPECT_EQ(heading, "Servisní prohlídka zařazena");
}

TEST_F(InspectionWindows, ACalculationClaimsItsMaterial) {
    runProposed(sample::kCalculationOrder, [](Form& form) {
        Grid& material = showPage(form, 3);
        // Claims all five rows. Clicking the first one then marks it for cancelling, and the
        // second press of the same button withdraws that claim and leaves the other four.
        click(form, "cmdRezervovat");
        clickCell(material, 1, kTick);
        EXPECT_EQ(cellLook(material, 1, kState).back, iBackColorZrusit);
        click(form, "cmdRezervovat");
        EXPECT_EQ(columnTexts(material, kState),
                  QStringList("bez nárokování") + QStringList(4, "nárokováno"));
        click(form, "cmdNavrat");
    });
    EXPECT_EQ(result(), Result::kFiled);
    // A calculation writes its material to skkobjed and nothing to the reservations.
    EXPECT_EQ(rows("skkobjed", {{"prohlidka", "TR16"}}).size(), 4u);
    EXPECT_EQ(own("skrezer").size(), 0u);
}

TEST_F(InspectionWindows, TheChooserSearchesAsOneTypes) {
    const WhenShown chooser(kChooser, [](Form& form) {
        const Grid& list = member<Grid>(form, "grdSeznam");
        click(form, "chkVsechny");
        typeText("V");
        EXPECT_EQ(rowCount(list), 9);
        // The field must hold "VELX", in capitals and without the "V" typed before. Nothing
        // matches it, so there is no interval to choose either.
        typeText("velx");
        EXPECT_EQ(member<QLineEdit>(form, "txtHledat").text(), "VELX");
        EXPECT_EQ(rowCount(list), 0);
        EXPECT_FALSE(member(form, "cmbKm").isEnabled());
        // Leaves "VEL", which finds two rows with the code VL22. The search therefore looks at
        // more than the code, which does not contain these letters.
        pressKey(Qt::Key_Backspace);
        EXPECT_THAT(columnTexts(list, 2), ElementsAre("VL22", "VL22"));
        // Delete drops the whole search at once, and with no filter left the button for cancelling
        // it is disabled.
        pressKey(Qt::Key_Delete);
        EXPECT_EQ(rowCount(list), 9);
        EXPECT_FALSE(member(form, "cmdZrusitFiltr").isEnabled());
        pressKey(Qt::Key_Down);
        choose(member(form, "cmbKm"), "120 000");
        // Leaving by Escape still hands back the interval that was chosen: `km` is 120000 although
        // no contents form was opened.
        pressKey(Qt::Key_Escape);
    });
    run(sample::kOrdinaryOrder);
    EXPECT_EQ(km, 120000);
    EXPECT_FALSE(session().isOpen("prohlid"));
}

TEST_F(InspectionWindows, NoListCutsAValue) {
    {
        // A unit that fills its field, next to the sample's own.
        Cursor& material = session().open(QString(InspectionCatalogue::kFolder) + "\\material");
        // The changed row must be in the table before the run reads the catalogue, so the cursor
        // is closed first. The braces keep the reference from being used after that.
        ASSERT_TRUE(material.find({{"p_id", 3120}, {"sjkpov", kSparkPlug}}));
        material.set("sjedno", "KWH");
        session().close(material.alias());
    }
    const WhenShown chooser(kChooser, [&](Form& form) {
        choose(member(form, "cmbKm"), "120 000");  // its timing belt comes as a set, "SAD"
        const WhenShown contents(kContents, [&](Form& inner) {
            for (int page = 1; page <= 3; ++page) {
                const Grid& list = showPage(inner, page);
                EXPECT_THAT(clippedTexts(list), testing::IsEmpty()) << "page " << page;
            }
            // Makes sure that both wide units were really in the list. Otherwise the check for cut
            // texts could pass without having met them.
            EXPECT_THAT(columnTexts(showPage(inner, 3), 6), testing::IsSupersetOf({"SAD", "KWH"}));
            click(inner, "cmdNavrat");
        });
        pressKey(Qt::Key_Return);
    });
    run(sample::kOrdinaryOrder);
}

TEST_F(InspectionWindows, AnAmbiguousJobOrderAsksForItsVariant) {
    const WhenShown chooser(kChooser, [](Form& form) {
        EXPECT_TRUE(member(form, "edtPoznamka").isVisible());
        EXPECT_FALSE(member(form, "chkVsechny").isVisible());
        const WhenShown contents(kContents, [](Form& inner) { click(inner, "cmdNavrat"); });
        // A double click on a row chooses it and opens the contents, as Enter does elsewhere. The
        // second row is the variant with the manual gearbox, which the description must name.
        doubleClickCell(member<Grid>(form, "grdSeznam"), 2, 1);
    });
    run(sample::kTwoVariantsOrder);
    EXPECT_EQ(order.description(), "Velora 2.2 diesel, manuální převodovka");
}

TEST_F(InspectionWindows, PricesSettingsAndFluidsCanBeChanged) {
    Advisor colleague(folder());
    colleague.open(kTarnis60);
    runProposed(sample::kOrdinaryOrder, [&](Form& form) {
        // Column 7 is the price of the row. The other ticked rows come to 2160, so with 1000.50
        // typed in the sum is 3160.50.
        clickCell(showPage(form, 2), 1, 7);
        typeText("1000,5");
        EXPECT_EQ(label(form, "txtPrace"), "3 160,50 Kč");

        Grid& material = showPage(form, 3);
        const WhenShown fluids("frmNaplne", [&](Form&) {
            pressKey(Qt::Key_Down);
            typeText("ol5w30sud");
            // While the text is only typed, the colleague still finds the field empty. Enter
            // writes it, in capitals, as the list shows after the form has closed.
            EXPECT_EQ(colleague.row(kFluidsTable, {{"objcis", kOil}}).text("sjkpov"), "");
            pressKey(Qt::Key_Return);
            pressKey(Qt::Key_Escape);
        });
        click(form, "cmdNaplne");
        EXPECT_EQ(cellText(material, 1, 3), "OL5W30SUD");
        EXPECT_EQ(label(form, "txtMaterial"), "2 256,00 Kč");

        const WhenShown settings("frmNastaveni", [](Form& inner) {
            click(inner, "chkPredrezer");
            click(inner, "cmdNavrat");
        });
        click(form, "cmdNastav");
        // The choice of rows is a setting as well: it is stored as cenypol 2, next to the
        // predrezer that was switched off in the settings form.
        choose(member(form, "opgZahrnout"), "vše");
        click(form, "cmdNavrat");
    });
    EXPECT_EQ(session().open(context().dataPath(moduleTablePath(kSettingsTable))).record(),
              (Record{{"cenypol", 2}, {"cenymat", 1}, {"predvykaz", 1}, {"predrezer", 0}, {"tiskceny", 1}}));
}

TEST_F(InspectionWindows, WhatAColleagueHoldsLockedStaysAsItWas) {
    // The colleague holds two locks, on the oil's row and on the settings, so one change in each
    // of the two forms is refused.
    Advisor colleague(folder());
    colleague.open(kTarnis60);
    colleague.row(kFluidsTable, {{"objcis", kOil}}).lock();
    colleague.table(InspectionSettings::kAlias).lock();
    session().settings().lockWait = {};
    runProposed(sample::kOrdinaryOrder, [&](Form& form) {
        const WhenShown fluids("frmNaplne", [](Form& inner) {
            pressKey(Qt::Key_Down);
            typeText("x");
            click(inner, "cmdExit");
        });
        click(form, "cmdNaplne");
        // The typed "x" was not taken over: the list still shows the number that the fluid had
        // before.
        EXPECT_EQ(cellText(showPage(form, 3), 1, 3), kOil);
        // Exactly one notice is expected, whether it was logged or shown in a box.
        EXPECT_EQ(takeErrors().size() + desktop.takeTexts().size(), 1u);

        choose(member(form, "opgZahrnout"), "vše");
        click(form, "cmdNavrat");
    });
    // The setting that could not be stored is logged without disturbing the user with a box.
    EXPECT_THAT(desktop.takeTexts(), testing::IsEmpty());
    EXPECT_EQ(takeErrors().size(), 1u);
    EXPECT_EQ(colleague.inspection->settings.value("cenypol"), InspectionSettings::kTickedRows);
}

TEST_F(InspectionWindows, WithoutAJobOrderNothingCanBeWritten) {
    // An order is selected in the session, but none is passed to vadudodu. The selection alone
    // must not make the order writable.
    selectOrder(sample::kFiledOrder);
    const WhenShown chooser(kChooser, [](Form& form) {
        const WhenShown contents(kContents, [](Form& inner) {
            EXPECT_FALSE(member(inner, "cmdZaradit").isVisible());
            EXPECT_FALSE(member(inner, "cmdVykazat").isEnabled());
            EXPECT_FALSE(member(inner, "cmdRezervovat").isEnabled());
            click(inner, "cmdNavrat");
        });
        click(form, "cmdOK");
    });
    EXPECT_TRUE(vadudodu(context(), {}, nullptr, km));
}

}  // namespace
}  // namespace dms
