/*
 * Exercises the lookups of replaced parts, the job-order helpers and the support requests on the
 * workshop that the fixtures inherit from TestWorkshop. A test puts rows into a table, or creates
 * a cursor under the alias that the called function reads, and then compares the result with
 * values worked out from those rows. The session is shared between the test and the function, so
 * an alias left open or a changed selection shows up in the checks. The support tests put their
 * own object into the context's variables, or read podpory.log, to see what became of a request.
 */
#include "platform/os/paths.h"
#include "programs/general/cmy_func.h"
#include "programs/texts/code_texts.h"
#include "programs/workshop/job_orders.h"
#include "programs/workshop/support_requests.h"
#include "tests/support/workshop/test_workshop.h"

namespace dms {
namespace {

using testing::ElementsAre;

// The rows hold a chain A, B, C, a loop between K and L, a part P with two successors, and S,
// which shares the successor R with P. The row from R to T belongs to warehouse 2, so a walk
// through warehouse 1 has to end at R.
class Replacements : public testing::Test, public TestWorkshop {
protected:
    Replacements() {
        session().close("snahrady");
        Cursor& table = session().open(context().dataPath("sklady\\snahrady"));
        const std::tuple<int, const char*, const char*, int> rows[] = {
            {1, "A", "B", 1}, {1, "B", "C", 10}, {1, "K", "L", 1}, {1, "L", "K", 1},
            {1, "P", "Q", 2}, {1, "P", "R", 1},  {1, "S", "R", 1}, {2, "R", "T", 1}};
        for (const auto& [warehouse, part, by, kind] : rows)
            table.insert({{"sklad_id", warehouse}, {"sjkpov", part}, {"n_jkpon", by}, {"n_kodn", kind}});
        // The table is left closed, so that the functions under test open it themselves and the
        // checks on isOpen can tell whether they closed it again.
        session().close("snahrady");
    }

