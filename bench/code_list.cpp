// code_list_10x: opening the warehouse's accounts (`frmucty`) when the warehouse has 2,000,000 of them, over
// the same with 200,000; code_list_memory_10x: the peak memory of the same.

#include <QApplication>

#include "bench/tenfold.h"
#include "host/workshop/sample.h"
#include "platform/widgets/appearance.h"
#include "servisw/forms/code_lists/frmucty.h"

using namespace dms;

namespace {

constexpr int kAccounts = 200'000;
constexpr int kDigits = 36;

/// Three letters or digits, so that the accounts spread over the whole key.
QString code(int n) {
    return QString::number(n % (kDigits * kDigits * kDigits) + kDigits * kDigits, kDigits).right(3).toUpper();
}

void grow(Workshop& host, int accounts) {
    enlarge(host.context(), "sklady\\sucty", accounts, [](int n) {
        const int spread = static_cast<int>(qint64{n} * 7919 % 40'000'000);
        return Record{{"sklad_id", sample::kMainWarehouse},
                      {"sucet", code(spread / (kDigits * kDigits * kDigits))},
                      {"sanal", code(spread)},
                      {"stext", QString("Účet %1").arg(n)},
                      {"shlavni", false}};
    });
}

double millisecondsToOpen(Workshop& host) {
    return 1000 * secondsOf([&] {
               const auto form = createForm<frmucty>(host.context());
               if (!form || form->session().cursor("sucty").recordCount() < kAccounts)
                   qFatal("The accounts do not show.");
               form->show();
               form->grab();
           });
}

}  // namespace

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    setUpAppearance();
    return tenfold::run("code_list", kAccounts, grow, millisecondsToOpen);
}
