/*
 * Gives two classes with matching methods, one driving the table engine and one SQLite, and
 * `compare`, which times a pair of them and insists on equal results. Both load the same generated
 * rows from `PriceList` and look up the same codes from `soughtCodes`. `load` has to come before
 * the work on prices, and `createMoves` before `commit`. SQLite holds money and quantities as
 * whole hundredths, so the other side converts its sum to hundredths before the two are compared.
 */
#pragma once

// The table engine and SQLite, each with the same price list, for the benchmarks that compare them.
#include <sqlite3.h>

#include <QElapsedTimer>
#include <QFile>
#include <cstdio>
#include <random>

#include "bench/measure.h"
#include "platform/expr/expression.h"
#include "platform/tables/transaction.h"
#include "platform/values/error.h"
#include "platform/values/text.h"

namespace dms {

constexpr int kRows = 1'000'000;
constexpr int kSeeks = 100'000;
constexpr char kSoughtText[] = "FILTR";
constexpr int kBatch = 100'000;

inline void require(bool holds, const char* what) {
    if (!holds)
        throw Error(kOperationFailed, what);
}

/// Part numbers are all different and come in no order.
inline QString codeOf(int row) {
    // The remainder is below 1,000,000,000, so every code is P and ten digits. Row 1 gives
    // 2,654,435,761 % 999,999,937 = 654,435,887, hence P1654435887. The modulus is prime and
    // larger than the row count, which keeps the codes different; the product needs 64 bits.
    return "P" + QString::number(1'000'000'000 + row * qint64(2'654'435'761) % 999'999'937);
}

inline QString nameOf(int row) {
    // Only the first name contains the sought text, so one row in seven matches a scan: rows 0, 7,
    // 14 and so on.
    static const QStringList things = {"Olejový filtr", "Brzdový kotouč",    "Těsnění hlavy",
                                       "Řemen rozvodu", "Zapalovací svíčka", "Tlumič pérování",
                                       "Ložisko kola"};
    return things[row % things.size()] + " typ " + QString::number(row % 9973);
}

inline int centsOf(int row) {
    // From 1.00 to 5000.99, which fits the price field N(10,2).
    return 100 + row % 500'000;
}

/// The rows that both engines load, made a batch at a time while no clock runs.
class PriceList {
public:
    explicit PriceList(int rows) : rows_(rows) {}

    int rows() const { return rows_; }
    /// Calls `load(first, count)` for each batch, with the batch's rows in codes and names, and gives the
    /// seconds spent in `load` and in `finish`.
    double timeLoading(const std::function<void(int first, int count)>& load,
                       const std::function<void()>& finish) {
        double seconds = 0;
        for (int first = 0; first < rows_; first += kBatch) {
            // The last batch may be shorter: 250,000 rows make batches of 100,000, 100,000 and
            // 50,000.
            const int count = std::min(kBatch, rows_ - first);
            codes.clear();
            names.clear();
            for (int row = first; row < first + count; ++row) {
                codes << codeOf(row);
                names << nameOf(row);
            }
            seconds += secondsOf([&] { load(first, count); });
        }
        return seconds + secondsOf(finish);
    }

    // Hold the current batch only: index i belongs to row first + i, and the next batch overwrites
    // it.
    QStringList codes;
    QStringList names;

private:
    int rows_;
};

/// How long a load took, and how many rows it left.
struct Loaded {
    double seconds;
    qint64 rows;
};

inline QStringList soughtCodes(int rows = kRows) {
    // The fixed seed gives the same list on every call and in every process, so both engines and
    // the memory run seek the same codes. Codes may repeat, and each one exists as long as `rows`
    // is not above the number loaded.
    std::mt19937 random(1);
    QStringList codes;
    for (int i = 0; i < kSeeks; ++i)
        codes << codeOf(random() % rows);
    return codes;
}

class Ours {
public:
    explicit Ours(const QString& folder) : files_(folder) {}

