#pragma once

#include <vector>

#include "platform/suite/context.h"

// Which part replaces which, from the table `snahrady`. Only replacements of the kinds 1 and 10 count. A list
// holds each part once, so a circular chain ends. Part numbers come without their trailing blanks. The table
// is opened for the call when it is not open; the caller's work areas stay as they are.
namespace dms {

struct ChainLink {
    QString part;
    int level = 0;  ///< 1, 2, ... for the successive replacements; -1, -2, ... for the parts replaced

    bool operator==(const ChainLink&) const = default;
};
using ReplacementChain = std::vector<ChainLink>;

/// Fills `chain` with the part, its successors and its predecessors across all warehouses, and `last` with
/// the newest of them. Gives the number of related parts, or -1 when the table did not open; that error has
/// gone to the host.
int POCET_NAHRAD(Context& context, const QString& part, ReplacementChain& chain, QString& last);

/// Adds the successors of a part that stands at `level`. Only the first row of each part is looked at.
void NAHRADY_VPRED(const Cursor& snahrady, const QString& part, int level, ReplacementChain& chain,
                   QString& last);
/// The same for its predecessors.
void NAHRADY_VZAD(const Cursor& snahrady, const QString& part, int level, ReplacementChain& chain);

struct RelatedPart {
    QString part;
    QString relation;  ///< "N": it replaces `reachedFrom`; "P": that replaces it; empty for the first
    QString reachedFrom;

    bool operator==(const RelatedPart&) const = default;
};
struct RelatedParts {
    std::vector<RelatedPart> laSjkpov;
};

/// Follows every replacement of the current warehouse in both directions, depth first.
RelatedParts relatedParts(Context& context, const QString& part);

}  // namespace dms
