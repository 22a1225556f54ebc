#pragma once

#include "platform/widgets/controls/containers.h"

namespace dms {

/// The record governor: carries out its form's record operations, on whichever table is selected, and counts
/// the records of the controlling table.
class basedatacontainer : public Container {
public:
    /// What record_save() answers.
    enum SaveResult {
        BEZE_ZMEN = 0,  ///< no changes
    };

    explicit basedatacontainer(QWidget* parent, const QString& name = {});

    /// The governor that has registered with a form, from its start to its release; else null.
    static basedatacontainer* ogovernor(const Form& form);

    /// The alias of the controlling table. When it was never set, the first call takes the selected one.
    const QString& crecordsource();
    void setRecordSource(const QString& alias) { crecordsource_ = alias; }

    // The first three do nothing while no table is selected.
    virtual void record_new();
    virtual void record_delete();
    virtual void record_revert();
    virtual bool record_edit() { return true; }
    virtual SaveResult record_save() { return BEZE_ZMEN; }
    /// Counts the undeleted records within the filter; nothing without a controlling table. A table that
    /// stood past its end is left on its last record.
    std::optional<int> record_cnt();

    void refresh() override;

    std::optional<int> nreccnt;  ///< the last count
    /// The state of the current record at the last refresh: a digit for its deletion mark, then one for each
    /// field (1 unchanged, 2 changed, 3 appended, 4 appended and changed). Nothing without a current record.
    std::optional<QString> crecstate;
    bool lemptytable = true;  ///< there was no current record

protected:
    void Init() override;
    void Destroy() override;

private:
    std::optional<QString> crecordsource_;
};

}  // namespace dms
