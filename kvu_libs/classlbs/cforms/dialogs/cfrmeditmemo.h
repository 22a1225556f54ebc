#pragma once

#include "kvu_libs/classlbs/ccontrols/buttons/buttons.h"
#include "platform/widgets/controls/edit_box.h"

namespace dms {

/// Edits one long-text field of the current row. Save writes the field and commits nothing; Esc does not
/// close it, so that no text is lost by a slip.
class cfrmeditmemo : public Form {
public:
    /// `controlSource` is "alias.field", or a field of the selected table.
    cfrmeditmemo(Context& context, QWidget* caller, const QString& controlSource, const QString& caption);

    const QString lcControlSource;
    int lnReturn = 0;  ///< 1 when the text was saved

    EditBox* Editmemo = nullptr;
    ccmdsave* Ccmdsave = nullptr;
    ccmdstorno* Ccmdstorno = nullptr;

protected:
    void createMembers() override;
    bool Init() override;

private:
    void save();

    QWidget* caller_;
};

}  // namespace dms
