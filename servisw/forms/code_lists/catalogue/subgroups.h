#pragma once

#include "checks/ckontroly.h"
#include "servisw/forms/code_lists/code_list_form.h"

// The two lower levels of the marketing codes, and what the first level shares with them. They belong to a
// code, whatever the warehouse.
namespace dms {

/// The rows of one level that belong to one row of the level above. Always in maintenance mode.
class SubgroupForm : public CodeListForm {
public:
    ckontroly Ckontroly{context()};  ///< for the host's checks

protected:
    /// `owner` holds the fields that tie a row to the level above. `editable` is whether the level above may
    /// be edited: the subgroups of a code are part of the code.
    SubgroupForm(Context& caller, CodeListDesign design, Record owner, bool editable);

    bool tableFailed(const Error& error) override;
    void showList() override;
    Record newRow() const override { return owner_; }
    bool isEditable() const override { return editable_; }

private:
    Record owner_;
    bool editable_;
};

/// The subgroups of a code.
class FrmSklKat2 : public SubgroupForm {
public:
    FrmSklKat2(Context& caller, const QString& smarkkod, bool editable);

protected:
    void createMembers() override;
};

/// The parts of a subgroup.
class FrmSklKat3 : public SubgroupForm {
public:
    FrmSklKat3(Context& caller, const QString& smarkkod, const QString& kats_id, bool editable);
};

/// The design of any level: its own columns, then the three cost accounts.
CodeListDesign catalogueDesign(const QString& formName, const QString& table, const QString& order,
                               std::vector<CodeListColumn> columns);

/// Makes `cmdPodskupina`, which hides the form while `openNextLevel` works on the list's current row.
Button* makeSubgroupButton(CodeListForm& form, const QString& tipKey,
                           std::function<void(const Row&)> openNextLevel);

}  // namespace dms
