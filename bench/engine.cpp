// The table engine against SQLite: the same work on a price list of a million rows, our time over theirs.
#include <sqlite3.h>

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <random>

#include "bench/measure.h"
#include "platform/tables/transaction.h"
#include "platform/values/error.h"
#include "platform/values/text.h"

namespace dms {
namespace {

constexpr int kRows = 1'000'000;
constexpr int kSeeks = 100'000;
constexpr int kCommits = 60;
constexpr int kUpdates = 100'000;
constexpr int kRounds = 5;
constexpr char kSoughtText[] = "FILTR";

void require(bool holds, const char* what) {
    if (!holds)
        throw Error(kOperationFailed, what);
}

/// Part numbers are all different and come in no order.
QString codeOf(int row) {
    return "P" + QString::number(1'000'000'000 + row * qint64(2'654'435'761) % 999'999'937);
}

QString nameOf(int row) {
    static const QStringList things = {"Olejový filtr", "Brzdový kotouč",    "Těsnění hlavy",
                                       "Řemen rozvodu", "Zapalovací svíčka", "Tlumič pérování",
                                       "Ložisko kola"};
    return things[row % things.size()] + " typ " + QString::number(row % 9973);
}

int centsOf(int row) {
    return 100 + row % 500'000;
}

/// The rows that both engines load, made before either is timed.
struct PriceList {
    PriceList() {
        for (int row = 0; row < kRows; ++row) {
            codes << codeOf(row);
            names << nameOf(row);
        }
    }

    QStringList codes;
    QStringList names;
};

QStringList soughtCodes() {
    std::mt19937 random(1);
    QStringList codes;
    for (int i = 0; i < kSeeks; ++i)
        codes << codeOf(random() % kRows);
    return codes;
}

class Ours {
public:
    explicit Ours(const QString& folder) : files_(folder) {}

    qint64 load(const PriceList& list) {
        const Structure structure =
            Structure::parse("code C(20), name C(40), unit C(3), price N(10,2), cost N(10,2)");
        Cursor& prices = session_.createTable("prices", {structure, {{"code", "code"}}}, {.exclusive = true});
        Transaction transaction(session_, Transaction::Kind::Bulk);
        const QString unit = "ks";
        for (int row = 0; row < kRows; ++row) {
            const Value values[] = {list.codes[row], list.names[row], unit, Decimal::scaled(centsOf(row), 2),
                                    Decimal::scaled(centsOf(row) / 2, 2)};
            prices.insertRow(values);
        }
        transaction.commit();
        const int rows = prices.recordCount();
        session_.close("prices");
        return rows;
    }

    Cursor& prices() {
        return session_.isOpen("prices") ? session_.cursor("prices") : session_.open("prices");
    }

    qint64 seek(const QStringList& codes) {
        Cursor& table = prices();
        table.setOrder({"code"});
        Decimal sum;
        for (const QString& code : codes)
            if (table.seek(code))
                sum += table.number("price");
        return (sum * 100).toInt64();
    }

    qint64 scan() {
        prices().setOrder({});
        const int name = prices().structure().indexOf("name");
        const QString sought = kSoughtText;
        qint64 found = 0;
        prices().forEach([&](const Row& row) { found += upper(row.text(name)).contains(sought); });
        return found;
    }

    void createMoves() {
        session_.createTable("moves", {Structure::parse("code C(20), qty N(10,2)"), {{"code", "code"}}});
    }

    qint64 commit(const QStringList& codes) {
        Cursor& table = prices();
        for (const QString& code : codes) {
            Transaction transaction(session_);
            session_.cursor("moves").insert({{"code", code}, {"qty", 1}});
            require(table.find({{"code", code}}), "a part is missing");
            table.set("cost", table.number("cost") + 1);
            transaction.commit();
        }
        return session_.cursor("moves").recordCount();
    }

    qint64 listInOrder() {
        prices().setOrder({"code"});
        return prices().recordNumbers().size();
    }

    qint64 updateInOneTransaction(int rows) {
        Cursor& table = prices();
        Transaction transaction(session_);
        table.lockTable();
        for (int row = 1; row <= rows; ++row) {
            table.goTo(row * 7);
            table.set("cost", table.number("cost") + 1);
        }
        transaction.commit();
        return rows;
    }

private:
    FileSystem files_;
    TableEngine engine_{files_};
    DataSession session_{engine_};
};

/// With its default journal, sync and cache.
class Theirs {
public:
    explicit Theirs(const QString& folder) {
        require(sqlite3_open(QFile::encodeName(folder + "/prices.db"), &database_) == SQLITE_OK,
                "no database");
    }
    ~Theirs() { sqlite3_close(database_); }

    qint64 load(const PriceList& list) {
        run("CREATE TABLE prices(code TEXT, name TEXT, unit TEXT, price INTEGER, cost INTEGER);"
            "CREATE INDEX prices_code ON prices(code); BEGIN");
        const Statement insert = prepare("INSERT INTO prices VALUES(?, ?, 'ks', ?, ?)");
        for (int row = 0; row < kRows; ++row) {
            bind(insert, 1, list.codes[row]);
            bind(insert, 2, list.names[row]);
            sqlite3_bind_int(insert.get(), 3, centsOf(row));
            sqlite3_bind_int(insert.get(), 4, centsOf(row) / 2);
            step(insert);
        }
        run("COMMIT");
        return step(prepare("SELECT max(rowid) FROM prices"));
    }

