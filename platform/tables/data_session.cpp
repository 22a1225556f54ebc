/*
 * Keeps the open tables of one session: each cursor sits in a numbered work area and is found by
 * its alias. Opening or creating a table first works out the alias, then vacates what stands in
 * its way and adds the new cursor. Open containers are kept by name, and closing one closes the
 * tables that belong to it. The session also resolves names of the form alias.field for
 * expressions, and when it ends, it rolls back the open transaction before closing its cursors.
 */
#include "platform/tables/data_session.h"

#include "platform/os/paths.h"
#include "platform/tables/session/session_state.h"
#include "platform/tables/store/container.h"
#include "platform/values/text.h"

namespace dms {

using namespace tables;

namespace {

OpenOptions named(OpenOptions options, const QString& table) {
    if (options.alias.isEmpty())
        options.alias = table;
    return options;
}

/// Refused while anybody has the table open.
TableFiles claim(FileSystem& files, const QString& path) {
    return {files, path, {.exclusive = true, .creation = FileMode::Creation::IfMissing}};
}

// The key under which a container is kept, the same for a path and a bare name in any case:
// data/main.dbc and Main both give MAIN.
QString databaseName(const QString& path) {
    return upper(stemOf(path));
}

}  // namespace

void TableEngine::registerFunction(const QString& name, StoredFunction function) {
    // Stored in lower case, so names that differ only in case share one entry and the later
    // registration replaces the earlier.
    functions_.insert(lower(name), std::move(function));
}

DataSession::DataSession(TableEngine& engine) : state_(std::make_unique<State>(*this, engine)) {}

DataSession::~DataSession() {
    for (bool more = inTransaction(); more;) {
        // Asked before the level is rolled back, because afterwards the answer would no longer be
        // about this level. The outermost level is thus the last one.
        more = !state_->transaction->isOutermost();
        state_->transaction->rollBackLevel();
    }
    state_->transaction.reset();
    // Starts again from the first area each time, since closing one cursor may close others and an
    // iterator kept across that could be invalid.
    while (!state_->areas.empty())
        close(state_->areas.begin()->second.state->alias);
}

int DataSession::id() const {
    return state_->id;
}

TableEngine& DataSession::engine() const {
    return state_->engine;
}

SessionSettings& DataSession::settings() {
    return state_->settings;
}

const SessionSettings& DataSession::settings() const {
    return state_->settings;
}

bool DataSession::inTransaction() const {
    return state_->transaction.has_value();
}

Cursor& DataSession::open(const QString& path, const OpenOptions& options) {
    const QString alias = named(options, stemOf(path)).alias;
    state_->vacate(alias, options);
    return state_->addCursor(state_->storeOf(tablePath(path), options), alias, options);
}

Cursor& DataSession::openFrom(const QString& containerPath, const QString& table,
                              const OpenOptions& options) {
    // A container that is open answers to its bare name too.
    const bool bareName = containerPath == stemOf(containerPath);
    // A bare name that is not among the open containers is used as a path, just as it was given.
    const QString path =
        bareName ? state_->databases.value(databaseName(containerPath), containerPath) : containerPath;
    Container container(files(), path);
    Cursor& opened = open(container.pathOf(table), named(options, table));
    // Comes after the table has been opened, so a failure there leaves the current database as it
    // was.
    openDatabase(path);
    return opened;
}

Cursor& DataSession::createTable(const QString& path, const TableDefinition& definition,
                                 const OpenOptions& options) {
    // A definition that is refused throws here, before vacate() touches the cursor that uses the
    // alias.
    const TableFormat format(definition, stemOf(path), false);
    state_->vacate(named(options, stemOf(path)).alias, options);
    // The store is a temporary that goes away at the end of this statement and gives up its
    // exclusive claim. Otherwise open() would meet a table that is still held.
    TableStore{claim(files(), tablePath(path)), format};
    return open(path, options);
}

Cursor& DataSession::createTableIn(const QString& containerPath, const QString& table,
                                   const TableDefinition& definition, const OpenOptions& options) {
    if (!isValidFileName(table))
        throw Error(kInvalidPath, QString("„%1“ nemůže být název tabulky.").arg(table), table);
    Container container(files(), containerPath);
    const TableFormat format(definition, table, true, fileNameOf(container.path()));
    state_->vacate(named(options, table).alias, options);
    const QString path = files().resolve(joinPath(folderOf(container.path()), table + ".dbf"));
    // Prepared before the file is made, so an entry that the container refuses leaves no new table
    // behind.
    TableWrite entry = container.enter(table, path, definition.structure, settings().lockWait);
    {
        // The entry is committed once the table has been created and while it is still held
        // exclusively. The block then releases the table, so that open() can take it.
        const TableStore created(claim(files(), path), format);
        commitRows({&entry, 1}, Durability::SurvivesKill, settings().lockWait);
    }
    openDatabase(containerPath);
    return open(path, named(options, table));
}

Cursor& DataSession::createCursor(const QString& alias, const Structure& structure,
                                  const std::vector<Tag>& tags) {
    const QString name = upper(trim(alias));
    // The new store is built while the old cursor still exists, so an invalid structure or tag
    // does not cost the caller that cursor.
    auto store = std::make_shared<TableStore>(TableFiles(name), TableFormat({structure, tags}, name, true));
    const Cursor* old = find(name);
    // The number of the work area is copied now, because vacate() may destroy the cursor that
    // `old` points to. The new cursor so takes the same area.
    const OpenOptions options{.workArea = old ? old->workArea() : 0};
    state_->vacate(name, options);
    return state_->addCursor(std::move(store), name, options);
}

Cursor& DataSession::createView(const QString& alias, const Structure& structure,
                                std::function<void(Cursor&)> fill, const std::vector<Tag>& tags) {
    Cursor& view = createCursor(alias, structure, tags);
    // Only stores the source. The view stays empty until requery() is called.
    view.state_->fill = std::move(fill);
    return view;
}

Cursor* DataSession::find(const QString& alias) const {
    for (const auto& [number, area] : state_->areas)
        if (sameName(area.state->alias, alias))
            return area.cursor.get();
    return nullptr;
}

Cursor& DataSession::cursor(const QString& alias) const {
    if (Cursor* found = find(alias))
        return *found;
    throw Error(kAliasNotFound, QString("Alias %1 nebyl nalezen.").arg(upper(alias)), upper(alias));
}

std::vector<Cursor*> DataSession::cursors() const {
    std::vector<Cursor*> all;
    for (const auto& [number, area] : state_->areas)
        all.push_back(area.cursor.get());
    return all;
}

void DataSession::close(const QString& alias) {
    // An alias that is not open is ignored.
    if (Cursor* open = find(alias)) {
        open->state_->releaseLocks(RowLocks::kAsked | RowLocks::kBuffered);
        // Taken out first: what the cursor's filter or source owns may close other cursors as it goes.
        const auto closing = state_->areas.extract(open->workArea());
    }
}

int DataSession::selectedArea() const {
    return state_->selectedArea;
}

void DataSession::selectArea(int workArea) {
    // Zero or a negative number selects the lowest free area.
    state_->selectedArea = workArea > 0 ? workArea : state_->lowestFreeArea();
}

Cursor& DataSession::select(const QString& alias) {
    Cursor& wanted = cursor(alias);
    selectArea(wanted.workArea());
    return wanted;
}

Cursor* DataSession::selected() const {
    const auto area = state_->areas.find(selectedArea());
    // An area can be selected without any table in it, which gives null.
    return area == state_->areas.end() ? nullptr : area->second.cursor.get();
}

void DataSession::createDatabase(const QString& path) {
    Container::create(files(), path);
    openDatabase(path);
}

void DataSession::openDatabase(const QString& path) {
    // Opening the container checks it before anything is recorded, and its own path is stored,
    // because closeDatabase() compares that with resolved paths.
    state_->databases.insert(databaseName(path), Container(files(), path).path());
    state_->currentDatabase = databaseName(path);
}

bool DataSession::isDatabaseOpen(const QString& name) const {
    return state_->databases.contains(databaseName(name));
}

void DataSession::closeDatabase(const QString& name) {
    const QString path = state_->databases.take(databaseName(name));
    if (path.isEmpty())
        return;
    // The aliases are gathered first, since close() takes entries out of the areas that this loop
    // goes through.
    QStringList aliases;
    for (const Cursor::State* open : state_->cursorStates())
        if (const QString container = open->store->containerPath();
            !container.isEmpty() && files().resolve(container) == path)
            aliases << open->alias;
    for (const QString& alias : aliases)
        close(alias);
    if (state_->currentDatabase == databaseName(name))
        state_->currentDatabase.clear();
}

QString DataSession::currentDatabase() const {
    return state_->currentDatabase;
}

void DataSession::setCurrentDatabase(const QString& name) {
    // An empty name is let through without the check, so that the current database can be unset.
    if (!name.isEmpty() && !isDatabaseOpen(name))
        throw Error(kOperationFailed, QString("Databáze %1 není otevřena.").arg(name), name);
    state_->currentDatabase = databaseName(name);
}

QStringList DataSession::tablesOf(const QString& containerPath) {
    return Container(files(), containerPath).tables();
}

Scope DataSession::scope(const Cursor* row) const {
    Scope scope{.formats = settings().formats};
    if (row) {
        scope.row = row->structure();
        scope.rowAlias = row->alias();
    }
    scope.variables = [this](const QString& name) -> ValueSource {
        // The name is split at its first dot: ORDERS.AMOUNT gives the alias ORDERS and the field
        // AMOUNT. An empty source is returned when there is no such cursor or field.
        const QString alias = name.section(u'.', 0, 0);
        const QString field = name.section(u'.', 1);
        const Cursor* owner = find(alias);
        if (!owner || !owner->structure().has(field))
            return {};
        // The cursor is looked up again at each evaluation, so one reopened under the same alias
        // is used and a closed one gives an error. The session is captured by pointer and has to
        // outlive the scope.
        return [this, alias, field] { return cursor(alias).value(field); };
    };
    return scope;
}

}  // namespace dms
