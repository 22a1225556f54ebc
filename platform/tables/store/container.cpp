/*
 * Reads and extends a database container, itself a table whose rows are objects tied to their
 * parents by id. The first question scans all rows into a short list in memory, and the later
 * steps search that list and read in full just the rows that match. Properties such as paths and
 * captions sit packed in one column, which encodeProperties() writes and propertiesOf() reads.
 * enter() locks the container and builds the rows for a table, but nothing reaches the disk until
 * the TableWrite it returns is committed.
 */
#include "platform/tables/store/container.h"

#include <QDir>

#include "platform/os/paths.h"
#include "platform/tables/format/bytes.h"
#include "platform/tables/store/waiting.h"
#include "platform/values/text.h"

namespace dms::tables {
namespace {

// Column positions in containerStructure() and, at the same time, indexes into the `values` arrays
// below, so the order must fit both.
enum ContainerField { kId, kParent, kType, kName, kProperty };
// Keys of the entries in the property column. An entry has one byte for its key, so keys must stay
// below 256.
enum Property { kPath = 1, kComment = 7, kDefault = 11, kCaption = 56 };
// Four bytes of length, two that hold the number 1, and one of key.
constexpr int kPropertyHeaderSize = 7;
constexpr int kDatabaseId = 1;
constexpr int kRowsPerRead = 128;

Structure containerStructure() {
    return Structure::parse(
        "objectid I, parentid I, objecttype C(10), objectname C(128), property M BINARY, code M BINARY, "
        "riinfo C(6), user M");
}

// Empty texts are left out, so a reader finds no entry for them and falls back on its own default.
QByteArray encodeProperties(const QMap<int, QString>& properties, CodePage codePage) {
    QByteArray bytes;
    for (auto property = properties.begin(); property != properties.end(); ++property) {
        if (property->isEmpty())
            continue;
        QByteArray entry = QByteArray(kPropertyHeaderSize, '\0') + encode(*property, codePage) + '\0';
        // The length counts the header and the closing zero as well: a text of two bytes gives 7 +
        // 2 + 1 = 10. propertiesOf() steps to the next entry by it.
        putLittle<quint32>(entry.data(), entry.size());
        putLittle<quint16>(entry.data() + 4, 1);
        entry[6] = char(property.key());
        bytes += entry;
    }
    return bytes;
}

}  // namespace

QString Container::fullPath(const QString& path) {
    return withDefaultExtension(path, "dbc");
}

void Container::create(FileSystem& files, const QString& path) {
    const TableFormat format({containerStructure()}, stemOf(path), false, {}, kIsContainer);
    TableStore store(
        TableFiles(files, fullPath(path), {.exclusive = true, .creation = FileMode::Creation::IfMissing}),
        format);
    // The database is the first object and its own parent. Tables name its id as their parent, and
    // new ids start above it.
    RowImage database = store.layout().blank();
    const Value values[] = {kDatabaseId, kDatabaseId, "Database", "Database"};
    for (const int field : {kId, kParent, kType, kName})
        store.layout().set(database, field, values[field]);
    TableWrite write{&store, {{0, database}}};
    commitRows({&write, 1}, Durability::SurvivesKill, {});
}

Container::Container(FileSystem& files, const QString& path)
    : files_(files), store_(TableFiles(files, fullPath(path), {}), CodePage::Windows1250) {
    // Just the five columns used here are compared, by name and type. noteObject() relies on this
    // when it reads ids straight from the bytes.
    const Structure expected = containerStructure();
    const Structure& found = store_.layout().structure();
    for (const int field : {kId, kParent, kType, kName, kProperty})
        if (field >= found.size() || found[field].name != expected[field].name ||
            found[field].type != expected[field].type)
            throw Error(kNotATable, QString("Soubor %1 není databáze.").arg(this->path()), this->path());
}

// An empty list means that nothing has been read yet. Pointers into the list, such as tableAt()
// gives, hold until enter() clears it.
const std::vector<Container::Object>& Container::objects() {
    if (!objects_.empty())
        return objects_;
    const int length = store_.header().rowLength;
    store_.read([&] {
        // Cleared inside the callback, so that a repeated run of it would not enter objects twice.
        objects_.clear();
        for (RecordNumber number = 1; number <= store_.rowCount();) {
            // At most 128 rows at a time: 300 rows come as 128, 128 and 44. The inner loop moves
            // `number` on to the next batch.
            const QByteArray rows =
                store_.readRows(number, std::min(kRowsPerRead, store_.rowCount() - number + 1));
            for (qsizetype at = 0; at < rows.size(); at += length)
                noteObject(number++, rows.constData() + at);
        }
    });
    return objects_;
}

/// On the bare bytes, since every opening of a table looks through all the objects.
void Container::noteObject(RecordNumber number, const char* bytes) {
    const auto cell = [&](int field) {
        const Column& column = store_.layout().column(field);
        return QByteArrayView(bytes + column.offset, column.width);
    };
    Object object{number, little<qint32>(cell(kId).data()), little<qint32>(cell(kParent).data()),
                  cell(kType).startsWith("Field")};
    // Taken before the deletion mark is looked at, so the id of a deleted row still counts and is
    // not given to a new object.
    highestId_ = std::max(highestId_, object.id);
    if (cell(kType).startsWith("Table"))
        object.tableName = decode(cell(kName).trimmed(), store_.layout().codePage());
    if (bytes[0] != '*')
        objects_.push_back(std::move(object));
}

StoredRow Container::rowOf(const Object& object) const {
    return store_.rowOf(object.row, {store_.readRows(object.row, 1)});
}

QMap<int, QString> Container::propertiesOf(const StoredRow& object) const {
    const CodePage codePage = store_.layout().codePage();
    const Value stored = object.valueAt(kProperty);
    const QByteArray bytes = stored.is(Value::Type::Text) ? encode(stored.text(), codePage) : stored.bytes();
    QMap<int, QString> properties;
    // A remainder too short for a header gets length 0 and so counts as damage. Since an accepted
    // length is at least 7, each round shortens `rest` and the loop ends.
    for (QByteArrayView rest = bytes; !rest.isEmpty();) {
        const qint64 length = rest.size() < kPropertyHeaderSize ? 0 : little<quint32>(rest.data());
        if (length < kPropertyHeaderSize || length > rest.size())
            throw damaged(kTableDamaged, path(),
                          "vlastnosti objektu " + object.text(kName) + " nelze přečíst");
        // Of two entries with the same key, the later one wins.
        properties[quint8(rest[6])] =
            decode(untilZero(rest.first(length).sliced(kPropertyHeaderSize)), codePage);
        rest = rest.sliced(length);
    }
    return properties;
}

QStringList Container::tables() {
    QStringList names;
    for (const Object& object : objects())
        if (!object.tableName.isEmpty())
            names << object.tableName;
    return names;
}

QString Container::pathOf(const Object& table) const {
    // Without a stored path, the table is sought in the container's folder under its own name, so
    // "adr" becomes "adr.dbf".
    const QString stored = propertiesOf(rowOf(table)).value(kPath, table.tableName + ".dbf");
    return files_.resolve(joinPath(folderOf(path()), stored));
}

QString Container::pathOf(const QString& table) {
    for (const Object& object : objects())
        if (!object.tableName.isEmpty() && sameName(object.tableName, table))
            return pathOf(object);
    throw Error(kFileNotFound, QString("Databáze %1 neobsahuje tabulku %2.").arg(path(), table), table);
}

// The comparison is exact, so `tablePath` must be in the form that FileSystem::resolve() gives.
// The two passes split the tables by whether the name matches the stem, so no path is read twice.
const Container::Object* Container::tableAt(const QString& tablePath) {
    // A table nearly always bears its file's name, which spares reading the paths of the others.
    const QString stem = stemOf(tablePath);
    for (const bool namedAlike : {true, false})
        for (const Object& object : objects())
            if (!object.tableName.isEmpty() && sameName(object.tableName, stem) == namedAlike &&
                pathOf(object) == tablePath)
                return &object;
    return nullptr;
}

QString Container::nameOf(const QString& tablePath) {
    const Object* table = tableAt(tablePath);
    return table ? table->tableName : QString();
}

// Fields are found by their parent's id and come in the order of their rows. A property without an
// entry gives an empty text.
std::vector<Field> Container::fieldsOf(const QString& tablePath) {
    const Object* table = tableAt(tablePath);
    std::vector<Field> fields;
    for (const Object& object : objects()) {
        if (!table || !object.isField || object.parent != table->id)
            continue;
        const StoredRow field = rowOf(object);
        const QMap<int, QString> properties = propertiesOf(field);
        fields.push_back({.name = lower(field.text(kName)),
                          .defaultExpression = properties[kDefault],
                          .caption = properties[kCaption],
                          .comment = properties[kComment]});
    }
    return fields;
}

RowWrite Container::newObject(qint64 id, qint64 parent, const char* type, const QString& name,
                              const QMap<int, QString>& properties) const {
    const RowLayout& layout = store_.layout();
    // Row number 0 marks a row to be appended.
    RowWrite object{0, layout.blank()};
    const Value values[] = {id, parent, type, name, Value(encodeProperties(properties, layout.codePage()))};
    for (const int field : {kId, kParent, kType, kName, kProperty})
        layout.set(object.image, field, values[field]);
    return object;
}

TableWrite Container::enter(const QString& table, const QString& tablePath, const Structure& structure,
                            std::chrono::milliseconds lockWait) {
    if (const std::optional<Error> refusal = store_.refusalToWrite())
        throw *refusal;
    // The lock comes before the list is read anew. A list from before it could lack a table that
    // somebody else has entered meanwhile, and ids or row numbers taken from it could be wrong.
    if (!keepTrying(lockWait, [this] {
            return store_.locks().tryLock(RowLocks::kWholeTable, {this}, RowLocks::kAsked);
        }))
        throw tableLocked(path());
    objects_.clear();

    TableWrite write{&store_};
    // Ids of the tables being replaced. Fields are caught through their parent's id in the same
    // pass, which needs the table's row to come before theirs, as it does in the rows written
    // below.
    std::set<qint32> replaced;
    for (const Object& object : objects()) {
        if (!object.tableName.isEmpty() && sameName(object.tableName, table))
            replaced.insert(object.id);
        if (replaced.contains(object.id) || replaced.contains(object.parent)) {
            // The old rows are kept and marked as deleted, in the same commit that appends the new
            // ones, so a failure leaves the former entry in force.
            write.rows.push_back({object.row, rowOf(object).image});
            write.rows.back().image.setDeleted(true);
        }
    }

    // If 12 is the highest id, the table gets 13 and its fields 14, 15 and so on. The lower bound
    // keeps the database's own id from being given out when no row was found.
    qint64 id = std::max(highestId_, kDatabaseId);
    const qint64 tableId = ++id;
    // The path is kept relative to the container's folder, with backslashes: a table in a
    // subfolder "data" is stored as "data\adr.dbf".
    const QString relative = QDir(folderOf(path())).relativeFilePath(tablePath).replace(u'/', u'\\');
    write.rows.push_back(newObject(tableId, kDatabaseId, "Table", lower(table), {{kPath, relative}}));
    for (const Field& field : structure)
        write.rows.push_back(newObject(
            ++id, tableId, "Field", field.name,
            {{kComment, field.comment}, {kDefault, field.defaultExpression}, {kCaption, field.caption}}));
    return write;
}

}  // namespace dms::tables
