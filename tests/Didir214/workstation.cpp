/*
 * Puts a user to work on a job order in a shared folder and checks that the ids given out there do
 * not collide. The constructor sets his buffering and patience, workOn opens the inspection and
 * hands it to the caller's work, and expectUniqueIds reads the tables afterwards.
 */
#include "tests/Didir214/workstation.h"

#include <set>
#include <thread>

namespace dms {
namespace {

class RealWaits : public TestClock {
public:
    // Sleeps for real and then passes the wait on to the test clock, so that its time moves too.
    void wait(std::chrono::milliseconds duration) override {
        std::this_thread::sleep_for(duration);
        TestClock::wait(duration);
    }
};

void expectUnique(TestWorkshop& workshop, const char* field, const QStringList& aliases) {
    // One set serves all the aliases, so the same id in aotext and skrezer fails just as a repeat
    // within one table does. Zero and negative ids fail as well.
    std::set<qint64> seen;
    for (const QString& alias : aliases)
        for (const Record& row : workshop.rows(alias))
            EXPECT_TRUE(row.integer(field) > 0 && seen.insert(row.integer(field)).second)
                << alias.toStdString() << '.' << field << ' ' << row.integer(field);
}

}  // namespace

Workstation::Workstation(const QString& folder, int number) : user(folder) {
    user.buffer(number % 2 ? Buffering::OptimisticTable : Buffering::None);
    user.session().settings().lockWait = std::chrono::seconds(60);
}

void Workstation::workOn(const QString& czak, int p_id, const std::function<void(Inspection&)>& work) {
    user.call = user.selectOrder(czak);
    RealWaits clock;
    const Context& host = user.context();
    // Copies the user's context with only the clock exchanged. It refers to the local clock, so
    // nothing made from it may outlive this call.
    Context context{host.session, clock,     host.desktop, host.siblings, host.variables,
                    host.goLn,    host.goQV, host.goApp,   host.goEr};
    OpenOrder order(context, &user.call.jobOrder);
    const InspectionCatalogue catalogue(context.session);
    const auto inspection = Inspection::open(catalogue, order, p_id);
    ASSERT_TRUE(inspection) << user.desktop.takeTexts().join('\n').toStdString();
    work(*inspection);
}

void expectUniqueIds(TestWorkshop& workshop) {
    const KeepSettings settings(workshop.session());
    workshop.session().settings().hideDeleted = false;
    expectUnique(workshop, "id", {"aopozice", "aotext", "skrezer", "skkobjed"});
    expectUnique(workshop, "skrezer_id", {"skrezer"});
}

}  // namespace dms