    ReplacementChain chain;
    QString last;
};

// The chain gives each part with its distance from the part asked for: newer ones count up, older
// ones down. From C the way leads back over B (-1) to A (-2), which makes two replacements with C
// itself the newest. The loop from K ends at L because K is already in the chain, and P with its
// two successors is not followed at all. The padded "A   " must be found as A.
TEST_F(Replacements, FollowsTheChainBothWaysAndLeavesTheCallersTable) {
    const std::tuple<const char*, ReplacementChain, const char*> cases[] = {
        {"X", {{"X", 0}}, "X"},
        {"A   ", {{"A", 0}, {"B", 1}, {"C", 2}}, "C"},
        {"C", {{"C", 0}, {"B", -1}, {"A", -2}}, "C"},
        {"K", {{"K", 0}, {"L", 1}}, "L"},
        {"P", {{"P", 0}}, "P"}};
    const Cursor* selected = &session().select("aozak");
    for (const auto& [part, expected, newest] : cases) {
        EXPECT_EQ(POCET_NAHRAD(context(), part, chain, last), std::ssize(expected) - 1) << part;
        EXPECT_EQ(chain, expected) << part;
        EXPECT_EQ(last, newest);
    }
    EXPECT_EQ(session().selected(), selected);
    EXPECT_FALSE(session().isOpen("snahrady"));
}

// A missing table gives -1, which a caller can tell from the 0 of a part that has no replacement.
TEST_F(Replacements, ReportsAMissingTable) {
    removeTable(files(), context().dataPath("sklady\\snahrady.dbf"));
    EXPECT_EQ(POCET_NAHRAD(context(), "A", chain, last), -1);
    EXPECT_EQ(takeErrors().size(), 1u);
}

// Each entry after the first names a part, the direction of the step and the part it was reached
// from: N leads to the successor, P back to a predecessor. From P the walk reaches R, and from R
// it goes back to S. Q, whose row is of kind 2, is left out, and so is T from the other warehouse.
TEST_F(Replacements, TheWalkTakesEveryRowOfTheCurrentWarehouse) {
    using Parts = std::vector<RelatedPart>;
    const cmy_func functions(context());
    EXPECT_EQ(functions.load_nahr("K").laSjkpov, (Parts{{"K"}, {"L", "N", "K"}}));
    EXPECT_EQ(functions.load_nahr("P").laSjkpov, (Parts{{"P"}, {"R", "N", "P"}, {"S", "P", "R"}}));
    EXPECT_FALSE(session().isOpen("snahrady"));
}

class JobOrders : public testing::Test, public TestWorkshop {};

// The position has profession 7, so the first row is passed over. "xA" has the A at place 2, which
// is even, while "xAA" has one at place 3, and this gives 300 and 150.
TEST_F(JobOrders, RatesComeFromTheFirstRowWithTheVariantAtAnOddPlace) {
    Cursor& rates = session().createCursor(
        "typsazby", Structure::parse("profese N(2), yy_rcc C(8), yy_psc N(6), yy_pmc N(6)"),
        {{"profese", "profese"}});
    for (const auto& [profession, variants, rate] :
         {std::tuple{1, "A", 100}, {7, "xA", 200}, {7, "xAA", 300}})
        rates.insert({{"profese", profession}, {"yy_rcc", variants}, {"yy_psc", rate}, {"yy_pmc", rate / 2}});
    Cursor& position =
        session().createCursor("aopozice", Structure::parse("bkods N(2), bhodc N(6), bhodm N(6)"));
    position.insert({{"bkods", 7}, {"bhodc", 8}, {"bhodm", 9}});

    EXPECT_EQ(HOD_SAZBA(session(), "A"), (HourlyRates{300, 150}));
    EXPECT_EQ(HOD_SAZBA(session(), "Z"), HourlyRates{});
    // No row has profession 99, and then the position's own rates 8 and 9 apply. With profession 7
    // the unknown variant Z gave empty rates instead, and a blank variant gives them here too.
    position.set("bkods", 99);
    EXPECT_EQ(HOD_SAZBA(session(), "Z"), (HourlyRates{8, 9}));
    EXPECT_EQ(HOD_SAZBA(session(), " "), HourlyRates{});
}

// The order asking is T1, which must not list itself. T2 and T3 share its customer, but only T2
// shares vehicle 700. Scope 2 limits the text to the customer, 1 to the vehicle, 4 gives nothing
// and no scope gives both. Vehicle 0 matches nothing, although T3 carries it.
TEST_F(JobOrders, ListsTheOtherOpenOnes) {
    for (const auto& [number, vehicle] : {std::pair{"T3", 0}, {"T2", 700}, {"T1", 700}, {"T0", 700}})
        table("aozak").insert({{"czak", number}, {"z_id", 300}, {"v_id", vehicle}});
    // The cursor still stands on the row inserted last, T0, so this date takes T0 out of the open
    // orders.
    table("aozak").set("adatfa", clock.today());

    const QString customers = context().text("1061515") + "\n • T2\n • T3\n\n";
    const QString vehicles = context().text("1061516") + "\n • T2\n\n";
    const std::tuple<std::optional<int>, int, QString> cases[] = {{std::nullopt, 700, customers + vehicles},
                                                                  {2, 700, customers},
                                                                  {1, 700, vehicles},
                                                                  {1, 0, ""},
                                                                  {4, 700, ""}};
    for (const auto& [scope, vehicle, text] : cases) {
        context().application().oZakOsna.o_otevzakk = scope;
        EXPECT_EQ(KONTROLA_ZAKAZEK(context(), sortableBytes(300) + sortableBytes(vehicle), "T1   "), text);
    }
}

TEST_F(JobOrders, NamesPaymentKindsAndDocumentErrors) {
    // This check has to come before zakbez is created, as it expects the missing alias to raise
    // the error.
    EXPECT_EQ(errorNumberOf([&] { NazUhr(context(), "H"); }), kAliasNotFound);
    session().createCursor("zakbez", Structure::parse("a L"));
    EXPECT_EQ(NazUhr(context(), "Karta"), context().text("10631842"));
    EXPECT_EQ(NazUhr(context(), ""), context().text("10631843"));
    EXPECT_EQ(id_cisdok_error(context(), -12), context().text("10631848") + " 12");
}

class Support : public testing::Test, public TestWorkshop {
protected:
    // Empty parts are skipped, so the line break at the end of the log does not count as a line.
    QStringList logLines() {
        const QString path = joinPath(context().configuration().cfn_systemroot, "podpory.log");
        return QString(files().readAll(path)).split(u'\n', Qt::SkipEmptyParts);
    }
};

TEST_F(Support, TheOutcomeIsThatOfTheRequestAtHand) {
    struct AnswersOnce : opodpory {
        void oPodpory(Context&, const SupportRequest& request, const SupportSwitches& switches) override {
            // Only the first request is answered, while seen is still empty. The same object
            // serves the second request, so a true left over in evysledek would wrongly become the
            // result of AKTUALIZACE_MK.
            if (seen.isEmpty())
                evysledek = true;
            seen << QString("%1 %2 %3 %4")
                        .arg(request.name)
                        .arg(request._skladid)
                        .arg(*request._znacka)
                        .arg(switches.third);
        }
        QStringList seen;
    };
    const auto support = std::make_shared<AnswersOnce>();
    context().variables.goPodpory = support;
    EXPECT_TRUE(VYTVOR_KX(context(), 2, 4));
    EXPECT_FALSE(AKTUALIZACE_MK(context()));
    EXPECT_THAT(support->seen, ElementsAre("KX4 2 4 0", "MK5 0 5 1"));
}

// The request fails without a message to the user. The two log lines are the trace it leaves: the
// first names the request, the second says what was asked for.
TEST_F(Support, WithoutTheProgramARequestIsOnlyLogged) {
    host().settings().set("support/installed", "0");
    EXPECT_FALSE(AKTUALIZACE_BD(context()));
    const QStringList lines = logLines();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].contains("\tBD\t") && lines[0].endsWith(context().text("10631850")));
    EXPECT_TRUE(lines[1].endsWith("aktualizaci seznamu bonusovaných dílů."));
    EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(Support, TheStandInClaimsNothing) {
    EXPECT_FALSE(VYTVOR_KX(context(), 1, 4));
    EXPECT_TRUE(logLines().value(0).contains("\tKX4\tnevyřízeno\t"));
}

}  // namespace
}  // namespace dms
