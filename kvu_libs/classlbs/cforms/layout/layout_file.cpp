/*
 * Reads and writes a form's layout as rows of a table. load() picks the user's file or the shipped
 * one, copies its rows into memory, closes it and hands the rows to LayoutProperties; save() makes
 * or empties the user's file and appends to it. Errors in opening a file or applying a row go
 * through attempt(), which tells onError and turns them into a false or null result.
 */
#include "kvu_libs/classlbs/cforms/layout/layout_file.h"

#include "platform/os/paths.h"
#include "platform/tables/guards.h"

namespace dms {
namespace {

using namespace std::chrono_literals;

constexpr auto kDefaultsFolder = "form_def";

Structure layoutStructure(LayoutFile::Fields fields) {
    const Structure common = Structure::parse("vlastnost C(250), hodnota M, ozn C(1)");
    return fields == LayoutFile::Fields::WithKind ? common + Structure::parse("typ I") : common;
}

/// Not the bare stem, under which a form may have its data open.
QString layoutAlias(const QString& path) {
    // The user's and the shipped file of one form share a stem and so this alias, such as
    // "prn_set_akx"; it must be closed before either is opened.
    return stemOf(path) + "_akx";
}

// Only these errors let open_akx() put an empty file in place of the user's. Any other failure to
// open must leave the file alone.
bool isDamage(const Error& error) {
    const int number = error.number();
    return number == kNotATable || number == kTableDamaged || number == kMemoDamaged ||
           number == kIndexDamaged;
}

void checkFields(const Cursor& file) {
    const auto holds = [&](const char* name, Value::Type type) {
        return file.structure().has(name) && file.structure()[name].valueType() == type;
    };
    // kNotATable counts as damage, so a user's file with the wrong fields is replaced as well.
    if (!holds("vlastnost", Value::Type::Text) || !holds("hodnota", Value::Type::Text) ||
        (file.structure().has("typ") && !holds("typ", Value::Type::Number)))
        throw Error(kNotATable, QString("Soubor %1 neobsahuje nastavení formuláře.").arg(file.path()),
                    file.path());
}

std::vector<LayoutRow> rowsOf(const Cursor& file) {
    std::vector<LayoutRow> rows;
    const bool hasKind = file.structure().has("typ");
    file.forEach([&](const Row& row) {
        rows.push_back({row.text("vlastnost"), row.text("hodnota"),
                        hasKind ? static_cast<int>(row.integer("typ")) : LayoutRow::kForm});
    });
    return rows;
}

QString memoOf(const QString& path) {
    return withExtension(path, "fpt");
}

/// Not removeTable(): an index of the same stem is another table's, as a layout has none.
void removeLayout(FileSystem& files, const QString& path) {
    files.remove(path);
    files.remove(memoOf(path));
}

}  // namespace

LayoutFile::LayoutFile(const Context& context, const QString& name, Fields fields, const QString& folder)
    : context_(context), fields_(fields) {
    // onError cannot be set yet, so an error in the constructor goes to the caller.
    if (!isValidFileName(name))
        throw Error(kInvalidPath, QString("Nastavení formuláře se nemůže jmenovat „%1“.").arg(name), name);
    if (folder.isEmpty())
        context.variables.gcUserPath = context.userFolder();
    else
        context.files().makeFolder(folder);
    userPath_ = joinPath(folder.isEmpty() ? context.variables.gcUserPath : folder, name + ".akx");
    shippedPath_ = joinPath(kDefaultsFolder, name + ".akx");
}

bool LayoutFile::attempt(const std::function<void()>& action) const {
    try {
        action();
        return true;
    } catch (const Error& error) {
        if (onError)
            onError(error);
        return false;
    }
}

Cursor& LayoutFile::createEmpty(const QString& path) const {
    // Under a stem of its own, because making a table removes any index of the same stem.
    const QString fresh = joinPath(folderOf(path), stemOf(path) + "~.akx");
    const OpenOptions options{.alias = layoutAlias(path), .exclusive = true, .outsideTransactions = true};
    DataSession& session = context_.session;
    session.close(options.alias);
    session.createTable(fresh, {layoutStructure(fields_)}, options);
    session.close(options.alias);
    // The table gets its name last: where there was none, a failure between the two steps leaves
    // none, and the next call makes it afresh.
    context_.files().rename(memoOf(fresh), memoOf(path));
    context_.files().rename(fresh, path);
    return session.open(path, options);
}

Cursor& LayoutFile::openChecked(const QString& path) const {
    const bool shipped = path == shippedPath_;
    Cursor& file = context_.session.open(path, {.alias = layoutAlias(path),
                                                .exclusive = !shipped,
                                                .readOnly = shipped,
                                                .outsideTransactions = true});
    try {
        checkFields(file);
        rowsOf(file);  // damage in the memo file shows only when it is read
        // A user's file made without `typ` gets the field here, so that append() can store the
        // kind. A shipped one stays as it is, and rowsOf() takes its rows as kForm.
        if (!shipped && fields_ == Fields::WithKind && !file.structure().has("typ"))
            file.restructure({file.structure() + Structure::parse("typ I"), {}, file.definition().codePage});
    } catch (const Error&) {
        // open_akx() may go on to createEmpty(), which renames a new file to this path, so the
        // damaged one must not stay open.
        context_.session.close(layoutAlias(path));
        throw;
    }
    return file;
}

Cursor* LayoutFile::open_akx(const QString& path) const {
    DataSession& session = context_.session;
    session.close(layoutAlias(path));
    const bool opened = attempt([&] {
        // The inner handler sees the error first: damage to the user's file ends in an empty file
        // and success, without a call of onError, while everything else goes on to attempt().
        try {
            openChecked(path);
        } catch (const Error& error) {
            if (!isDamage(error) || path == shippedPath_)
                throw;
            createEmpty(path);
        }
    });
    return opened ? &session.select(layoutAlias(path)) : nullptr;
}

Cursor* LayoutFile::set_akx() const {
    DataSession& session = context_.session;
    if (!context_.files().isFile(userPath_))
        return attempt([&] { createEmpty(userPath_); }) ? &session.select(layoutAlias(userPath_)) : nullptr;
    Cursor* file = open_akx(userPath_);
    // A file that cannot be emptied counts as not opened, so that new rows are not added behind
    // old ones.
    if (file && !attempt([&] { file->clear(); })) {
        session.close(layoutAlias(userPath_));
        return nullptr;
    }
    return file;
}

void LayoutFile::append(Cursor& file, const std::vector<LayoutRow>& rows) {
    checkFields(file);
    for (const LayoutRow& row : rows)
        file.insert(file.matching({{"vlastnost", row.path}, {"hodnota", row.value}, {"typ", row.kind}}));
}

bool LayoutFile::save(const std::vector<LayoutRow>& rows) const {
    // Declared before `tables` and so destroyed after it: the file is closed first, then the old
    // work area is selected again.
    const KeepSelection selection(context_.session);
    OpenTables tables(context_.session);
    Cursor* file = set_akx();
    if (file)
        append(tables.own(*file), rows);
    return file != nullptr;
}

QString LayoutFile::pathToRead(Preference preference) const {
    FileSystem& files = context_.files();
    attempt([&] { files.makeFolder(kDefaultsFolder); });
    // The user's path is also the answer when neither file exists; readRows() then makes that file
    // through set_akx().
    const bool shippedFirst = preference == Preference::ShippedDefault || !files.isFile(userPath_);
    return shippedFirst && files.isFile(shippedPath_) ? shippedPath_ : userPath_;
}

std::optional<std::vector<LayoutRow>> LayoutFile::readRows(const QString& path) const {
    const KeepSelection selection(context_.session);
    OpenTables tables(context_.session);
    Cursor* file = context_.files().isFile(path) ? open_akx(path) : set_akx();
    if (!file)
        return std::nullopt;
    return rowsOf(tables.own(*file));
}

std::optional<std::vector<LayoutRow>> LayoutFile::read(Preference preference) const {
    return readRows(pathToRead(preference));
}

bool LayoutFile::replay(const LayoutProperties& properties, const std::vector<LayoutRow>& rows,
                        int kind) const {
    bool allApplied = true;
    for (const LayoutRow& row : rows) {
        if (row.kind != kind || attempt([&] { properties.apply(row, context_.formats()); }))
            continue;
        // goesOnAfter only lets the later rows be applied; the result is false all the same.
        allApplied = false;
        if (!goesOnAfter || !goesOnAfter(row))
            break;
    }
    // finish() stands first so that it runs after a failed row too; with allApplied in front, &&
    // would skip it.
    return attempt([&] { properties.finish(); }) && allApplied;
}

LayoutFile::Outcome LayoutFile::load(const LayoutProperties& properties, Preference preference,
                                     int kind) const {
    const QString path = pathToRead(preference);
    const auto rows = readRows(path);
    if (!rows)
        return Outcome::Unavailable;
    if (replay(properties, *rows, kind))
        return Outcome::Loaded;

    // readRows() has closed the file, so it can be removed. The next load() then starts from the
    // shipped default or an empty file instead of meeting the same row again. Properties set
    // before the failure keep their new values.
    if (path == userPath_)
        attempt([&] { removeLayout(context_.files(), path); });
    context_.desktop.show({.text = context_.text("KVU10049") + '\n' + context_.text("KVU10050"),
                           .title = context_.text("KVU54"),
                           .icon = Icon::Information,
                           .timeout = 3000ms});
    return Outcome::Rejected;
}

}  // namespace dms