    Loaded load(PriceList& list) {
        const Structure structure =
            Structure::parse("code C(20), name C(40), unit C(3), price N(10,2), cost N(10,2)");
        Cursor& prices = session_.createTable("prices", {structure, {{"code", "code"}}}, {.exclusive = true});
        // Optional, so that the commit callback can also destroy the transaction before the table
        // is closed below. It begins before the timed part.
        std::optional<Transaction> transaction;
        transaction.emplace(session_, Transaction::Kind::Bulk);
        const QString unit = "ks";
        const double seconds = list.timeLoading(
            [&](int first, int count) {
                for (int i = 0; i < count; ++i) {
                    const int row = first + i;
                    // The values stand in the order of the structure's fields. Prices are made
                    // from hundredths, 12345 being 123.45; half of an odd amount is rounded down,
                    // as in the SQLite load.
                    const Value values[] = {list.codes[i], list.names[i], unit,
                                            Decimal::scaled(centsOf(row), 2),
                                            Decimal::scaled(centsOf(row) / 2, 2)};
                    prices.insertRow(values);
                }
            },
            [&] {
                transaction->commit();
                transaction.reset();
            });
        const int rows = prices.recordCount();
        session_.close("prices");
        return {seconds, rows};
    }

    Cursor& prices() {
        // `load` closes its exclusive cursor, so the first use afterwards opens the table again
        // with default options; later calls share that cursor, along with its order and filter.
        return session_.isOpen("prices") ? session_.cursor("prices") : session_.open("prices");
    }

    qint64 seek(const QStringList& codes) {
        Cursor& table = prices();
        table.setOrder({"code"});
        Decimal sum;
        for (const QString& code : codes)
            if (table.seek(code))
                sum += table.number("price");
        // In hundredths, to equal the sum of SQLite's integer prices. Codes that are not found add
        // nothing on either side.
        return (sum * 100).toInt64();
    }

    /// Decoding and upper-casing every name.
    qint64 scanDecoding() {
        prices().setOrder({});
        const int name = prices().structure().indexOf("name");
        const QString sought = kSoughtText;
        qint64 found = 0;
        prices().forEach([&](const Row& row) { found += upper(row.text(name)).contains(sought); });
        return found;
    }

    /// Through a filter, as a user's search for a text goes.
    qint64 scan() {
        Cursor& table = prices();
        table.setOrder({});
        // The text becomes "FILTR" $ UPPER(name), which holds when the name contains the sought
        // text in any case.
        const Expression filter(QString("\"%1\" $ UPPER(name)").arg(kSoughtText), {.row = table.structure()});
        table.setFilter(table.predicateOf(filter));
        qint64 found = 0;
        table.forEach([&](const Row&) { ++found; });
        // The cursor is shared, so a filter left on it would hide rows from the methods that run
        // later.
        table.setFilter({});
        return found;
    }

    void createMoves() {
        session_.createTable("moves", {Structure::parse("code C(20), qty N(10,2)"), {{"code", "code"}}});
    }

    qint64 commit(const QStringList& codes) {
        Cursor& table = prices();
        for (const QString& code : codes) {
            // One transaction for each code, so the move and the changed cost are committed
            // together and every round pays for 60 commits.
            Transaction transaction(session_);
            session_.cursor("moves").insert({{"code", code}, {"qty", 1}});
            // Makes the part the current row, which the next line reads and changes.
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
            // Spreads the updates over the table. With 100,000 updates the last one is row
            // 700,000; above 142,857 updates the row number would pass the end of a table of kRows
            // rows.
            table.goTo(row * 7);
            table.set("cost", table.number("cost") + 1);
        }
        transaction.commit();
        return rows;
    }

private:
    // Each of the three is built on the one before, so their order must stay; they are destroyed
    // in reverse.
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
    // SQLite does not close a connection that still has unfinalized statements, so no Statement
    // may outlive the method that prepared it.
    ~Theirs() { sqlite3_close(database_); }

    Loaded load(PriceList& list) {
        const double seconds = list.timeLoading(
            [&](int first, int count) {
                // The index exists before the rows, so its upkeep is part of the load, as with the
                // tag on the other side. The transaction opened here spans all batches and ends in
                // the finish callback.
                if (first == 0) {
                    run("CREATE TABLE prices(code TEXT, name TEXT, unit TEXT, price INTEGER, cost INTEGER);"
                        "CREATE INDEX prices_code ON prices(code); BEGIN");
                }
                // Prepared for each batch, after the first one has created the table it names.
                const Statement statement = prepare("INSERT INTO prices VALUES(?, ?, 'ks', ?, ?)");
                for (int i = 0; i < count; ++i) {
                    const int row = first + i;
                    bind(statement, 1, list.codes[i]);
                    bind(statement, 2, list.names[i]);
                    sqlite3_bind_int(statement.get(), 3, centsOf(row));
                    sqlite3_bind_int(statement.get(), 4, centsOf(row) / 2);
                    step(statement);
                }
            },
            [&] { run("COMMIT"); });
        // In a new table without deletions the row ids run from 1, so the highest is the number of
        // rows and no count over the table is needed.
        return {seconds, step(prepare("SELECT max(rowid) FROM prices"))};
    }

