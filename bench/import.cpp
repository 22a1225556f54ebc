// import_vs_load: loading and transferring a price list of 1,000,000 rows in the import form, with its window
// shown, over the engine's bare fill of the same table with the same rows.
// import_memory_10x: the peak memory of the process while it imports 1,000,000 rows, over that while it
// imports 100,000.

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>

#include "bench/measure.h"
#include "bench/sample_site.h"
#include "platform/tables/transaction.h"
#include "platform/widgets/appearance.h"
#include "platform/widgets/controls/choices.h"
#include "servisw/forms/import/window/frmformatin.h"

using namespace dms;

namespace {

constexpr int kRows = 1'000'000;
constexpr int kFewerRows = kRows / 10;
constexpr int kRounds = 3;
constexpr char kPriceList[] = "servis\\ceniky\\cen_010";
constexpr char kSource[] = "import\\ukazka\\velky.dbf";

/// Says yes to everything, and notes the longest time for which the window was not looked after.
class AgreeingDesktop : public QtDesktop {
public:
    Answer show(const Message& message) override {
        if (message.icon == Icon::Stop)
            qFatal("%s", qUtf8Printable(message.text));
        pause.start();
        return Answer::Yes;
    }
    void keepPainted() override {
        if (pause.isValid())
            longestPause = std::max(longestPause, pause.restart());
        QtDesktop::keepPainted();
    }

    QElapsedTimer pause;
    qint64 longestPause = 0;
};

QString codeOf(qint64 row) {
    return QString("KV%1").arg(row * 7919 % 10'000'000, 7, 10, QChar(u'0'));
}

/// Fills a table of the price list's fields with rows of the given codes.
void fillPrices(Cursor& table, int rows, const std::function<QString(int)>& code) {
    const Structure& fields = table.structure();
    std::vector<Value> values;
    for (const Field& field : fields)
        values.push_back(field.type == FieldType::Character ? Value("Těsnění víka ventilů") : Value(12.5_d));
    values[fields.indexOf("typdph")] = 1;
    const int codeField = fields.indexOf("sjkpov");

    Transaction transaction(table.session(), Transaction::Kind::Bulk);
    for (int row = 0; row < rows; ++row) {
        values[codeField] = code(row);
        table.insertRow(values);
    }
    transaction.commit();
}

/// The texts are made beforehand, so that the bare fill times the engine only.
class PriceRows {
public:
    PriceRows() {
        for (qint64 row = 0; row < kRows; ++row)
            codes_ << codeOf(row);
    }

    void fill(Cursor& table) const {
        fillPrices(table, kRows, [this](int row) { return codes_[row]; });
    }

private:
    QStringList codes_;
};

/// Makes the sample source deliver a large list, with every one of its fields mapped.
void makeSource(const Context& context, const std::function<void(Cursor&)>& fill) {
    DataSession session(context.session.engine());
    const Structure fields = session.open(context.dataPath(kPriceList)).structure();
    fill(session.createTable(context.dataPath(kSource), {fields}, {.exclusive = true}));
    session.open(context.dataPath("free\\prev_zdr")).set("zdr_cef", "velky.dbf");
    Cursor& mapping = session.open(context.dataPath("import\\ukazka\\ce_tmp"));
    for (; !mapping.atEnd(); mapping.next())
        mapping.set("ccolumn", mapping.value("cfield"));
}

/// Gives the number of rows that the list had.
int emptyPriceList(const Context& context) {
    DataSession session(context.session.engine());
    Cursor& list = session.open(context.dataPath(kPriceList), {.exclusive = true});
    const int rows = list.recordCount();
    list.clear();
    return rows;
}

double bareFill(const Context& context, const PriceRows& rows) {
    emptyPriceList(context);
    DataSession session(context.session.engine());
    return secondsOf([&] { rows.fill(session.open(context.dataPath(kPriceList), {.exclusive = true})); });
}

double importInForm(Context& context, int rows = kRows) {
    emptyPriceList(context);
    const auto form = createForm<frmformatin>(context);
    form->show();
    findMember<OptionGroup>(*form, "opgZpus")->option(ImportKind::kPriceList + 1).click();
    const double seconds = secondsOf([&] {
        findMember<Button>(*form, "cmdLoad")->click();
        findMember<Button>(*form, "cmdPrevod")->click();
    });
    if (emptyPriceList(context) != rows)
        qFatal("The import did not bring every row.");
    return seconds;
}

}  // namespace

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    setUpAppearance();
    SampleSite<AgreeingDesktop> site;
    Workshop& host = site.host();
    host.closeTables();

    // Memory first, before the bare fill's texts take theirs.
    std::vector<double> peaks;
    for (const int count : {kFewerRows, kRows}) {
        makeSource(host.context(), [count](Cursor& table) { fillPrices(table, count, codeOf); });
        forgetPeak();
        importInForm(host.context(), count);
        peaks.push_back(peakMebibytes());
    }

    const PriceRows rows;
    makeSource(host.context(), [&rows](Cursor& table) { rows.fill(table); });
    std::vector<std::pair<double, double>> rounds;  // the ratio, and the import's seconds
    for (int round = 0; round < kRounds; ++round) {
        const double bare = bareFill(host.context(), rows);
        site.desktop.pause.invalidate();
        const double imported = importInForm(host.context());
        rounds.emplace_back(imported / bare, imported);
    }
    std::ranges::sort(rounds);
    const auto [ratio, seconds] = rounds[kRounds / 2];
    std::printf(
        "import_vs_load %.2f\nimport_seconds %.1f\nimport_longest_pause_ms %lld\nimport_peak_mib %.0f\n"
        "import_memory_10x %.2f\nimport_100k_peak_mib %.0f\nimport_1m_peak_mib %.0f\n",
        ratio, seconds, site.desktop.longestPause, peakMebibytes(), peaks[1] / peaks[0], peaks[0], peaks[1]);
}
