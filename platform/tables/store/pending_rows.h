#pragma once

#include <map>
#include <set>

#include "platform/tables/index/index_file.h"

namespace dms::tables {

/// A row's place among rows with equal keys: those in the file by number, then new ones as they were made.
using Rank = quint32;
constexpr Rank kLastStoredRank = 0x7FFFFFFF;
constexpr Rank kLastRank = 0xFFFFFFFF;

constexpr Rank rankOf(RecordNumber number) {
    return number >= 0 ? Rank(number) : kLastStoredRank + Rank(-number);
}

constexpr RecordNumber numberOf(Rank rank) {
    return rank <= kLastStoredRank ? RecordNumber(rank) : -RecordNumber(rank - kLastStoredRank);
}

/// A place in an order: a key (empty in the order of the record numbers) and a rank.
struct Position {
    std::string key;
    Rank rank = 0;

    Entry entry() const { return {key, rank}; }
    auto operator<=>(const Position&) const = default;
};

/// A row with changes that have not reached the file.
struct RowChange {
    RowImage image;     ///< with the changes
    RowImage original;  ///< as it was read before the first of them
    std::set<int> fields;
    bool deletionChanged = false;
    bool appended = false;

    /// Puts what was changed, and nothing else, on top of `row`.
    void applyTo(RowImage& row, const RowLayout& layout) const;
    void add(const RowChange& later, const RowLayout& layout);
};

/// The changed rows of a buffer or of a transaction, in the order of every tag.
class PendingRows {
public:
    struct Pending {
        RowChange change;
        RowKeys keys;
    };
    using Places = std::set<Position>;

    bool isEmpty() const { return rows_.empty(); }
    const std::map<Rank, Pending>& rows() const { return rows_; }
    const Pending* find(RecordNumber number) const;
    const Places& placesIn(int tag) const;

    /// Both give what was there before.
    std::optional<Pending> put(RecordNumber number, Pending row);
    std::optional<Pending> take(RecordNumber number);

private:
    std::map<Rank, Pending> rows_;
    std::vector<Places> places_;
};

}  // namespace dms::tables
