/*
 * Holds a session's work areas and lets its cursors on the same file share one TableStore.
 * storeOf() finds or opens the store, vacate() checks the alias and empties the wanted area, and
 * addCursor() puts a positioned cursor there. vacate() has to come before addCursor(), because
 * emplace() leaves an occupied area as it is.
 */
#include "platform/tables/session/session_state.h"

#include "platform/tables/store/container.h"
#include "platform/values/text.h"

namespace dms {

using namespace tables;

namespace {

/// A table that was copied away from its container keeps its short names.
std::vector<Field> describeByContainer(FileSystem& files, const TableStore& store) {
    // An empty list means that no container could be asked.
    const QString container = store.containerPath();
    if (container.isEmpty() || !files.isFile(container))
        return {};
    return Container(files, container).fieldsOf(store.path());
}

}  // namespace

DataSession::State::State(DataSession& session, TableEngine& engine)
    : session(session), engine(engine), id(++engine.sessionsMade_) {}

QMap<QString, ExpressionFunction> DataSession::State::storedFunctions() const {
    QMap<QString, ExpressionFunction> functions;
    // The function is looked up by name at each call, so a later replacement takes effect. The
    // lambdas hold `this` and must not outlive the session state.
    for (const QString& name : engine.functions_.keys())
        functions[name] = [this, name](std::span<const Value> arguments) {
            return engine.functions_.value(name)(session, arguments);
        };
    return functions;
}

// The pointers are borrowed from the cursors in `areas` and go stale when one is closed.
std::vector<Cursor::State*> DataSession::State::cursorStates() const {
    std::vector<Cursor::State*> states;
    for (const auto& [number, area] : areas)
        states.push_back(area.state);
    return states;
}

std::vector<Cursor::State*> DataSession::State::cursorsOn(const TableStore& store) const {
    std::vector<Cursor::State*> states = cursorStates();
    // Compares the stores themselves, not their paths, as one path can have two stores after an
    // exclusive reopening.
    std::erase_if(states, [&](const Cursor::State* state) { return state->store.get() != &store; });
    return states;
}

// Fills gaps: with 1, 2 and 4 taken it gives 3. Areas start at 1 because 0 in the options asks for
// a free one.
int DataSession::State::lowestFreeArea() const {
    int number = 1;
    while (areas.contains(number))
        ++number;
    return number;
}

std::shared_ptr<TableStore> DataSession::State::storeOf(const QString& path, const OpenOptions& options) {
    FileSystem& files = engine.files();
    // Resolved first, so that different spellings of a path can find the same store.
    const QString native = files.resolve(path);
    // The map holds weak pointers, so a store closes with its last user, and lock() then gives
    // null. While it lives, a further opening gets it as it is, and `unmarkedCodePage` has no
    // effect.
    std::shared_ptr<TableStore> store = stores.value(native).lock();
    // A wish for exclusive use of a table that we share is put to the file, which refuses it.
    if (!store || (options.exclusive && store->files().isShared())) {
        TableFiles opened(files, native, {.exclusive = options.exclusive});
        // These are set before the files are moved into the store.
        opened.writer.workstation = engine.workstation_;
        opened.onRecovered = engine.onRecovered_;
        store = std::make_shared<TableStore>(
            std::move(opened), options.unmarkedCodePage,
            [&](const TableStore& table) { return describeByContainer(files, table); });
        stores.removeIf([](const auto& entry) { return entry.value().expired(); });
        stores.insert(native, store);
    }
    return store;
}

void DataSession::State::vacate(const QString& alias, const OpenOptions& options) {
    if (trim(alias).isEmpty() || options.workArea < 0)
        throw Error(kInvalidArgument, "Tabulka nemá platný alias nebo pracovní oblast.");
    // An alias may be reused in the very area that is about to be emptied. Both checks come before
    // the close, so a refused opening leaves the old cursor alone.
    if (const Cursor* other = session.find(alias); other && other->workArea() != options.workArea)
        throw Error(kAliasInUse, QString("Alias %1 se již používá.").arg(other->alias()), other->alias());
    if (const auto area = areas.find(options.workArea); area != areas.end())
        session.close(area->second.state->alias);
}

Cursor& DataSession::State::addCursor(std::shared_ptr<TableStore> store, const QString& alias,
                                      const OpenOptions& options) {
    const int number = options.workArea > 0 ? options.workArea : lowestFreeArea();
    auto state =
        std::make_unique<Cursor::State>(*this, std::move(store), upper(trim(alias)), number, options);
    // The raw pointer is taken before the state moves into its cursor.
    Area area{nullptr, state.get()};
    area.cursor = std::make_unique<Cursor>(std::move(state));
    // The order is set first, so that first() goes to the first row of that order. Should either
    // throw, no area has been taken yet.
    area.cursor->setOrder({options.order});
    area.cursor->first();
    return *areas.emplace(number, std::move(area)).first->second.cursor;
}

}  // namespace dms
