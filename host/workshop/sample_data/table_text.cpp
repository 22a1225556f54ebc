/*
 * Turns a line-based text into table descriptions, and such descriptions into tables on the disk.
 * readTableText() feeds each line that is neither blank nor a remark to a TableTextReader, which
 * works on the last table begun. Within a table the definition comes first, then blocks of rows,
 * each opened by a line of column names. makeDescribedTable() then creates the table, with its
 * container if need be, and inserts the rows in one transaction.
 */
#include "host/workshop/sample_data/table_text.h"

#include <QRegularExpression>

#include "platform/os/paths.h"
#include "platform/tables/guards.h"
#include "platform/tables/transaction.h"
#include "platform/values/error.h"

namespace dms {
namespace {

// Empty cells are kept, so the number of cells is the number of bars plus one.
QList<QStringView> cellsOf(QStringView line) {
    QList<QStringView> cells = line.split(u'|');
    for (QStringView& cell : cells)
        cell = cell.trimmed();
    return cells;
}

/// What stands before and behind the first `separator`; without one, all stands before it.
std::pair<QStringView, QStringView> splitOnce(QStringView text, QStringView separator) {
    const qsizetype at = text.indexOf(separator);
    if (at < 0)
        return {text, {}};
    return {text.first(at).trimmed(), text.sliced(at + separator.size()).trimmed()};
}

// Reads one line at a time, and its state is the last table plus the current block of rows. An
// empty `columns_` means that the table is still being defined. Once rows may follow, definition
// lines are refused, because stored rows hold one value for each field and `columns_` holds field
// positions.
class TableTextReader {
public:
    explicit TableTextReader(QDate today) : today_(today) {}

    std::vector<DescribedTable> tables;

    void readLine(QStringView line) {
        // The first word decides. A row needs a blank behind its first bar: "| 7 | Olej" gives the
        // keyword "|" and the rest "7 | Olej".
        const auto [keyword, rest] = splitOnce(line, u" ");
        if (keyword == u"table")
            beginTable(rest);
        else if (tables.empty())
            throw Error(kSyntaxError, "Nejprve musí stát řádek table.");
        else if (keyword == u"|")
            addRow(rest);
        else if (keyword == u">")
            beginRows(rest);
        else if (keyword == u"with")
            setSharedValues(rest);
        else if (columns_.empty())
            define(keyword, rest);
        else
            throw Error(kSyntaxError, "Za názvy sloupců smějí stát už jen řádky dat.");
    }

private:
    TableDefinition& definition() { return tables.back().definition; }
    const Structure& structure() { return definition().structure; }

    void beginTable(QStringView text) {
        const auto [path, container] = splitOnce(text, u" in ");
        tables.push_back({.path = path.toString(), .container = container.toString()});
        // Allows definition lines again.
        columns_.clear();
    }

    void define(QStringView keyword, QStringView text) {
        // Only the first blank splits, so an expression may hold blanks of its own.
        const auto [name, expression] = splitOnce(text, u" ");
        if (keyword == u"field")
            addField(cellsOf(text));
        else if (keyword == u"default")
            setDefault(name.toString(), expression.toString());
        else if (keyword == u"tag")
            definition().tags.push_back({.name = name.toString(), .key = expression.toString()});
        else if (keyword == u"like")
            copyDefinition(text.toString());
        else
            throw Error(kSyntaxError, QString("Neznámé slovo '%1'.").arg(keyword));
    }

    void addField(const QList<QStringView>& cells) {
        // The cells are the field's definition, its caption and its comment. The last two may be
        // left out, since value() gives an empty view past the end.
        Field field = Structure::parse(cells.front().toString())[0];
        field.caption = cells.value(1).toString();
        field.comment = cells.value(2).toString();
        definition().structure = structure() + Structure({field});
    }

    void setDefault(const QString& name, const QString& expression) {
        // Works on a copy of the fields and builds a new structure from it. The field's own line
        // has to stand above its default.
        std::vector<Field> fields = structure().fields();
        fields[structure().indexOf(name)].defaultExpression = expression;
        definition().structure = Structure(std::move(fields));
    }

    void copyDefinition(const QString& path) {
        const auto model = std::ranges::find(tables, path, &DescribedTable::path);
        if (model == tables.end())
            throw Error(kSyntaxError, QString("Tabulka '%1' není popsána výše.").arg(path));
        // Replaces the whole definition, including fields and tags already read for this table, so
        // `like` belongs directly under `table`. Later lines add to the copy and leave the model
        // alone.
        definition() = model->definition;
    }

    void beginRows(QStringView names) {
        columns_.clear();
        for (const QStringView name : cellsOf(names))
            columns_.push_back(structure().indexOf(name.toString()));
        // Each block starts from blanks, so the shared values of an earlier block do not carry
        // over.
        sharedValues_.clear();
        for (const Field& field : structure())
            sharedValues_.push_back(field.blank());
    }

    void setSharedValues(QStringView assignments) {
        requireColumns();
        for (const QStringView assignment : cellsOf(assignments)) {
            // Splits at the first "=", so the value may hold more of them, but no bar.
            const auto [name, text] = splitOnce(assignment, u"=");
            const int position = structure().indexOf(name.toString());
            sharedValues_[position] = valueOf(text, structure()[position]);
        }
    }

