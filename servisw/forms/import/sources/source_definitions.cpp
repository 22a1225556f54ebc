/*
 * Keeps the list of data sources in one table, whose current row stands for the chosen source.
 * Construction first brings the table to the current structure, because the built-in rows added
 * next use fields that an older table may lack, and then goes to the first row. From then on
 * choose() moves the row, while the folder, file, start row, code page and script are read from it
 * on request. A move of the cursor by other code therefore changes what these methods answer.
 */
#include "servisw/forms/import/sources/source_definitions.h"

#include <QStringDecoder>

#include "platform/os/paths.h"
#include "platform/tables/guards.h"
#include "platform/values/text.h"

namespace dms {
namespace {

constexpr int kGeneralSource = 0;
constexpr int kDosSource = 1;
constexpr char kScriptFolder[] = "..\\podpory\\programs\\";

// Three fields per import kind follow the fixed ones, so a new entry in importKinds() changes the
// layout and makes crea_zdr() restructure existing tables.
Structure definitionFields() {
    QString list = "zdr_id I, zdr_popis C(15), zdr_scrm M, zdr_scrc C(150), zdr_path C(150)";
    for (const ImportKind& kind : importKinds())
        list += QString(", %1 I, %2 C(150), %3 I")
                    .arg(kind.switchField(), kind.fileField(), kind.startRowField());
    return Structure::parse(list);
}

std::vector<Record> builtInSources(const Context& context) {
    // clang-format off
    return {
        {{"zdr_id", kGeneralSource}, {"zdr_popis", context.text("KVU10097")},
         {"zdr_scrc", "pruni.js"}, {"zdr_path", "c:\\"},
         {"zdr_sk", 1}, {"zdr_skf", "X011004.xls"},
         {"zdr_zk", 1}, {"zdr_zkf", "x0156.xls"}},
        {{"zdr_id", kDosSource}, {"zdr_popis", "Quor-MSDOS"},
         {"zdr_scrc", "prquor.js"}, {"zdr_path", "c:\\"},
         {"zdr_sk", 1}, {"zdr_skf", "sklad.xls"},
         {"zdr_zk", 1}, {"zdr_zkf", "zakaznik.xls"},
         {"zdr_vz", 1}, {"zdr_vzf", "vozidla.xls"},
         {"zdr_po", 1}, {"zdr_pof", "pozice.xls"}},
    };
    // clang-format on
}

// Throws if the text is longer than the field or changes when encoded and decoded again, as it
// does with a character the encoding lacks. For zdr_popis, C(15), 16 characters are too many.
void requireStorable(const QString& text, const Field& field) {
    if (text.size() > field.width || decode(encode(text)) != text)
        throw Error(kInvalidArgument,
                    QString("Text „%1“ nelze uložit do pole %2: smí mít nejvýše %3 znaků, a to jen "
                            "středoevropských.")
                        .arg(text, field.name, QString::number(field.width)),
                    field.name);
}

QString scriptText(const QByteArray& bytes) {
    // Stateless makes a sequence cut off at the end of the bytes count as an error instead of
    // being kept for a next call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The conversion runs when the result becomes a QString, so hasError() has its answer after
    // this line and not before.
    const QString text = utf8(bytes);
    return utf8.hasError() ? decode(bytes) : text;
}

}  // namespace

SourceDefinitions::SourceDefinitions(const Context& context) : context_(context) {
    crea_zdr();
    load_zdr();
    table().first();
}

void SourceDefinitions::crea_zdr() {
    DataSession& session = context_.session;
    const QString path = context_.dataPath("free\\prev_zdr.dbf");
    const TableDefinition definition{definitionFields()};
    if (!context_.files().isFile(path)) {
        context_.files().makeFolder(folderOf(path));
        session.createTable(path, definition);
    } else if (!session.open(path).structure().sameLayout(definition.structure)) {
        // The shared opening made by the condition above has to go before the table can be opened
        // exclusively.
        session.close(kAlias);
        OpenTables alone(session);
        alone.own(session.open(path, {.exclusive = true})).restructure(definition);
        // Gives up the exclusive opening before the table is opened again for normal use.
        alone.closeAll();
        session.open(path);
    }
}

void SourceDefinitions::load_zdr() {
    Cursor& sources = table();
    for (const Record& source : builtInSources(context_)) {
        const Record id{{"zdr_id", source.value("zdr_id")}};
        // The table is locked just for a missing row. A row with that id stays as the user has
        // edited it.
        if (sources.find(id))
            continue;
        const ReleaseLocks locks(sources);
        sources.lockTable();
        if (!sources.find(id))  // another user may have been quicker
            sources.insert(source);
    }
}

void SourceDefinitions::choose(int zdr_id) {
    const std::vector<RecordNumber> found = table().findAll({{"zdr_id", zdr_id}});
    if (found.empty())
        throw Error(kNameNotFound, QString("Zdroj dat číslo %1 již neexistuje.").arg(zdr_id));
    // Reached with at least one match; among duplicates the first is taken.
    table().goTo(found.front());
}

QString SourceDefinitions::folder() const {
    return withSeparator(trim(table().text("zdr_path")));
}

QString SourceDefinitions::sourcePath(const ImportKind& kind) const {
    const QString file = trim(table().text(kind.fileField()));
    // With folder "c:\" the name "sklad.xls" gives "c:\sklad.xls"; an entry that is no bare name
    // is returned as it stands.
    return isValidFileName(file) ? folder() + file : file;
}

bool SourceDefinitions::hasSourceTable(const ImportKind& kind) const {
    const QString path = sourcePath(kind);
    return path.endsWith(".DBF", Qt::CaseInsensitive) && context_.files().isFile(path);
}

int SourceDefinitions::startRow(const ImportKind& kind) const {
    // A blank, zero or negative entry counts as row 1.
    return std::max(table().number(kind.startRowField()).toInt(), 1);
}

CodePage SourceDefinitions::unmarkedCodePage() const {
    return table().integer("zdr_id") == kDosSource ? CodePage::Dos852 : CodePage::Windows1250;
}

void SourceDefinitions::update(const Record& values) {
    const Record changes = table().matching(values);
    // All values are checked before the single write below, so a text that does not fit leaves the
    // row unchanged.
    for (const auto& [name, value] : changes) {
        const Field& field = table().structure()[name];
        if (field.type == FieldType::Character && value.is(Value::Type::Text))
            requireStorable(trimRight(value.text()), field);
    }
    if (changes.size() > 0)
        table().update(changes);
}

QString SourceDefinitions::scriptPath() const {
    const QString name = trim(table().text("zdr_scrc"));
    if (name.isEmpty())
        return {};
    if (!isValidFileName(name))
        throw Error(kInvalidPath, QString("„%1“ není název souboru ve složce %2.").arg(name, kScriptFolder),
                    name);
    // Both "pruni" and "pruni.js" lead to "pruni.js" in the script folder.
    return kScriptFolder + withDefaultExtension(name, "js");
}

QString SourceDefinitions::script() const {
    // The stored text wins, so later changes to the script file have no effect on a source that
    // has one.
    if (const Value stored = table().value("zdr_scrm"); !stored.isEmpty())
        return stored.text();
    const QString path = scriptPath();
    if (path.isEmpty())
        throw Error(kFileNotFound, "Zdroj dat nemá žádný převodní skript.");
    return scriptText(context_.files().readAll(path));
}

void SourceDefinitions::adoptScriptFile() {
    // As nothing is stored yet, script() reads the file here.
    if (table().value("zdr_scrm").isEmpty() && context_.files().isFile(scriptPath()))
        table().set("zdr_scrm", script());
}

}  // namespace dms
