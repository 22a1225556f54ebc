#pragma once

#include "servisw/forms/code_lists/code_list_form.h"

namespace dms {

/// The units of measure, one list for all warehouses. It opens with the units that stock items carry and the
/// list lacks as pending changes. Saving a main unit takes that mark from every other.
class frmmj : public CodeListForm {
public:
    explicit frmmj(Context& caller, UnitPick input = {});

    bool recsave(bool llAll = false, QWidget* loObj = nullptr) override;
    void recrevert(bool llAll = false) override;

protected:
    void showList() override;

private:
    UnitPick input_;
    std::vector<Record> offered_;  ///< the units that the opening added, while they are pending
};

}  // namespace dms
