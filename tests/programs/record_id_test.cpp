/*
 * Checks how record ids are drawn from a counter table shared by workstations: numbers rise by
 * one, a failure yields 0, and the caller's open tables and selected area stay as they were. A
 * second TestWorkshop on the same folder plays the colleague.
 */
#include "programs/record_id.h"

#include "platform/tables/transaction.h"
#include "tests/support/workshop/test_workshop.h"

namespace dms {
namespace {

class IdCounter : public testing::Test, public TestWorkshop {
protected:
    QString path() { return context().dataPath(kIdCounterTable); }
};

TEST_F(IdCounter, AnEmptyCounterStartsAtOne) {
    // Closed again after clearing, so that ZZID has to open the counter itself and close it
    // afterwards.
    session().open(path(), {.exclusive = true}).clear();
    session().close("zzcis");
    EXPECT_EQ(ZZID(context()), 1);
    EXPECT_EQ(ZZIDx(context()), 2);
    EXPECT_EQ(ZZID(context()), 3);
    EXPECT_FALSE(session().isOpen("zzcis"));
    EXPECT_EQ(session().selected(), &table("aozak"));
}

TEST_F(IdCounter, ARollbackGivesNoIdOutTwice) {
    session().open(path()).setBuffering(Buffering::OptimisticTable);
    EXPECT_EQ(ZZID(context()), 1001);
    {
        // Left without a commit, so the scope's end rolls it back. The next id is still 1003,
        // because 1002 may already be in use.
        const Transaction abandoned(session());
        EXPECT_EQ(ZZID(context()), 1002);
    }
    EXPECT_EQ(ZZID(context()), 1003);
    EXPECT_TRUE(session().isOpen("zzcis"));
}

TEST_F(IdCounter, AFailedWriteLeavesNothingInTheCallersBuffer) {
    session().open(path()).setBuffering(Buffering::OptimisticTable);
    faults().failAt(1);
    EXPECT_EQ(ZZID(context()), 0);

    TestWorkshop colleague(folder(), sample::kStorekeeper);
    // Had the failed step stayed in the first caller's buffer, the numbers drawn in turn by both
    // would clash.
    EXPECT_EQ(ZZID(colleague.context()), 1001);
    EXPECT_EQ(ZZID(colleague.context()), 1002);
    EXPECT_EQ(ZZID(context()), 1003);
}

TEST_F(IdCounter, GivesZeroWhileItCannotBeUsed) {
    {
        TestWorkshop colleague(folder(), sample::kStorekeeper);
        colleague.session().open(path()).lock();
        EXPECT_EQ(ZZID(context()), 0);
    }
    faults().failAt(1);
    EXPECT_EQ(ZZID(context()), 0);
    EXPECT_EQ(ZZID(context()), 1001);

    files().remove(path());
    EXPECT_EQ(ZZID(context()), 0);
    EXPECT_EQ(session().selected(), &table("aozak"));
    EXPECT_EQ(ZZIDx(context()), 0);
    EXPECT_EQ(takeErrors().size(), 1u);
}

}  // namespace
}  // namespace dms
