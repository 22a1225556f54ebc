#pragma once

#include "platform/tables/cursor.h"
#include "platform/tables/store/pending_rows.h"

namespace dms::tables {

constexpr int kNoTag = -1;

/// A way through a table.
struct Route {
    int tag = kNoTag;
    bool backwards = false;
    std::optional<Position> from;  ///< the first place to look at; without it, the start of the prefix
    std::string prefix;            ///< only keys that begin so

    Position start(KeyShape shape) const;
};

/// Hands out the rows that a cursor sees along a route. It reads ahead in growing batches, each of them from
/// a whole state of the table, and holds no lock in between. The table may be changed while it runs.
class RowScan {
public:
    /// How far the caller is likely to go, which sets the size of the first batch.
    enum class Extent { FirstRows, Whole };

    RowScan(const Cursor::State& cursor, Route route, Extent extent = Extent::FirstRows);

    /// Null at the end. The row lasts until the next call.
    const StoredRow* next();
    /// Of the row last handed out, when the route follows a tag.
    const std::string& key() const { return position_.key; }

private:
    struct Hit {
        Position position;
        RowImage image;
    };

    bool nextByNumber();
    bool nextNewRow();
    void readBlock();
    bool nextByKey();
    void readHits();
    void step() { position_.rank += route_.backwards ? -1 : 1; }

    const Cursor::State& cursor_;
    Route route_;
    Position position_;  ///< the next place to look at
    StoredRow row_;
    quint64 revision_;  ///< that the batch was read at
    int batchSize_;

    QByteArray block_;
    Rank blockStart_ = 0;
    Rank blockRows_ = 0;
    bool overlaid_ = false;

    std::vector<Hit> hits_;
    size_t nextHit_ = 0;
    bool lastBatch_ = false;
};

}  // namespace dms::tables
