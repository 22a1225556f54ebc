#pragma once

#include "platform/suite/context.h"

namespace dms {

/// One saved setting of a report.
struct SavedSetting {
    enum Kind { kOwn = 1, kCommon = 2 };

    int reportId = 0;
    QString reportName;
    QString name;
    int kind = kOwn;
    QString state;  ///< with its marker lines
};

/// The shared table `Sestavy` of saved report settings. Each change that it makes also goes into the caller's
/// list of them, the cursor `LSESTAVY`, while that is open. The selected work area stays.
class SavedSettings {
public:
    static constexpr char kListAlias[] = "LSESTAVY";

    enum class Outcome {
        Done,
        Declined,    ///< the user keeps the earlier setting of that name
        CannotOpen,  ///< logged; for a deletion, somebody else has the table open
        NoTable,
        NotFound,
    };

    explicit SavedSettings(Context& context) : context_(context) {}

    /// Of the table, and of the caller's list.
    static Structure structure();
    QString tablePath() const;

    /// These two make a missing table, empty: the shared one, and the user's own `SSestavy`.
    void provideTable() const;
    void provideUsersTable() const;

    /// Saves it as the current user's. One of the same user, report and name is replaced if `mayReplace`.
    Outcome save(const SavedSetting& setting, const std::function<bool()>& mayReplace) const;

    // These two find the row by the report's name, the setting's name and its state, whoever saved it. In the
    // caller's list they change the current row.
    Outcome rename(const SavedSetting& setting, const QString& newName) const;
    /// Also packs the table.
    Outcome remove(const SavedSetting& setting) const;

private:
    Record rowOf(const SavedSetting& setting) const;
    Outcome changeRow(const SavedSetting& setting, bool packs,
                      const std::function<void(Cursor&)>& change) const;

    Context& context_;
};

}  // namespace dms
