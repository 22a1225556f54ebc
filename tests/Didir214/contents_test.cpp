/*
 * Tests what an inspection shows once it is open: the states of its rows, totals, prices, rates,
 * the reasons for a refusal and the printed sheet. Most tests open a variant on a sample job
 * order, alter a setting, a host table or a service before or after that, and read the lists
 * again. The expected amounts rest on the sample data and on VAT of 21 percent. The last test
 * needs no workshop and fills in print properties alone.
 */
#include "Didir214/contents/mechanics.h"
#include "Didir214/contents/sheet.h"
#include "Didir214/module/module_tables.h"
#include "host/workshop/siblings/pricing.h"
#include "tests/Didir214/advisor.h"

namespace dms {
namespace {

using testing::Contains;
using testing::ElementsAre;

class Contents : public testing::Test, public Advisor {
protected:
    // The expected texts below write amounts with a point, such as 1350.00Kč.
    Contents() { session().settings().formats.decimalPoint = u'.'; }

    /// The message of a refusal, which must leave no table open.
    QString refusal() {
        // Tables of an earlier inspection would raise the first count and hide one that the
        // refusal leaves open.
        close();
        const size_t openBefore = session().cursors().size();
        EXPECT_FALSE(tryOpen(kTarnis60, sample::kOrdinaryOrder));
        // A refused tryOpen() leaves its catalogue in place, so this has to go before the tables
        // are counted again.
        close();
        EXPECT_EQ(session().cursors().size(), openBefore);
        return desktop.takeTexts().join('|');
    }
};

TEST_F(Contents, ShowsWhatTheJobOrderHolds) {
    open(kTarnis60);
    EXPECT_EQ(states(inspection->labour), QStringList(6, "vykázat"));
    // Eight rows: six that can be reserved, then the short part and the wrongly reserved one.
    EXPECT_EQ(states(inspection->material), QStringList(6, "rezervovat") << "nedostatek"
                                                                         << "chyba");

    open(kTarnis60, sample::kFiledOrder);
    EXPECT_EQ(states(inspection->labour), QStringList("vykázáno") + QStringList(5, "nevykázáno"));
    EXPECT_THAT(states(inspection->material),
                ElementsAre("rezervováno", "vydáno", "bez rezervace", "rezervováno", "bez rezervace",
                            "bez rezervace", "nedostatek", "chyba"));
    inspection->material.untickAll();
    EXPECT_EQ(inspection->material.count(WorkList::isTicked), 1);  // the issued one
    // Passes over the rows in the states `nedostatek` and `chyba`, which leaves six of eight.
    inspection->material.tickAll();
    EXPECT_EQ(inspection->material.count(WorkList::isTicked), 6);
}

TEST_F(Contents, TotalsFollowTheTicksTheRateAndThePriceSource) {
    open(kTarnis60);
    const auto totals = [&] {
        const InspectionTotals now = inspection->cena_prohlidky();
        return std::vector{now.nPrace, now.nMaterial, now.withVat};
    };
    // 3510 + 2634 = 6144, and with 21 percent VAT 7434.24, rounded to 7434.
    EXPECT_THAT(totals(), ElementsAre(3510, 2634, 7434));
    inspection->countedRows = InspectionSettings::kAllRows;
    // All labour was ticked already, so counting every row adds only material: 4106 - 2634 = 1472.
    EXPECT_THAT(totals(), ElementsAre(3510, 4106, 9215));
    inspection->labour.rows().first();
    inspection->labour.rows().set("cena", 1);  // typed by hand, and priced again by the next rate
    inspection->material.rows().set("cena", 1);
    inspection->chooseRate(1);
    inspection->preferPrices(InspectionSettings::kStockCard);
    // 4190 + 3908 = 8098 gives 9798.58 with VAT, which is rounded up.
    EXPECT_THAT(totals(), ElementsAre(4190, 3908, 9799));

    // Choosing a model also brings a rate of that model, and the labour is priced by it without a
    // further call.
    inspection->chooseModel(static_cast<int>(inspection->rates.models().indexOf("VL3")));
    EXPECT_EQ(inspection->rates.rate().popis, "1050.00Kč/ČJ - Mechanické práce Velora");
    EXPECT_EQ(inspection->cena_prohlidky().nPrace, 4020);
}

TEST_F(Contents, TheInspectionsPriceWithVatIsInWholeCrowns) {
    open(kTarnis60);
    inspection->labour.untickAll();
    inspection->material.untickAll();
    InspectionTotals totals = inspection->cena_prohlidky();
    // Three zeros: with nothing ticked, no amount is left over.
    EXPECT_EQ(std::vector({totals.nPrace, totals.nMaterial, totals.withVat}), std::vector<Decimal>(3));

    // ASSERT_TRUE leaves only this lambda, so after a row that is not found the test itself goes
    // on. update() needs the row on which find() has stopped.
    const auto tickAt = [](OrderList& list, const Record& row, const Decimal& price) {
        ASSERT_TRUE(list.rows().find(row));
        list.rows().update({{"provest", true}, {"cena", price}});
    };
    tickAt(inspection->labour, {{"bpol", "SP060"}}, 100);
    tickAt(inspection->material, {{"sjkpov", "KV1000001"}}, 0.40_d);
    totals = inspection->cena_prohlidky();
    // Only the price with VAT is rounded; the sum without it keeps its 0.40.
    EXPECT_EQ(totals.withoutVat(), 100.40_d);
    EXPECT_EQ(totals.withVat, 121);  // 121.48
}

TEST_F(Contents, APriceMissingFromThePreferredSourceComesFromTheOther) {
    open(kTarnis60);
    // A zero on the stock card counts as no price, so the oil falls back to the price list
    // although the card is preferred.
    item(kOil).set("sprocena", 0);
    inspection->preferPrices(InspectionSettings::kStockCard);
    const auto price = [&](const char* sjkpov) {
        // A row that is not found yields -1, which cannot be mistaken for a price of zero.
        return inspection->material.rows().find({{"sjkpov", sjkpov}})
                   ? inspection->material.rows().number("cena")
                   : Decimal(-1);
    };
    EXPECT_EQ(price(kOil), 294);  // the price list's
    EXPECT_EQ(price("KV9001004"), 190);
}

TEST_F(Contents, AMappedFluidIsPricedUnderTheWorkshopsNumber) {
    open(kTarnis60);
    row(kFluidsTable, {{"objcis", kOil}}).set("sjkpov", "OL5W30SUD");
    // The material was read on opening, before the mapping changed. Afterwards `objcis` still
    // holds the catalogue's number, while `sjkpov`, the price and the stock are those of the
    // workshop's own item.
    inspection->reloadMaterial();
    expectFields(inspection->material.rows().record(),
                 {{"objcis", kOil}, {"sjkpov", "OL5W30SUD"}, {"cena", 210}, {"skladem", 200}});
}

TEST_F(Contents, OffersAssistanceFromFiveToTenYearsAfterTheSale) {
    // A leap day, which has no counterpart five or ten years earlier: both limits fall on 28
    // February. A car sold on 1 March 2023 is a day too young, one sold on 27 February 2018 a day
    // too old.
    clock.start.setDate({2028, 2, 29});
    call = selectOrder(sample::kOrdinaryOrder);
    const std::pair<QDate, bool> cases[] = {{{2023, 3, 1}, false},
                                            {{2023, 2, 28}, true},
                                            {{2018, 2, 28}, true},
                                            {{2018, 2, 27}, false},
                                            {{}, false}};
    for (const auto& [sold, offered] : cases) {
        // Must be set before tryOpen(), which takes `call` as it stands when it gets no number.
        call.jobOrder.oVozidla.v_dat_prod = sold;
        EXPECT_EQ(tryOpen(kTarnis30)->labour.rows().find({{"bpol", "LUMO1"}}), offered);
    }
}

TEST_F(Contents, ABranchHasItsOwnWarehouseAndMechanics) {
    // Both settings must be in place before open(), which picks the warehouse and its price list.
    // Without them the price list is cen_010.
    context().goQV->lProvozovny = true;
    context().goQV->oFirma.f_id = 2;
    open(kTarnis60);
    EXPECT_TRUE(table("CENIK").path().endsWith("cen_040.dbf", Qt::CaseInsensitive));
    // The same row can be reserved from the main warehouse; here the branch's stock decides.
    EXPECT_EQ(states(inspection->material).first(), "nedostatek");
    row(kBranchTable, {{"f_id", 2}})
        .set("p_sklad", 99);  // no such warehouse: the price list of 0 is looked for
    EXPECT_EQ(refusal(), "Nebyl nalezen soubor ceníku ND Korvane!   ");

    // Seen from branch 1, only the last mechanic belongs elsewhere. He is offered all the same,
    // and merely marked.
    context().goQV->oFirma.f_id = 1;
    QStringList captions;
    for (const Mechanic& mechanic : napln_cmb_mechanik_new(context()))
        captions << mechanic.caption + (mechanic.ofThisBranch ? "" : " (jinde)");
    EXPECT_THAT(captions,
                ElementsAre("   101 - Pístek Oldřich", "   102 - Ložisko Kamil", "   103 - Jiskrová Dorota",
                            "   201 - Hřídel Šimon", "  202 - Ventilek Bořivoj (jinde)"));
}

TEST_F(Contents, TheRatesAreThoseOfTheVehiclesModelOrElseOfNone) {
    // Stands in for the host's services: it passes each question on to the real rates and notes
    // which model was asked for.
    struct AskedRates : WorkshopSiblings {
        using WorkshopSiblings::WorkshopSiblings;
        struct Service : zak_sazby {
            Service(Context& context, QStringList& asked) : rates(context), asked(asked) {}
            bool _napln_sazby(const QString& czak, const QString& model) override {
                asked << model;
                return rates._napln_sazby(czak, model);
            }
            ModelRates rates;
            // Refers to the list in the factory, so the questions can still be read there
            // whichever service object put them. The factory must outlive the service.
            QStringList& asked;
        };
        std::unique_ptr<zak_sazby> createRates(Context& context) override {
            return std::make_unique<Service>(context, asked);
        }
        QStringList asked;
    };
    AskedRates& service = replaceSiblings<AskedRates>();
    struct Case {
        int v_id;
        QString v_kodmod;
        QString chosen;
        QString asked;
        int rate;
    };
    // The model is passed on padded to ten characters: VL3 gets seven blanks, while `...neurčen`
    // has ten already.
    const Case cases[] = {{7, "VL3", "VL3", "VL3       ", 1050},
                          {0, "VL3", "...neurčen", "...neurčen", 900},  // no vehicle
                          {7, "XX9", "...neurčen", "...neurčen", 900},  // a model of another make
                          {7, "", "...neurčen", "...neurčen", 900}};
    for (const Case& test : cases) {
        SCOPED_TRACE(QString("%1 %2").arg(test.v_id).arg(test.v_kodmod).toStdString());
        call = selectOrder(sample::kOrdinaryOrder);
        call.jobOrder.v_id = test.v_id;
        call.jobOrder.v_kodmod = test.v_kodmod;
        // The list is shared by all cases. Emptied here, it also proves that opening asks exactly
        // once.
        service.asked.clear();
        const Inspection& opened = *tryOpen(kTarnis60);
        EXPECT_EQ(opened.rates.models().at(opened.rates.chosenModel), test.chosen);
        EXPECT_EQ(service.asked, QStringList(test.asked));
        EXPECT_EQ(opened.rates.rate().bhodc, test.rate);
    }
}

TEST_F(Contents, WorksWithoutTheRateService) {
    // A failing rate service must not prevent opening. The error is logged once, and of the 3510
    // for labour only 450 remains.
    struct BrokenRates : WorkshopSiblings {
        using WorkshopSiblings::WorkshopSiblings;
        std::unique_ptr<zak_sazby> createRates(Context&) override { throw Error(kFileNotFound, "Comm_000"); }
    };
    replaceSiblings<BrokenRates>();
    EXPECT_EQ(open(kTarnis60).cena_prohlidky().nPrace, 450);
    EXPECT_EQ(takeErrors().size(), 1u);
}

TEST_F(Contents, ARefusalSaysWhyAndClosesWhatItOpened) {
    const QString priceList = context().dataPath("Servis\\Ceniky\\Cen_010.dbf");
    {
        // Keeps the price list to itself until the end of this block. After that the same
        // inspection opens again.
        Advisor importer(folder());
        importer.session().open(priceList, {.exclusive = true});
        EXPECT_TRUE(refusal().startsWith("Nepodařilo se otevřít ceník ND Korvane"));
    }
    EXPECT_TRUE(tryOpen(kTarnis60));

    // The open inspection is using the price list, so it is closed before the file is removed.
    close();
    files().remove(priceList);
    EXPECT_EQ(refusal(), "Nebyl nalezen soubor ceníku ND Korvane!   ");
    // Each pass changes the row it has found, so that find() no longer meets it; the loop ends
    // when no warehouse of the make is left. The new value must therefore differ from
    // kKorvaneMake.
    while (table("sklady").find({{"znacka_id", kKorvaneMake}}))
        table("sklady").set("znacka_id", 7);
    // The price list is still missing, yet the warehouse is what gets reported: it is checked
    // first.
    EXPECT_EQ(refusal(), "Žádný z používaných skladů není zaveden jako sklad Korvane!   ");
    files().remove(context().dataPath(moduleTablePath(kBranchTable)));
    // Reported ahead of the two earlier reasons, which both still hold.
    EXPECT_TRUE(refusal().startsWith("Konflikt:\r\nP: "));
}

TEST_F(Contents, AnOperationWithoutATextIsListedButWritesNoPlaceholder) {
    Inspection& orsen = open(8090);
    Cursor& rows = orsen.operations.rows();
    // Leaves the cursor on the operation, so the two checks below read its fields.
    ASSERT_TRUE(rows.locate([](const Row& row) { return row.value("uk_kod") == Value("U99"); }));
    EXPECT_TRUE(rows.value("uk_popis").isNull());  // the grid shows it as the session shows a null
    EXPECT_TRUE(rows.value("us_popis").isNull());

    const QStringList sheet = texts(createSheetLines(orsen), "radek");
    // Writes the operations to `aotext`; own() finds the filed lines only after this.
    ASSERT_TRUE(orsen.zaradit_prohlidku());
    const QStringList filed = texts(own("aotext"), "t_poloz");
    // The same operations reach the user in three ways, and in none of them may a null turn into
    // question marks.
    for (const QStringList& lines : {orsen.operations.orderText(), sheet, filed}) {
        EXPECT_FALSE(lines.isEmpty());
        EXPECT_FALSE(lines.join('\n').contains("???")) << lines.join('\n').toStdString();
    }
}

TEST_F(Contents, TheSheetListsEveryRowAndShowsPricesOnlyWhenAsked) {
    open(kTarnis60);
    // Changes only the current row, the first operation. The sheet still lists it, with a remark
    // beneath.
    inspection->operations.rows().set("provest", false);
    const QStringList lines = texts(createSheetLines(*inspection), "radek");

    EXPECT_THAT(lines.first(4), ElementsAre("", "Vyměnit olej a olejový filtr", "  • Motor",
                                            "         (zákazník nepožaduje)"));
    // A text too long for its line goes on in the next, indented to stand under its beginning:
    // `Řízení, nápravy a hnací hřídele` takes two.
    EXPECT_THAT(lines.mid(7, 7), ElementsAre("", "Zkontrolovat stav, vůle a opotřebení,", "",
                                             "poškozené díly zapsat do zakázky", "  • Brzdová soustava",
                                             "  • Řízení, nápravy", "    a hnací hřídele"));
    for (const char* line :
         {"    SP060                Servisní prohlídka po 60 000 km           1.50 ČJ    1350.00Kč",
          "    KV9000530            Motorový olej 5W-30                      4.50 L      1323.00Kč",
          "    KV1102001            Zapalovací svíčka Tarnis                    4 KS      884.00Kč",
          "Prohlídka celkem vč. DPH:                                                     7434.00Kč"})
        EXPECT_THAT(lines, Contains(line));

    // Read when the sheet is created, so the open inspection need not be opened again.
    inspection->settings.store("tiskceny", 0);
    const QStringList plain = texts(createSheetLines(*inspection), "radek");
    // Five lines disappear altogether, and those that stay show no amount.
    EXPECT_EQ(plain.size(), lines.size() - 5);
    EXPECT_THAT(plain.filter("Kč"), testing::IsEmpty());
}

TEST(PrintProperties, KeepWhatTheHostGave) {
    JobOrder order{.czak = "Z26_Č1", .z_firma1 = "Zákazník", .z_misto = "Lhota"};
    // A property counts as given only if it holds something of use: the 0 gives way to the
    // customer's town, while the name and the date stay.
    order.printProperties = {{"f_firma1", "Plátce"}, {"f_misto", 0}, {"zak_datuzp", QDate(2026, 1, 2)}};
    doplnvlastnosti(order, {}, false);
    expectFields(order.printProperties, {{"f_firma1", "Plátce"},
                                         {"f_misto", "Lhota"},
                                         {"zak_datuzp", QDate(2026, 1, 2)},
                                         {"zak_datspl", ""},
                                         {"zak_BARCODE", ""}});
    // The empty bar code from the first call does not count as given and is filled in now. Z26_Č1
    // gets ZK in front and stars around it, the underscore becomes a hyphen and Č loses its
    // accent.
    doplnvlastnosti(order, {}, true);
    EXPECT_EQ(order.printProperties.text("zak_BARCODE"), "*ZKZ26-C1*");
}

}  // namespace
}  // namespace dms
