#pragma once

#include "Didir214/catalogue/catalogue.h"
#include "Didir214/order/open_order.h"

namespace dms {

/// Makes an inspection part of the job order, and takes it out again. Each is one transaction under the lock
/// of the job order's header, so that its code and its text lines always belong together.
class Filing {
public:
    explicit Filing(const OpenOrder& order) : order_(order) {}

    /// File the inspection: its heading and `operations` go into the job order's text, its code and km into
    /// the header, and its description into the job order's values. False when nothing was written, as when
    /// another user has filed an inspection first; the user has been told.
    bool zaradit_prohlidku(const InspectionVariant& variant, const QStringList& operations) const;
    /// Remove the inspection: deletes all text lines that an inspection wrote and clears the header. Labour,
    /// material and the description stay. False when nothing was changed; the user has been told.
    bool zrusit_prohlidku() const;

private:
    /// The text lines, each with its id.
    std::vector<Record> napln_aotext(const InspectionVariant& variant, const QStringList& operations) const;
    void file(const InspectionVariant& variant, const std::vector<Record>& lines) const;
    bool remove() const;
    void writeHeader(const QString& code, int km) const;
    void warnOfWarranty(const InspectionVariant& filed) const;

    const OpenOrder& order_;
};

}  // namespace dms