    qint64 seek(const QStringList& codes) {
        const Statement select = prepare("SELECT price FROM prices WHERE code = ?");
        qint64 sum = 0;
        for (const QString& code : codes) {
            bind(select, 1, code);
            sum += step(select);
        }
        return sum;
    }

    qint64 scan() {
        const Statement select = prepare("SELECT count(*) FROM prices WHERE instr(upper(name), ?) > 0");
        bind(select, 1, kSoughtText);
        return step(select);
    }

    void createMoves() {
        run("CREATE TABLE moves(code TEXT, qty INTEGER); CREATE INDEX moves_code ON moves(code)");
    }

    qint64 commit(const QStringList& codes) {
        const Statement insert = prepare("INSERT INTO moves VALUES(?, 100)");
        const Statement update = prepare("UPDATE prices SET cost = cost + 100 WHERE code = ?");
        for (const QString& code : codes) {
            run("BEGIN");
            for (const Statement* statement : {&insert, &update}) {
                bind(*statement, 1, code);
                step(*statement);
            }
            run("COMMIT");
        }
        return step(prepare("SELECT count(*) FROM moves"));
    }

private:
    using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

    void check(bool succeeded) const {
        if (!succeeded)
            throw Error(kOperationFailed, sqlite3_errmsg(database_));
    }

    void run(const char* sql) { check(sqlite3_exec(database_, sql, nullptr, nullptr, nullptr) == SQLITE_OK); }

    Statement prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        check(sqlite3_prepare_v2(database_, sql, -1, &statement, nullptr) == SQLITE_OK);
        return {statement, &sqlite3_finalize};
    }

    static void bind(const Statement& statement, int position, const QString& text) {
        const QByteArray bytes = text.toUtf8();
        sqlite3_bind_text(statement.get(), position, bytes.constData(), bytes.size(), SQLITE_TRANSIENT);
    }

    /// Gives the first column of the first row, if there is one.
    qint64 step(const Statement& statement) {
        const int result = sqlite3_step(statement.get());
        check(result == SQLITE_ROW || result == SQLITE_DONE);
        const qint64 value = result == SQLITE_ROW ? sqlite3_column_int64(statement.get(), 0) : 0;
        sqlite3_reset(statement.get());
        return value;
    }

    sqlite3* database_ = nullptr;
};

using Work = std::function<qint64()>;

/// Prints the median of the ratios of the two times. The two take turns, and must come to the same result.
void compare(const char* name, int rounds, const Work& first, const Work& second) {
    std::vector<double> ratios;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        const qint64 result = first();
        const double firstTime = timer.nsecsElapsed();
        require(second() == result && result > 0, "the results differ");
        ratios.push_back(firstTime / (timer.nsecsElapsed() - firstTime));
    }
    std::ranges::sort(ratios);
    std::printf("%s %.2f\n", name, ratios[ratios.size() / 2]);
    std::fflush(stdout);
}

/// Runs in a process of its own, which does nothing but seek and scan.
void printPeakMemory(const QString& folder) {
    Ours ours(folder);
    ours.seek(soughtCodes());
    ours.scan();
    std::printf("seek_scan_peak_mib %.1f\n", peakMebibytes());
}

void compareEngines(const QString& program) {
    const QTemporaryDir folder;
    Ours ours(folder.path());
    Theirs theirs(folder.path());
    {
        const PriceList list;
        compare(
            "load_vs_sqlite", 1, [&] { return ours.load(list); }, [&] { return theirs.load(list); });
    }
    const QStringList codes = soughtCodes();
    compare(
        "seek_vs_sqlite", kRounds, [&] { return ours.seek(codes); }, [&] { return theirs.seek(codes); });
    compare(
        "scan_vs_sqlite", kRounds, [&] { return ours.scan(); }, [&] { return theirs.scan(); });
    require(QProcess::execute(program, {folder.path()}) == 0, "the memory was not measured");

    ours.createMoves();
    theirs.createMoves();
    const QStringList booked = codes.first(kCommits);
    compare(
        "commit_vs_sqlite", kRounds, [&] { return ours.commit(booked); },
        [&] { return theirs.commit(booked); });

    compare(
        "ordered_list_vs_text_scan", kRounds, [&] { return ours.listInOrder(); },
        [&] { return ours.scan() > 0 ? kRows : 0; });
    compare(
        "large_transaction_vs_tenth", 3, [&] { return ours.updateInOneTransaction(kUpdates); },
        [&] { return 10 * ours.updateInOneTransaction(kUpdates / 10); });
}

}  // namespace
}  // namespace dms

int main(int count, char** arguments) {
    try {
        count > 1 ? dms::printPeakMemory(arguments[1]) : dms::compareEngines(arguments[0]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
