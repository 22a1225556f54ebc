/*
 * Takes small source tables through the whole import and reads the resulting data tables back. A
 * test writes a DBF file, maps its columns with useSource, loads the rows into the desk and only
 * then calls a transfer function, which works on the rows loaded so far. In the texts from
 * readBack a bar separates fields, so nothing between two bars is a blank value. Other tests cover
 * refused input, a killed process and a colleague in the same folder.
 */
#include <set>

#include "Didir214/forms/contents_form.h"
#include "Didir214/module/didir214.h"
#include "servisw/forms/import/transfer/legal_form.h"
#include "tests/servisw/forms/import/importer.h"
#include "tests/support/table_check.h"

namespace dms {
namespace {

using namespace testing;

TEST(LegalForm, FollowsTheNumberInsideTheTaxNumber) {
    // Code 10 stands wherever either number is blank. Code 20 needs the first number after letters
    // or a dash, or before a slash: 123-12345678/9 matches, while in 12345678-1 the digits before
    // the dash do not count, which gives 30.
    const std::tuple<const char*, const char*, int> cases[] = {
        {"", "", 10},
        {"12345678", " ", 10},
        {"", "CZ12345678", 10},
        {"  12345678", "CZ12345678", 20},
        {"12345678", "123-12345678/9", 20},
        {"12345678", "12345678/123", 20},
        {"12345678", "CZ7001019999", 30},
        {"12345678", "12345678-1", 30},
        {"12345678", "CZ", 30},
    };
    for (const auto& [ico, dic, code] : cases)
        EXPECT_EQ(static_cast<int>(legalFormOf(ico, dic)), code) << ico << ' ' << dic;
}

class ImportTransfer : public Test, public Importer {
protected:
    QString faultsIn(const QString& folder) {
        return faultsOfTablesIn(files().resolve(work.dataPath(folder)));
    }

    /// Every value of every table in a folder of the data root.
    QString contentOf(const QString& folder) {
        // Values are joined without field names or separators, enough to compare two states of a
        // folder but not to read one.
        QString content;
        for (const QString& name : files().files(work.dataPath(folder), "*.dbf")) {
            own.open(work.dataPath(folder + '\\' + name), {.alias = "read"}).forEach([&](const Row& row) {
                for (const auto& [field, value] : row.record())
                    content += value.debugText();
            });
            own.close("read");
        }
        return content;
    }