    qint64 seek(const QStringList& codes) {
        const Statement select = prepare("SELECT price FROM prices WHERE code = ?");
        qint64 sum = 0;
        for (const QString& code : codes) {
            bind(select, 1, code);
            // A code that is not there yields 0 and leaves the sum as it was.
            sum += step(select);
        }
        return sum;
    }

    qint64 scan() {
        // SQLite's built-in upper changes ASCII letters only. That is enough here, because the
        // sought text is plain ASCII.
        const Statement select = prepare("SELECT count(*) FROM prices WHERE instr(upper(name), ?) > 0");
        bind(select, 1, kSoughtText);
        return step(select);
    }

    void createMoves() {
        run("CREATE TABLE moves(code TEXT, qty INTEGER); CREATE INDEX moves_code ON moves(code)");
    }

    qint64 commit(const QStringList& codes) {
        // The 100 is a quantity of 1.00 in hundredths, and the 100 added to the cost below is
        // likewise 1.00.
        const Statement insert = prepare("INSERT INTO moves VALUES(?, 100)");
        const Statement update = prepare("UPDATE prices SET cost = cost + 100 WHERE code = ?");
        for (const QString& code : codes) {
            run("BEGIN");
            // Pointers, because a Statement is a unique_ptr and cannot be copied into the list.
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

    // Runs all statements in the text, whereas `prepare` compiles just the first one.
    void run(const char* sql) { check(sqlite3_exec(database_, sql, nullptr, nullptr, nullptr) == SQLITE_OK); }

    Statement prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        check(sqlite3_prepare_v2(database_, sql, -1, &statement, nullptr) == SQLITE_OK);
        return {statement, &sqlite3_finalize};
    }

    static void bind(const Statement& statement, int position, const QString& text) {
        const QByteArray bytes = text.toUtf8();
        // Positions count from 1. SQLITE_TRANSIENT makes SQLite copy the bytes, which are gone
        // when this method returns.
        sqlite3_bind_text(statement.get(), position, bytes.constData(), bytes.size(), SQLITE_TRANSIENT);
    }

    /// Gives the first column of the first row, if there is one.
    qint64 step(const Statement& statement) {
        const int result = sqlite3_step(statement.get());
        check(result == SQLITE_ROW || result == SQLITE_DONE);
        // Read before the reset, which ends the row. Statements without a row, such as an insert,
        // give 0.
        const qint64 value = result == SQLITE_ROW ? sqlite3_column_int64(statement.get(), 0) : 0;
        // Readies the statement for the next binding and run, and ends a query that has more rows.
        sqlite3_reset(statement.get());
        return value;
    }

    sqlite3* database_ = nullptr;
};

using Work = std::function<qint64()>;

/// Prints the median of the ratios of the two times. The two take turns, and must come to the same result.
inline void compare(const char* name, int rounds, const Work& first, const Work& second) {
    std::vector<double> ratios;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        const qint64 result = first();
        // The clock runs on through the second work, whose time is the total less this one: 30 ms
        // of 50 ms in all gives 30 / 20 = 1.50.
        const double firstTime = timer.nsecsElapsed();
        // Zero is refused too, so that two engines that both found nothing do not pass as equal.
        require(second() == result && result > 0, "the results differ");
        ratios.push_back(firstTime / (timer.nsecsElapsed() - firstTime));
    }
    std::ranges::sort(ratios);
    // The middle one for an odd number of rounds, the upper of the two middle ones for an even
    // number. There must be at least one round.
    std::printf("%s %.2f\n", name, ratios[ratios.size() / 2]);
    // Empties the buffer, so that these lines come before those of a child process writing to the
    // same output.
    std::fflush(stdout);
}

}  // namespace dms
