#pragma once

#include "kvu_libs/classlbs/cforms/cbaseform.h"

namespace dms {

/// The layout file of a repair form: its place and all of its grids, as `togrid1`, `togrid2` and so on.
class RepairLayout {
public:
    enum class Style {
        /// Stored columns give way to fields that a table has gained, and every column in use is shown.
        FollowsTables,
        /// Everything comes back as it was saved.
        AsSaved,
    };

    /// The caption of a column that shows nothing.
    static constexpr auto kPlaceholder = "Header1";

    RepairLayout(cbaseform& form, std::vector<SortingGrid*> grids, Style style);

    /// Gives the grid's unbound columns the placeholder, and hides them.
    static void markSpareColumns(SortingGrid& grid);

    void save() const;
    /// With a `source` name, a shipped default holds over the user's file. A row that fails goes to the
    /// form's error hook, and the others are still applied.
    LayoutFile::Outcome load(const QString& source) const;

private:
    LayoutFile file(const QString& name) const;
    LayoutProperties properties() const;

    cbaseform& form_;
    std::vector<SortingGrid*> grids_;
    Style style_;
};

}  // namespace dms
