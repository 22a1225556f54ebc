// Several workstations at once, each a process of its own.

#include "tests/Didir214/workstation.h"

namespace dms {
namespace {

using namespace std::chrono_literals;

constexpr int kProcesses = 8;

// To be called in the child: the station belongs to the process that runs this. The work gets the
// station's user as well, to read tables and errors with.
void workOn(const QString& folder, const QString& czak, int process,
            const std::function<void(Inspection&, Advisor&)>& work) {
    Workstation station(folder, process);
    station.workOn(czak, kTarnis30, [&](Inspection& inspection) { work(inspection, station.user); });
}

class Processes : public testing::Test, public Advisor {};

TEST_F(Processes, ScarcePartsAreNeverOverReserved) {
    // Six orders want 4.5 of oil each, 27 in all against a stock of 20, so the processes must run
    // short.
    const std::pair<const char*, Decimal> scarce[] = {{kOil, 20}, {kOilFilter, 2}, {kAirFilter, 4}};
    for (const auto& [part, stock] : scarce)
        item(part).set("skusy", stock);
    for (int order = 0; order < 6; ++order)
        table("aozak").insert({{"aozak_id", 200 + order}, {"czak", QString("S%1").arg(order)}});

    // Two of the job orders are shared by two users.
    const auto exits = inOtherProcesses(kProcesses, [&](int process) {
        workOn(folder(), QString("S%1").arg(process % 6), process, [&](Inspection& work, Advisor& user) {
            // Even rounds reserve and odd ones cancel. The count ends on 12, an even one, so that
            // reservations are left for the sums below.
            for (int round = 0; round <= 12; ++round) {
                work.material.visitRows([&](const Row&) {
                    work.material.mark({{"provest", round % 2 == 0}});
                });
                // Too little stock is no failure, so this holds for a run that comes away short,
                // too.
                EXPECT_TRUE(work.rezervovat());
                for (const auto& [part, stock] : scarce)
                    EXPECT_LE(user.item(part).number("srezer"), stock);
            }
        });
    });
    // An expectation that fails in a child is known there alone; the exit code brings it here.
    EXPECT_EQ(exits, std::vector(kProcesses, 0));

    for (const char* part : {kOil, kOilFilter, kAirFilter, "KV1000001", "KV1032001"}) {
        Decimal sum;
        QSet<QString> orders;
        for (const Record& reservation : rows("skrezer", {{"sjkpov", part}})) {
            sum += reservation.number("skusy");
            // Two users of one order must not both reserve the same part for it.
            EXPECT_FALSE(orders.contains(reservation.text("czak"))) << part;
            orders << reservation.text("czak");
        }
        EXPECT_GT(sum, 0) << part;
        EXPECT_EQ(item(part).number("srezer"), sum) << part;
        EXPECT_LE(sum, item(part).number("skusy")) << part;
    }
    // Six orders of five parts leave 30 rows at most beside the sample's; more than 50 points to
    // rows from earlier, cancelled rounds.
    EXPECT_GT(table("skrezer").recordCount(), 50);
    expectUniqueIds(*this);
}

TEST_F(Processes, OneJobOrderGetsEverythingOnce) {
    for (const char* czak : {sample::kOrdinaryOrder, sample::kCalculationOrder}) {
        const auto exits = inOtherProcesses(kProcesses, [&](int process) {
            workOn(folder(), czak, process, [](Inspection& work, Advisor& user) {
                work.labour.tickAll();
                work.material.tickAll();
                EXPECT_TRUE(work.vykazat());
                EXPECT_TRUE(work.rezervovat());
                // The result is not checked: another process may have filed first, and then a
                // conflict is the one error allowed.
                work.zaradit_prohlidku();
                for (const Error& error : user.takeErrors())
                    EXPECT_EQ(error.number(), kUpdateConflict);
            });
        });
        EXPECT_EQ(exits, std::vector(kProcesses, 0));

        open(kTarnis30, czak);
        EXPECT_EQ(own("aopozice").size(), 4u);
        EXPECT_EQ(own("skrezer").size() + rows("skkobjed", {{"czak", czak}, {"prohlidka", "TR16"}}).size(),
                  5u);
        EXPECT_EQ(std::ssize(own("aotext")), 1 + inspection->operations.orderText().size());
        EXPECT_EQ(rows("zak_values", {{"rec_id", table("aozak").value("aozak_id")}}).size(), 1u);
    }
    expectUniqueIds(*this);
}

TEST_F(Processes, AUserKilledAtAnyWriteLeavesTheItemSoundForOneWhoIsAtWork) {
    // Sets the ticks but does not reserve yet. The reload comes first, since the ticks must start
    // from what the other user has left.
    const auto reserveOil = [](Advisor& user, bool wanted) {
        user.inspection->reloadMaterial();
        user.inspection->material.untickAll();
        user.tick(kOil, wanted);
    };
    open(kTarnis30);
    // The victim dies one write later in every round, until it gets through all its writes and
    // exits with 0.
    for (int write = 1, exit = -1; exit != 0; ++write) {
        SCOPED_TRACE(write);
        // Done before the victim runs, so this user's list is older than the death it has to cope
        // with.
        reserveOil(*this, true);
        exit = inAnotherProcess([&] {
            Advisor victim(folder());
            victim.open(kTarnis30, "Z260109");
            // Reserves if the victim's order has no oil reservation, else cancels it, so that
            // deaths can fall into both kinds of run.
            reserveOil(victim, victim.rows("skrezer", {{"czak", "Z260109"}, {"sjkpov", kOil}}).empty());
            victim.faults().exitAt(write, true);
            victim.inspection->rezervovat();
        });
        ASSERT_THAT(exit, testing::AnyOf(0, FaultyFileSystem::kExitCode));

        ASSERT_TRUE(inspection->rezervovat());
        ASSERT_EQ(own("skrezer").size(), 1u);
        // Each oil reservation is 4.5, so three of them (sample, victim, this user) need 13.5 on
        // the card and two need 9.
        ASSERT_EQ(item(kOil).number("srezer"), 4.5_d * rows("skrezer", {{"sjkpov", kOil}}).size());
        reserveOil(*this, false);
        ASSERT_TRUE(inspection->rezervovat());
    }
    expectUniqueIds(*this);
}

TEST_F(Processes, LocksHeldByAnotherProcessStopEveryRunWithItsMessage) {
    // The parent process holds one row for each of the three runs that the child tries.
    row("aopozice", {{"id", 801}}).lock();
    row("aotext", {{"id", 854}}).lock();
    row("skrezer", {{"id", 901}}).lock();
    const QStringList before = snapshot();

    EXPECT_EQ(0, inAnotherProcess([&] {
                  Advisor user(folder());
                  Inspection& work = user.open(kTarnis60, sample::kFiledOrder);
                  user.tick("SP060", false);
                  user.tick("MO010", true);
                  user.tick(kOil, false);
                  EXPECT_FALSE(work.vykazat());
                  EXPECT_FALSE(work.rezervovat());
                  EXPECT_FALSE(work.zrusit_prohlidku());
                  EXPECT_EQ(user.desktop.messages.size(), 3u);
                  for (const Message& box : user.desktop.messages) {
                      EXPECT_TRUE(box.text.endsWith("pracuje jiný uživatel.   "));
                      EXPECT_EQ(box.timeout, 10s);
                  }
              }));
    // Even the newly ticked MO010 must not be booked once its run is stopped.
    EXPECT_EQ(snapshot(), before);
}

}  // namespace
}  // namespace dms
