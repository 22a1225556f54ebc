#pragma once

#include "Didir214/contents/inspection.h"

// What the report of the inspection sheet prints.
namespace dms {

/// Makes the cursor `curtisk`, whose field `radek` holds one printed line a row: the operations, all labour
/// and material, and the prices when the settings ask for them. It stands on its first row; the caller closes
/// it.
Cursor& createSheetLines(const Inspection& inspection);

/// Add the properties: gives the job-order object what the report reads as `ofrmzak`, keeping the values that
/// the host has set. The bar code is set only where its font is installed.
void doplnvlastnosti(JobOrder& ofrmzak, const InspectionVariant& variant, bool hasBarCodeFont);

/// The job-order object as a report reads it: its print properties, its number and its vehicle.
Record reportMembers(const JobOrder& ofrmzak);

}  // namespace dms
