#pragma once

#include "checks/repair/repair_form.h"

namespace dms {

/// The repair form over a short list of item fields, without card, batches and header panel. It counts every
/// item from its first movement, and has no error list, so its rebuild corrects no average price.
///
/// The close button gives `lnReturn` 0, and in `llRetval` whether the current item is consistent.
class frmhrzm : public StockRepairForm {
public:
    struct ListedField {
        QString name;
        bool editable;
    };

    /// The form has no Next button, whatever the caller asks for.
    frmhrzm(Context& caller, qint64 poloz_id, bool llNext = false);

    const std::vector<ListedField> loFields{
        {"SJKPOV", false},  {"SNAZEV", false}, {"SCISLO", false}, {"SJEDNO", true}, {"SOCENA", true},
        {"SPROCENA", true}, {"SGCENA", true},  {"SUCET", true},   {"SANAL", true},
    };

protected:
    bool Load() override;
    void createMembers() override;
    void designColumns(SortingGrid& grid) override;
    StockRules rules() override;
    bool resultOfClosing() override;

private:
    std::optional<EditableView> items_;
};

}  // namespace dms
