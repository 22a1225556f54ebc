#pragma once

#include "platform/reports/page.h"

namespace dms {

/// One printing of a band: its content, placed from the band's own corner, before it goes onto a page.
struct Strip {
    PrintedPage content;
    double height = 0;

    /// Takes off the upper piece that fits into `room`. It ends above the first line of text or picture that
    /// would be cut, and so may have no height.
    Strip takeTop(double room);
    void moveTo(PrintedPage& page, QPointF corner) &&;
};

}  // namespace dms
