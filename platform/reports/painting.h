#pragma once

#include <QPageLayout>
#include <limits>

#include "platform/reports/page.h"

class QPainter;
class QPrinter;

namespace dms {

/// Paints a page at its true size, by the resolution of the painter's device, with the paper's corner at the
/// painter's origin.
void paintPage(QPainter& painter, const PrintedPage& page);

/// Paper of the page's size, without margins.
QPageLayout layoutOf(const PrintedPage& page);

/// Pages count from 1; what reaches past the document's ends is left out.
struct PageRange {
    int first = 1;
    int last = std::numeric_limits<int>::max();
};

/// Prints one job, with the paper, orientation, duplex mode and copies of the document's settings. It serves
/// a preview's printer and one that writes to a file just as well. Throws kInvalidArgument when the range
/// holds no page, and kWriteFailed when the printer does not take the job.
void printDocument(QPrinter& printer, const Document& document, PageRange range = {});

}  // namespace dms
