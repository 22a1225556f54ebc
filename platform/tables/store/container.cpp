#include "platform/tables/store/container.h"

#include <QDir>

#include "platform/os/paths.h"
#include "platform/tables/format/bytes.h"
#include "platform/tables/store/waiting.h"
#include "platform/values/text.h"

namespace dms::tables {
namespace {

enum ContainerField { kId, kParent, kType, kName, kProperty };
enum Property { kPath = 1, kComment = 7, kDefault = 11, kCaption = 56 };
constexpr int kPropertyHeaderSize = 7;
constexpr qint64 kDatabaseId = 1;

Structure containerStructure() {
    return Structure::parse(
        "objectid I, parentid I, objecttype C(10), objectname C(128), property M BINARY, code M BINARY, "
        "riinfo C(6), user M");
}

QByteArray encodeProperties(const QMap<int, QString>& properties, CodePage codePage) {
    QByteArray bytes;
    for (auto property = properties.begin(); property != properties.end(); ++property) {
        if (property->isEmpty())
            continue;
        QByteArray entry = QByteArray(kPropertyHeaderSize, '\0') + encode(*property, codePage) + '\0';
        putLittle<quint32>(entry.data(), entry.size());
        putLittle<quint16>(entry.data() + 4, 1);
        entry[6] = char(property.key());
        bytes += entry;
    }
    return bytes;
}

}  // namespace

QString Container::fullPath(const QString& path) {
    return extensionOf(path).isEmpty() ? withExtension(path, "dbc") : path;
}

void Container::create(FileSystem& files, const QString& path) {
    const TableFormat format({containerStructure()}, stemOf(path), false, {}, kIsContainer);
    TableStore store(
        TableFiles(files, fullPath(path), {.exclusive = true, .creation = FileMode::Creation::IfMissing}),
        format);
    RowImage database = store.layout().blank();
    const Value values[] = {kDatabaseId, kDatabaseId, "Database", "Database"};
    for (const int field : {kId, kParent, kType, kName})
        store.layout().set(database, field, values[field]);
    TableWrite write{&store, {{0, database}}};
    commitRows({&write, 1}, Durability::SurvivesKill, {});
}

Container::Container(FileSystem& files, const QString& path)
    : files_(files), store_(TableFiles(files, fullPath(path), {}), CodePage::Windows1250) {
    const Structure expected = containerStructure();
    const Structure& found = store_.layout().structure();
    for (const int field : {kId, kParent, kType, kName, kProperty})
        if (field >= found.size() || found[field].name != expected[field].name ||
            found[field].type != expected[field].type)
            throw Error(kNotATable, QString("Soubor %1 není databáze.").arg(this->path()), this->path());
    readObjects();
}

void Container::readObjects() {
    store_.read([this] { rows_ = store_.readRows(1, store_.rowCount()); });
}

StoredRow Container::row(RecordNumber number) const {
    const qsizetype length = store_.header().rowLength;
    return store_.rowOf(number, {rows_.sliced((number - 1) * length, length)});
}

std::vector<RecordNumber> Container::objects(const char* type, std::optional<qint64> parent) const {
    // On the bare bytes, since every opening of a table looks through all the objects.
    const Column& typeColumn = store_.layout().column(kType);
    const QByteArray wanted = QByteArray(type).leftJustified(typeColumn.width);
    const qsizetype length = store_.header().rowLength;
    std::vector<RecordNumber> numbers;
    for (qsizetype at = 0; at < rows_.size(); at += length) {
        const char* bytes = rows_.constData() + at;
        if (bytes[0] != '*' && wanted == QByteArrayView(bytes + typeColumn.offset, typeColumn.width) &&
            (!parent || little<qint32>(bytes + store_.layout().column(kParent).offset) == *parent))
            numbers.push_back(at / length + 1);
    }
    return numbers;
}

QMap<int, QString> Container::propertiesOf(const StoredRow& object) const {
    const CodePage codePage = store_.layout().codePage();
    const Value stored = object.valueAt(kProperty);
    const QByteArray bytes = stored.is(Value::Type::Text) ? encode(stored.text(), codePage) : stored.bytes();
    QMap<int, QString> properties;
    for (QByteArrayView rest = bytes; !rest.isEmpty();) {
        const qint64 length = rest.size() < kPropertyHeaderSize ? 0 : little<quint32>(rest.data());
        if (length < kPropertyHeaderSize || length > rest.size())
            throw damaged(kTableDamaged, path(),
                          "vlastnosti objektu " + object.text(kName) + " nelze přečíst");
        properties[quint8(rest[6])] =
            decode(untilZero(rest.first(length).sliced(kPropertyHeaderSize)), codePage);
        rest = rest.sliced(length);
    }
    return properties;
}

QStringList Container::tables() const {
    QStringList names;
    for (const RecordNumber number : objects("Table"))
        names << row(number).text(kName);
    return names;
}

QString Container::pathOf(const StoredRow& table) const {
    const QString stored = propertiesOf(table).value(kPath, table.text(kName) + ".dbf");
    return files_.resolve(joinPath(folderOf(path()), stored));
}

QString Container::pathOf(const QString& table) const {
    for (const RecordNumber number : objects("Table"))
        if (sameName(row(number).text(kName), table))
            return pathOf(row(number));
    throw Error(kFileNotFound, QString("Databáze %1 neobsahuje tabulku %2.").arg(path(), table), table);
}

std::optional<StoredRow> Container::tableAt(const QString& tablePath) const {
    // A table nearly always bears its file's name, which spares reading the paths of the others.
    std::vector<RecordNumber> candidates = objects("Table");
    const QString stem = stemOf(tablePath);
    std::ranges::stable_partition(
        candidates, [&](RecordNumber number) { return sameName(row(number).text(kName), stem); });
    for (const RecordNumber number : candidates)
        if (pathOf(row(number)) == tablePath)
            return row(number);
    return std::nullopt;
}

QString Container::nameOf(const QString& tablePath) const {
    const std::optional<StoredRow> table = tableAt(tablePath);
    return table ? table->text(kName) : QString();
}

std::vector<Field> Container::fieldsOf(const QString& tablePath) const {
    const std::optional<StoredRow> table = tableAt(tablePath);
    if (!table)
        return {};
    std::vector<Field> fields;
    for (const RecordNumber number : objects("Field", table->integer(kId))) {
        const StoredRow field = row(number);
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
    if (!keepTrying(lockWait, [this] {
            return store_.locks().tryLock(RowLocks::kWholeTable, {this}, RowLocks::kAsked);
        }))
        throw tableLocked(path());
    readObjects();

    std::set<qint64> replaced;
    for (const RecordNumber number : objects("Table"))
        if (const StoredRow old = row(number); sameName(old.text(kName), table) || pathOf(old) == tablePath)
            replaced.insert(old.integer(kId));

    TableWrite write{&store_};
    qint64 id = kDatabaseId;
    for (RecordNumber number = 1; number <= store_.rowCount(); ++number) {
        StoredRow old = row(number);
        id = std::max(id, old.integer(kId));
        if (!old.isDeleted() &&
            (replaced.contains(old.integer(kId)) || replaced.contains(old.integer(kParent)))) {
            old.image.setDeleted(true);
            write.rows.push_back({number, old.image});
        }
    }

    const qint64 tableId = ++id;
    const QString relative = QDir(folderOf(path())).relativeFilePath(tablePath).replace(u'/', u'\\');
    write.rows.push_back(newObject(tableId, kDatabaseId, "Table", lower(table), {{kPath, relative}}));
    for (const Field& field : structure)
        write.rows.push_back(newObject(
            ++id, tableId, "Field", field.name,
            {{kComment, field.comment}, {kDefault, field.defaultExpression}, {kCaption, field.caption}}));
    return write;
}

}  // namespace dms::tables