    void addRow(QStringView text) {
        requireColumns();
        const QList<QStringView> cells = cellsOf(text);
        if (cells.size() != std::ssize(columns_))
            throw Error(kSyntaxError, "Počet hodnot neodpovídá počtu sloupců.");
        // A row starts as a copy of the shared values, and its cells then overwrite the named
        // columns. With the fields id, name and price, the lines "> id | price", "with name=Olej"
        // and "| 7 | 120" give 7, Olej, 120.
        std::vector<Value>& row = tables.back().rows.emplace_back(sharedValues_);
        for (qsizetype i = 0; i < cells.size(); ++i)
            row[columns_[i]] = valueOf(cells[i], structure()[columns_[i]]);
    }

    void requireColumns() const {
        if (columns_.empty())
            throw Error(kSyntaxError, "Před daty musí stát názvy sloupců.");
    }

    Value valueOf(QStringView text, const Field& field) const {
        // An empty cell means the field's blank value. It overrides a shared value as well.
        if (const Value value = text.isEmpty() ? field.blank() : parsed(text, field); !value.isNull())
            return value;
        throw Error(kSyntaxError, QString("Hodnota '%1' se nehodí do pole %2.").arg(text, field.name));
    }

    /// Null when the text is no value of that field.
    Value parsed(QStringView text, const Field& field) const {
        switch (field.type) {
            case FieldType::Character:
                // Text that is too long is refused, not cut.
                return text.size() <= field.width ? Value(text.toString()) : Value();
            case FieldType::Memo:
                // A row is one line of the file, so a line break in a memo is written as a
                // backslash and an n.
                return text.toString().replace("\\n", "\r\n");
            case FieldType::Logical:
                return text == u"T" || text == u"F" ? Value(text == u"T") : Value();
            case FieldType::Date: {
                const QDate date = dateOf(text);
                return date.isValid() ? Value(date) : Value();
            }
            case FieldType::DateTime: {
                // The time is required: "today-3d 08:30" is a value, "today-3d" alone is not.
                const auto [dateText, timeText] = splitOnce(text, u" ");
                const QDate date = dateOf(dateText);
                const QTime time = QTime::fromString(timeText, Qt::ISODate);
                return date.isValid() && time.isValid() ? Value(QDateTime(date, time)) : Value();
            }
            // The other field types are read as decimal numbers.
            default: {
                const std::optional<Decimal> number = Decimal::parse(text);
                return number ? Value(*number) : Value();
            }
        }
    }

    QDate dateOf(QStringView text) const {
        if (!text.startsWith(u"today"))
            return QDate::fromString(text, Qt::ISODate);
        // Count and unit come together or not at all, without blanks. Plain "today" leaves both
        // groups empty, which gives a count of 0 days.
        static const QRegularExpression kRelative(R"(^today(?:([+-]\d+)([dm]))?$)");
        const QRegularExpressionMatch match = kRelative.match(text.toString());
        if (!match.hasMatch())
            return {};
        const int count = match.captured(1).toInt();
        // addMonths() keeps to the length of the month: from 31 March 2026, "today-1m" is 28
        // February and "today+10d" is 10 April.
        return match.captured(2) == "m" ? today_.addMonths(count) : today_.addDays(count);
    }

    QDate today_;
    std::vector<int> columns_;  ///< field positions of the current block of rows
    std::vector<Value> sharedValues_;
};

}  // namespace

std::vector<DescribedTable> readTableText(const QString& text, const QString& origin, QDate today) {
    TableTextReader reader(today);
    int lineNumber = 0;
    try {
        for (const QStringView rawLine : QStringView(text).split(u'\n')) {
            // Counted before blank lines and remarks are skipped, so the number in an error
            // matches the line in the file.
            ++lineNumber;
            if (const QStringView line = rawLine.trimmed(); !line.isEmpty() && !line.startsWith(u'#'))
                reader.readLine(line);
        }
    } catch (const Error& error) {
        throw Error(kSyntaxError, QString("%1, řádek %2: %3").arg(origin).arg(lineNumber).arg(error.text()),
                    origin);
    }
    // A member is not moved out of a local object by itself; without the move, all rows would be
    // copied.
    return std::move(reader.tables);
}

void makeDescribedTable(DataSession& session, const QString& folder, const DescribedTable& table) {
    const QString path = session.files().resolve(joinPath(folder, table.path));
    const QString container = joinPath(folderOf(path), table.container);
    const OpenOptions options{.alias = "host_nova", .exclusive = true};
    session.files().makeFolder(folderOf(path));
    // Tables that share a container find it here after the first one has made it.
    if (!table.container.isEmpty() && !session.files().isFile(container))
        session.createDatabase(container);

    // Declared before the transaction and so destroyed after it: the table is still open when the
    // transaction ends.
    OpenTables tables(session);
    Cursor& cursor =
        tables.own(table.container.isEmpty()
                       ? session.createTable(path, table.definition, options)
                       : session.createTableIn(container, stemOf(path), table.definition, options));
    Transaction allAtOnce(session);  // far fewer writes than row by row
    for (const std::vector<Value>& row : table.rows)
        cursor.insertRow(row);
    // Not reached when an insert throws.
    allAtOnce.commit();
}

}  // namespace dms