    // The three cards cover a part number already in stock, a price of 0 and a quantity of 0.
    // Quantities are text: "8 ks" has to give 8 and "2,5" has to give 2.5.
    void loadStockCards() {
        writeSource("k.dbf", "dil C(12); nazev C(20); cena N(8,2); ks C(8); dph N(1,0); ucet N(3,0)",
                    "[('KV1102001', 'Svíčka', 100, '8 ks', 2, 132), ('N1', 'Šroub', 0, '2,5', 0, 132),"
                    " ('N2', 'Řemen', 7, '0', 1, 133)]");
        useSource(ImportKind::kStockCards, "k.dbf",
                  {{"sjkpov", "dil"},
                   {"snazev", "nazev"},
                   {"scena", "cena"},
                   {"socena", "=cena*2"},
                   {"spocet", "ks"},
                   {"typdph", "dph"},
                   {"sucet", "ucet"}});
        // With false, a second call adds to the rows already loaded; the discard test relies on
        // that.
        desk.loadTable(false, progress);
    }
};

TEST_F(ImportTransfer, StockCardsBecomeItemsAndOnePreReceipt) {
    const QString itemFields = "poloz_id sklad_id sjkpov snazev skusy scena socena typdph sdan sucet";
    QStringList items = readBack("sklady\\sklad", itemFields);
    loadStockCards();
    transferStockCards(request(), 1, TargetRows::Keep);

    // KV1102001 exists as item 29 and keeps its id and name. Its quantity is cleared, as the 8
    // pieces go to the pre-receipt below.
    items.replaceInStrings("29|1|KV1102001|Zapalovací svíčka Tarnis|2.0|",
                           "29|1|KV1102001|Zapalovací svíčka Tarnis||");
    items << "1001|1|N1|Šroub||0.0001||1|1.0|132"
          << "1002|1|N2|Řemen||7.0|14.0|1|1.0|133";
    EXPECT_EQ(readBack("sklady\\sklad", itemFields), items);
    EXPECT_THAT(
        readBack("sklady\\spprijem", "spprijem_i sklad_id skod z_cenu z_kusy c_prij kdo c_datum c_dat_uzp"),
        ElementsAre("101|1|14|1|1|1|PORADCE|2026-03-16|2026-03-16"));
    // A card without a quantity gets no line, so N2 is missing although it became item 1002. Here
    // sdan holds the percentage, 21 for N1, whereas the item table has 1.0.
    EXPECT_THAT(
        readBack("sklady\\spkarty", "id spprijem_i sklad_id poloz_id spocet skusy scena sdan skod kdo"),
        ElementsAre("2001|101|1|29|8.0||100.0|12.0|14|PORADCE",
                    "2002|101|1|1001|2.5||0.0001|21.0|14|PORADCE"));
    EXPECT_EQ(faultsIn("sklady"), "");
}

TEST_F(ImportTransfer, DiscardingEmptiesTheWarehousesAndRestartsTheirCounters) {
    loadStockCards();
    desk.loadTable(false, progress);  // each card twice
    transferStockCards(request(), 2, TargetRows::Discard);

    // Six loaded rows make three items, because a repeated part number finds the item already
    // made.
    EXPECT_THAT(readBack("sklady\\sklad", "poloz_id sklad_id sjkpov"),
                ElementsAre("1|2|KV1102001", "2|2|N1", "3|2|N2"));
    // The id counter ends at 4: KV1102001 and N1 give two receipt lines each, and N2 with quantity
    // 0 gives none. The lines share one pre-receipt, so spprijem_i is 1.
    EXPECT_THAT(readBack("sklady\\sklady_id", "jmeno_id pos_id"),
                ElementsAre("poloz_id|3", "id|4", "skobjed_id|", "spprijem_i|1", "skrezer_id|", "sprijem_id|",
                            "vyd_id|", "obj_id|100", "zas_id|1000"));
    for (const QString table : {"skobjed", "skzakvyd", "skrezer", "inventur", "skarty", "sprijem"})
        EXPECT_EQ(own.open(work.dataPath("sklady\\" + table)).recordCount(), 0) << table.toStdString();
}

TEST_F(ImportTransfer, CustomersReplaceTheRegisterAndVehiclesFindThem) {
    writeSource("z.dbf",
                "nazev C(20); ico C(8); dic C(12); h C(9); p C(9); r C(9); tel C(9); mail C(9); ucet C(6)",
                "[('Čáp s.r.o.', '111', 'CZ111', 'Žďár', 'Pošta', '', '600', 'a@b', '42'),"
                " ('Ježek', '222', 'CZ70', '', '', 'Sídlo', '', '', ''), ('Dvojník', '222', '', 'Aš', '', "
                "'', '', '', '')]");
    useSource(ImportKind::kCustomers, "z.dbf",
              {{"z_hledat", "nazev"},
               {"za_firma1", "nazev"},
               {"z_ico", "ico"},
               {"z_dic", "dic"},
               {"za_mistoh", "h"},
               {"za_mistop", "p"},
               {"za_mistor", "r"},
               {"zs_spoj2", "tel"},
               {"zs_spoj4", "tel"},
               {"zs_spoj5", "mail"},
               {"zu_cislo", "ucet"}});
    desk.loadTable(false, progress);
    transferCustomers(request());

    // z_pf agrees with legalFormOf: 111 within CZ111 gives 20, 222 against CZ70 gives 30, a blank
    // tax number gives 10.
    EXPECT_THAT(
        readBack("zakaznik\\zakaz_ev",
                 "z_id z_hledat z_pf z_aproid z_aposid z_aregid z_hkoid z_odberat z_dnuspl"),
        ElementsAre("1|Čáp s.r.o.|20|1|2||1|1|14", "2|Ježek|30|3||4|2|1|14", "3|Dvojník|10|5|||3|1|14"));
    // Ježek has no za_mistoh but still gets a first address, 3, with a blank place; the other
    // kinds of address exist only where the source fills them.
    EXPECT_THAT(readBack("zakaznik\\zakadr_d", "za_id z_id za_firma1 za_misto"),
                ElementsAre("1|1|Čáp s.r.o.|Žďár", "2|1|Čáp s.r.o.|Pošta", "3|2|Ježek|", "4|2|Ježek|Sídlo",
                            "5|3|Dvojník|Aš"));
    EXPECT_THAT(readBack("zakaznik\\zakaz_ko", "zk_id z_id"), ElementsAre("1|1", "2|2", "3|3"));
    // The phone column is mapped to two fields and so yields a Telefon and a Fax row; blank values
    // yield none.
    EXPECT_THAT(readBack("zakaznik\\zakaz_ts", "zs_id zk_id z_id zs_typ zs_nazev zs_spoj"),
                ElementsAre("1|1|1|10|Telefon|600", "2|1|1|20|Fax|600", "3|1|1|40|E-mail|a@b"));
    EXPECT_THAT(readBack("zakaznik\\zakuct_d", "zu_id z_id zu_cislo"), ElementsAre("1|1|42"));
    EXPECT_EQ(faultsIn("zakaznik"), "");

    writeSource("v.dbf", "vin C(5); ico N(8,0); prodej D",
                "[('A', 222, datetime.date(2020, 12, 31)), ('B', 999, None), ('C', None, None)]");
    useSource(ImportKind::kVehicles, "v.dbf", {{"v_vin", "vin"}, {"z_ico", "ico"}, {"v_dat_prod", "prodej"}});
    desk.loadTable(false, progress);
    transferVehicles(request());

    // 222 belongs to customers 2 and 3, and the first is taken, although ico is numeric here and
    // text in the customer source. An unknown or blank number leaves v_z_id blank, and the vehicle
    // is still imported.
    EXPECT_THAT(readBack("vozidla\\vozid_ev", "v_id v_vin v_z_id v_dat_prod v_aktiv v_zz"),
                ElementsAre("1|A|2|2020-12-31|1|2026-03-16 09:30:00", "2|B|||1|2026-03-16 09:30:00",
                            "3|C|||1|2026-03-16 09:30:00"));
    EXPECT_THAT(readBack("vozidla\\vozid_zn", "znacka_id"),
                AllOf(Contains("600"), Not(Contains("")), SizeIs(4)));
    EXPECT_EQ(faultsIn("vozidla"), "");
}

TEST_F(ImportTransfer, APriceListIsReplacedOrExtendedWithTheVatRates) {
    writeSource("c.dbf", "dil C(5); cena N(8,2); dph N(1,0)", "[('Ž1', 10.5, 0), ('X', 1, 1), ('A2', 3, 2)]");
    useSource(ImportKind::kPriceList, "c.dbf", {{"sjkpov", "dil"}, {"socena", "cena"}, {"typdph", "dph"}});
    desk.loadTable(false, progress);
    desk.rows().goTo(2);
    desk.rows().remove();
    transferPriceList(request(), "CEN_020", TargetRows::Discard);
    // Keep appends without comparing part numbers, unlike the stock cards, so both rows appear
    // twice.
    transferPriceList(request(), "CEN_020", TargetRows::Keep);

    EXPECT_THAT(readBack("servis\\ceniky\\cen_020", "sjkpov socena typdph sdan"),
                ElementsAre("Ž1|10.5|1|21.0", "A2|3.0|2|12.0", "Ž1|10.5|1|21.0", "A2|3.0|2|12.0"));
    // The row removed at the desk still counts in the total: two transferred out of three.
    EXPECT_EQ(progress.counts.last(), "2/3");
    EXPECT_EQ(faultsIn("servis\\ceniky"), "");
    // A list name that leads out of the price list folder has to be refused; here it points at the
    // stock table, with Discard.
    EXPECT_EQ(
        errorNumberOf([&] { transferPriceList(request(), "..\\..\\sklady\\sklad", TargetRows::Discard); }),
        kInvalidPath);
}

TEST_F(ImportTransfer, ARecordWithoutItsKeyIsPassedOverAndCountedInEveryKind) {
    const struct {
        ImportKind::Id kind;
        const char* key;
        const char* other;
        const char* target;
        std::function<void(const TransferRequest&)> transfer;
    } cases[] = {
        {ImportKind::kStockCards, "sjkpov", "snazev", "sklady\\sklad",
         [](const TransferRequest& request) { transferStockCards(request, 1, TargetRows::Discard); }},
        {ImportKind::kCustomers, "z_hledat", "za_firma1", "zakaznik\\zakaz_ev", transferCustomers},
        {ImportKind::kVehicles, "v_vin", "v_model", "vozidla\\vozid_ev", transferVehicles},
        {ImportKind::kPriceList, "sjkpov", "snazev", "servis\\ceniky\\cen_010",
         [](const TransferRequest& request) { transferPriceList(request, "CEN_010", TargetRows::Discard); }},
    };
    // A blank record, and one with a blank key but a name.
    writeSource("s.dbf", "klic C(20); jmeno C(20)",
                "[('', ''), ('K1', 'Jedna'), ('  ', 'Bez klíče'), ('K2', '')]");
    for (const auto& [kind, key, other, target, transfer] : cases) {
        SCOPED_TRACE(target);
        // Spaces alone count as a blank key, and a name does not save such a record, so two of the
        // four are dropped. K2 stays although its name is blank.
        useSource(kind, "s.dbf", {{key, "klic"}, {other, "jmeno"}});
        const LoadCount count = desk.loadTable(false, progress);
        EXPECT_EQ(count.loaded, 2);
        EXPECT_EQ(count.withoutKey, 2);
        EXPECT_EQ(progress.counts.last(), "4/4") << "the records passed over count as read";
        transfer(request());
        EXPECT_THAT(readBack(target, key), ElementsAre("K1", "K2"));
    }
}

TEST_F(ImportTransfer, ABusyTableOrABadRowIsNamedAndChangesNothing) {
    const QString before = contentOf("sklady");
    loadSample(ImportKind::kStockCards);
    const auto transfer = [&] { transferStockCards(request(), 1, TargetRows::Discard); };
    // Having the counter table open in this session is enough to stop the transfer.
    session().open(work.dataPath("sklady\\sklady_id"));
    EXPECT_THAT(errorTextOf(transfer), HasSubstr("sklady_id nelze otevřít"));
    session().close("sklady_id");

    desk.rows().goTo(3);
    desk.rows().set("typdph", 5000);  // too wide for `sdan`
    EXPECT_THAT(errorTextOf(transfer), HasSubstr("řádek 3 („ZA200070“)"));
    EXPECT_TRUE(contentOf("sklady") == before);
}

TEST_F(ImportTransfer, AKilledTransferLeavesTheOldRegisterOrTheWholeNewOne) {
    // Kills fall at changes 1, 8, 15 and so on; the steps between them are not tried.
    constexpr int kStride = 7;
    const QString before = contentOf("zakaznik");
    std::set<QString> outcomes;
    for (int change = 1, exit = -1; exit != 0; change += kStride) {
        exit = inAnotherProcess([&] {
            Importer user(folder(), sample::kStorekeeper);
            user.loadSample(ImportKind::kCustomers);
            // Armed after loading, so that no kill can fall in the load.
            user.faults().exitAt(change, true);
            transferCustomers(user.request());
        });
        ASSERT_THAT(exit, AnyOf(0, FaultyFileSystem::kExitCode));
        // The folder is not reset between rounds. Once a transfer has gone through, later ones
        // must replace the new register with the same content, or the set would gain a third
        // member.
        outcomes.insert(contentOf("zakaznik"));
    }
    EXPECT_TRUE(outcomes == std::set({before, contentOf("zakaznik")}));
    // Without this, a transfer that changed nothing would pass the comparison above.
    EXPECT_EQ(outcomes.size(), 2U);
}

TEST_F(ImportTransfer, TheInspectionDoesNotOpenWhileItsPriceListIsImported) {
    TestWorkshop advisor(folder(), sample::kStorekeeper);
    loadSample(ImportKind::kPriceList);
    // Set after the sample is loaded, so it runs during the transfer alone. The advisor works in
    // the same folder and must get no form while the list is being written.
    progress.onAdvance = [&] {
        InspectionCall call = advisor.selectOrder(sample::kFiledOrder);
        const InspectionCatalogue catalogue(advisor.session());
        OpenOrder order(advisor.context(), &call.jobOrder);
        EXPECT_FALSE(createForm<frmObsahProhlidky214>(advisor.context(), catalogue, order, 3060));
    };
    ASSERT_TRUE(Didir214(advisor.context()).aktualizuj_naplne());
    transferPriceList(request(), "CEN_010", TargetRows::Keep);
    EXPECT_THAT(advisor.desktop.takeTexts().join(u' ').toStdString(), HasSubstr("import ceníku"));
}

}  // namespace
}  // namespace dms
