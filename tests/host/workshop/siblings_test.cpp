/*
 * Exercises the sibling programs that a workshop's context creates: discounts, rates and the tool
 * that brings free tables up to a template. The first fixture asks them about orders from the
 * sample data and swaps one factory for another. The DataTools fixture writes a template and an
 * old table, closes both so that the tool can get at them, runs the check and reopens the result
 * to compare it.
 */
#include "tests/support/workshop/test_workshop.h"

namespace dms {
namespace {

using testing::ElementsAre;

class SiblingPrograms : public testing::Test, public TestWorkshop {};

TEST_F(SiblingPrograms, GrantPricesAndDiscountsOnlyToTheOrderThatHasThem) {
    const auto discounts = context().siblings.createDiscounts(context());
    // Taken after the discounts object is made, so the comparison at the end covers just the
    // lookups: whether they find something or not, they must leave the same cursors open.
    const auto tablesBefore = session().cursors();
    EXPECT_EQ(discounts->_mat_zjistit_cenu(sample::kDiscountOrder, 1, "KV9000540").value().selling, 220);
    EXPECT_EQ(discounts->_mat_zjistit_slevu(sample::kDiscountOrder, 1, sample::kIssuedPart).value().sm_proc,
              15);
    EXPECT_EQ(discounts->_poz_zjistit_slevu(sample::kDiscountOrder, 1).value().sp_sazba, 800);

    EXPECT_FALSE(discounts->_mat_zjistit_cenu(sample::kDiscountOrder, 4, "KV9000540"));
    EXPECT_FALSE(discounts->_mat_zjistit_slevu(sample::kOrdinaryOrder, 1, sample::kIssuedPart));
    EXPECT_FALSE(discounts->_poz_zjistit_slevu(sample::kDiscountOrder, 2));
    EXPECT_EQ(session().cursors(), tablesBefore);
}

TEST_F(SiblingPrograms, OfferAModelsOwnRatesOrElseTheBasicOnes) {
    // The rates are read from the cursor cSazby that _napln_sazby fills, in row order, which
    // ElementsAre then checks as well. A model without rates of its own gets the basic set.
    const auto ratesOf = [&](const QString& model) {
        EXPECT_TRUE(context().siblings.createRates(context())->_napln_sazby(sample::kOrdinaryOrder, model));
        std::vector<Decimal> rates;
        for (const Record& rate : rows("cSazby"))
            rates.push_back(rate.number("bhodc"));
        return rates;
    };
    EXPECT_THAT(ratesOf("VL3       "), ElementsAre(1050, 1250));
    EXPECT_THAT(ratesOf("...neurčen"), ElementsAre(900, 1100, 720));
}

TEST_F(SiblingPrograms, CanBeReplacedOneByOne) {
    // Inherits the constructors and overrides a single factory, so the discounts and the user's
    // configuration must work as before once it is in place.
    struct WithoutRates : WorkshopSiblings {
        using WorkshopSiblings::WorkshopSiblings;
        std::unique_ptr<zak_sazby> createRates(Context&) override { return nullptr; }
    };
    replaceSiblings<WithoutRates>();
    EXPECT_FALSE(context().siblings.createRates(context()));
    EXPECT_TRUE(context().siblings.createDiscounts(context()));
    EXPECT_EQ(context().configuration().uzi_id, sample::kAdvisor);
}

class DataTools : public testing::Test, public TestWorkshop {
protected:
    DataTools() {
        session().createTable("vzor.dbf",
                              {Structure::parse("kod C(6), cena N(6,2), nove L"), {{"kod", "kod"}}});
        // Closed because the tool is given the template by file name and opens it itself.
        session().close("vzor");
    }

    void makeOldTable(const QString& fields, const Record& values) {
        session().createTable(path(), {Structure::parse(fields)}).insert(values);
        session().close("cil");
    }
    QString path() { return context().dataPath("214\\Free\\cil.dbf"); }
    bool check(const QString& target = "214\\Free\\cil.dbf") {
        return tool->_check_free_table_structure(target, "vzor.dbf");
    }

    const std::unique_ptr<comm_datatools> tool = context().siblings.createDataTools(context());
};

TEST_F(DataTools, MakeAMissingTableAndItsFolder) {
    ASSERT_TRUE(check("215\\Free\\cil.dbf")) << tool->cErrorMessage.toStdString();
    // The folder is spelt "free" here but "Free" when it was made, so this also relies on paths
    // being found regardless of case.
    EXPECT_TRUE(session().open(context().dataPath("215\\free\\cil.dbf")).hasTag("kod"));
}

TEST_F(DataTools, UpgradeWithoutLosingAValue) {
    // Every value strains the template: vlastni is not in it, the code has 10 characters against
    // C(6), and 1234567 does not fit N(6,2). The upgrade has to keep the extra field and the
    // larger widths while adding the two decimals and the field nove.
    const Record old{{"vlastni", "poznámka"}, {"kod", "DLOUHY-KOD"}, {"cena", 1234567}};
    makeOldTable("vlastni M, kod C(10), cena N(7)", old);
    ASSERT_TRUE(check()) << tool->cErrorMessage.toStdString();

    Cursor& upgraded = session().open(path());
    ASSERT_TRUE(upgraded.seek("DLOUHY-KOD", Seek::Exact, "kod"));
    for (const auto& [field, value] : old)
        EXPECT_EQ(upgraded.value(field), value);
    EXPECT_EQ(upgraded.structure()["cena"].decimals, 2);
    EXPECT_FALSE(upgraded.logical("nove"));
    // The cursor from above still has the table open, so this passes only if an unchanged
    // structure needs no exclusive access.
    EXPECT_TRUE(check()) << "a table that is up to date may be in use";
}

TEST_F(DataTools, RefuseWithAReasonAndLeaveTheTableAlone) {
    // The text "dohodou" cannot become the number that the template wants for cena.
    makeOldTable("kod C(6), cena C(10)", {{"cena", "dohodou"}});
    EXPECT_FALSE(check());
    EXPECT_THAT(tool->cErrorMessage.toStdString(), testing::HasSubstr("cil.dbf"));
    EXPECT_EQ(session().open(path()).text("cena"), "dohodou");
    session().close("cil");

    makeOldTable("kod C(6)", {{"kod", "A"}});
    // This table lacks two of the template's fields and so needs changing, but the open cursor
    // stands in the way. It must keep its single field.
    const Cursor& inUse = session().open(path());
    EXPECT_FALSE(check());
    EXPECT_EQ(inUse.structure().size(), 1);
}

}  // namespace
}  // namespace dms
