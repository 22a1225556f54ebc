#pragma once

#include "platform/suite/job_order.h"
#include "platform/tables/data_session.h"

namespace dms {

/// The three arguments that the host passes to the inspection add-on.
struct InspectionCall {
    QString vin;
    JobOrder jobOrder;
    int km = 0;
};

/// For a row of `aozak`, from the session's `vozid_ev`, `zakaz_ev` and `zakadr_d`. What belongs to a vehicle
/// or a customer that does not exist stays empty.
InspectionCall inspectionCallFor(const Row& order, DataSession& session);

/// A copy of the first row with these values, or a blank row. The cursor does not move.
std::unique_ptr<Row> relatedRow(const Cursor& table, const Record& wanted);

}  // namespace dms
