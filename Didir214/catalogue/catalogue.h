#pragma once

#include <QSet>
#include <optional>
#include <vector>

#include "platform/tables/guards.h"

namespace dms {

/// The make of this edition.
inline constexpr int kKorvaneMake = 4;

/// One inspection for one model and km step: a row of `prohlid`.
struct InspectionVariant {
    int p_id = 0;
    QString p_prohlid;  ///< code
    QString p_popis;    ///< model description
    int p_km = 0;       ///< km step
};

/// The make's book of inspections, open for reading while this object lives.
class InspectionCatalogue {
public:
    /// Relative to the module's working folder.
    static constexpr auto kFolder = "..\\data";

    explicit InspectionCatalogue(DataSession& session);

    /// One of `prohlid`, `vinproh`, `napln`, `ukony`, `ustroji`, `prohpoz` and `material`.
    Cursor& table(const QString& name) const { return session_.cursor(name); }

    /// The variants whose fields equal `wanted`, in the catalogue's order; all for an empty record.
    std::vector<InspectionVariant> variants(const Record& wanted = {}) const;
    /// Makes the variant the current row of `prohlid`, where the printed sheet looks for it. Blank when the
    /// catalogue has none of that id.
    InspectionVariant select(int p_id) const;
    /// The codes that have a pattern which matches the whole VIN. Trailing blanks do not count.
    QSet<QString> codesFor(const QString& vin) const;

private:
    /// Closes the container, unless it was open before, and makes the host's the current one again.
    class Container : Guard {
    public:
        explicit Container(DataSession& session);
        ~Container();

    private:
        DataSession& session_;
        QString current_;
        bool wasOpen_;
    };

    DataSession& session_;
    Container container_;
    OpenTables tables_;
};

}  // namespace dms
