#pragma once

#include "platform/widgets/controls/edit_box.h"
#include "servisw/forms/import/sources/source_definitions.h"

namespace dms {

/// Edits the stored script of the current source. Closing it, either way, stores the text; when that fails
/// the window stays.
class ImportScriptEditor : public Form {
public:
    ImportScriptEditor(Context& caller, SourceDefinitions& sources)
        : Form(caller, "frmSkript"), sources_(sources) {}

protected:
    void createMembers() override;
    bool QueryUnload() override;

private:
    SourceDefinitions& sources_;
    EditBox* edtSkript = nullptr;
};

}  // namespace dms
