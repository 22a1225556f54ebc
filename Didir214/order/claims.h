#pragma once

#include "Didir214/lists/material_list.h"
#include "Didir214/order/waiting.h"

namespace dms {

/// Claims the material list for a calculation job order: rows of `skkobjed` that carry the inspection's code.
/// A claim binds no stock, so any part can be claimed.
class Claims {
public:
    Claims(const OpenOrder& order, const InspectionStock& stock, MaterialList& list, const QString& code);

    /// Claimed: reads the state of every row. With `pretick`, the rows that are not claimed are ticked too.
    void narokovano(bool pretick);
    /// Claim: claims the ticked rows and deletes the claims of the unticked ones. False when a claim could
    /// not be written or deleted; the user has been told, and the other rows are done.
    bool narokovat();

private:
    using ClaimsByPart = QMultiHash<QString, RecordNumber>;

    std::vector<Error> changeRows();
    ClaimsByPart collect() const;
    QStringList unlistedParts(const ClaimsByPart& claims) const;
    QString partOf(const Row& row) const;
    Record newClaim(const Row& row, zak_slevy* discounts) const;
    void write(Record claim, RecordIds& ids) const;
    void remove(const QList<RecordNumber>& claims) const;

    const OpenOrder& order_;
    const InspectionStock& stock_;
    MaterialList& list_;
    Cursor& skkobjed_;
    QString code_;
};

}  // namespace dms
