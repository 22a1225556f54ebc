// What a cursor is and what it sees.
#include "platform/tables/session/session_state.h"

namespace dms {

using namespace tables;

// The parameter store is moved from by the time current is made, hence this->store, which is
// declared earlier and so already set. The cursor begins on a blank row with number 0, which
// requireRow() refuses.
Cursor::State::State(DataSession::State& session, std::shared_ptr<TableStore> store, QString alias,
                     int workArea, const OpenOptions& options)
    : session(session),
      store(std::move(store)),
      alias(std::move(alias)),
      workArea(workArea),
      readOnly(options.readOnly),
      outsideTransactions(options.outsideTransactions),
      serial(++session.lastSerial),
      current(this->store->rowOf(0, this->store->layout().blank())) {}

// The pointer leads into the session's own transaction, so ask again rather than keep it beyond
// the transaction's end.
OpenTransaction* Cursor::State::transaction() const {
    return session.transaction && joinsTransactions() ? &*session.transaction : nullptr;
}

// Lays the buffer over the transaction's rows and those over the stored ones. A cursor that does
// not join transactions gets null for the middle layer.
TableView Cursor::State::view() const {
    return TableView(*store, joinsTransactions() ? &store->transactionRows() : nullptr, &buffer);
}

TableView Cursor::State::viewBelowBuffer() const {
    return TableView(*store, joinsTransactions() ? &store->transactionRows() : nullptr);
}

bool Cursor::State::isVisible(const StoredRow& row) const {
    // The deletion test comes first, so a hidden deleted row never reaches the filter.
    return !(session.settings.hideDeleted && row.isDeleted()) && (!filter || filter(row));
}

int Cursor::State::tagNamed(const QString& name) const {
    if (const std::optional<int> tag = store->findTag(name))
        return *tag;
    // The header says that there is an index, yet no tags are loaded: the error then names the
    // index file instead of blaming the tag's name.
    if (store->tags().empty() && (store->header().flags & kHasIndex)) {
        const QString index = partPath(store->path(), kIndexPart);
        throw Error(kTagNotFound,
                    QString("K tabulce %1 chybí soubor indexů %2, a proto nemá index %3.")
                        .arg(store->path(), index, tagName(name)),
                    index);
    }
    throw Error(kTagNotFound, QString("Tabulka %1 nemá index %2.").arg(store->path(), tagName(name)),
                store->path());
}

Route Cursor::State::routeOfOrder() const {
    if (orderTag == kNoTag)
        return {.backwards = order.descending};
    // A tag has a direction of its own, so the walk goes backwards only when the order wants the
    // other one. A descending order over a descending tag runs forwards; an ascending order over
    // it runs backwards.
    return {.tag = orderTag, .backwards = order.descending != store->tagAt(orderTag).tag().descending};
}

Error Cursor::State::error(int number, const char* text, std::source_location where) const {
    return Error(number, QString(text).arg(store->path()), store->path(), where);
}

Cursor::Cursor(std::unique_ptr<State> state) : state_(std::move(state)) {}

Cursor::~Cursor() = default;

DataSession& Cursor::session() const {
    return state_->session.session;
}

const QString& Cursor::alias() const {
    return state_->alias;
}

int Cursor::workArea() const {
    return state_->workArea;
}

QString Cursor::path() const {
    return state_->store->isInMemory() ? QString() : state_->store->path();
}

bool Cursor::isReadOnly() const {
    return state_->readOnly || state_->store->refusalToWrite();
}

TableDefinition Cursor::definition() const {
    TableDefinition definition{structure(), {}, state_->store->layout().codePage()};
    for (const TagKey& key : state_->store->tags())
        definition.tags.push_back(key.tag());
    return definition;
}

bool Cursor::hasTag(const QString& name) const {
    return state_->store->findTag(name).has_value();
}

int Cursor::recordCount() const {
    TableStore& store = *state_->store;
    int count = 0;
    // Counts the stored rows; the loop below adds those that only the transaction or the buffer
    // holds. With 100 stored, 2 in the transaction and 1 in the buffer the answer is 103.
    store.read([&] { count = store.rowCount(); });
    const TableView view = state_->view();
    // Ranks above kLastStoredRank belong to new rows, and 0 says that no more follow. Each search
    // starts one past the last hit, or it would find the same row forever.
    for (Rank rank = kLastStoredRank; (rank = view.newRowFrom(rank + 1, false)) != 0;)
        ++count;
    return count;
}

const Structure& Cursor::structure() const {
    return state_->store->layout().structure();
}

RecordNumber Cursor::recordNumber() const {
    return state_->current.number;
}

bool Cursor::isDeleted() const {
    return state_->current.isDeleted();
}

Value Cursor::valueAt(int position) const {
    return state_->current.valueAt(position);
}

Order Cursor::order() const {
    return state_->order;
}

void Cursor::setOrder(const Order& order) {
    // The tag is looked up before anything is assigned, so an unknown name throws and leaves the
    // old order whole.
    state_->orderTag = order.tag.isEmpty() ? kNoTag : state_->tagNamed(order.tag);
    state_->order = order;
}

const RowPredicate& Cursor::filter() const {
    return state_->filter;
}

void Cursor::setFilter(RowPredicate filter) {
    // Two filter functions cannot be compared, so a serial stands for the filter in revision(),
    // with 0 for none. It must be set before the next line moves the filter away.
    state_->filterSerial = filter ? ++state_->session.lastSerial : 0;
    state_->filter = std::move(filter);
}

quint64 Cursor::revision() const {
    State& state = *state_;
    state.store->read([] {});
    const std::tuple basis(state.contentRevision(), state.order, state.filterSerial,
                           state.session.settings.hideDeleted);
    // Stores the new basis and compares the old one in a single step. Setting the same order again
    // keeps the revision, while switching hideDeleted brings a new one.
    if (std::exchange(state.revisionBasis, basis) != basis)
        state.revision = ++state.session.lastSerial;
    return state.revision;
}

}  // namespace dms
