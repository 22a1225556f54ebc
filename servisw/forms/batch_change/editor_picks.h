#pragma once

#include "servisw/forms/batch_change/batch_editor.h"

namespace dms {

/// Opens the editor's list on the value of its boxes, and puts the user's pick into them. True when the
/// holding form is to hear of it: a row of a code list was taken over, being another or in a changed list.
bool pickInto(BatchEditor& editor);

}  // namespace dms
