#pragma once

#include <QPageSize>

#include "kvu_libs/classlbs/cforms/layout/layout_properties.h"
#include "kvu_libs/forms/print/print_call.h"

namespace dms {

/// What the controls of the print dialog stand for. A tick is 1.
struct PrintChoices {
    enum Pages { kAllPages = 1, kPageRange = 2 };

    QString lcPrinter;  ///< as listed; empty while none is chosen
    int copies = 1;
    int orientation = PrintCall::kPortrait;
    int duplex = 1;                  ///< a code of the printer setting DUPLEX
    std::optional<QPageSize> paper;  ///< from the page set-up
    int pages = kAllPages;
    int firstPage = 1;
    int lastPage = 1;

    int pdf = 0;
    int sign = 0;
    int keepOpen = 0;
    int lnViewExp = 1;  ///< an exported file is opened in its program

    bool isLandscape() const { return orientation == PrintCall::kLandscape; }
};

/// The four choices that `prn_set.akx` keeps for a user.
LayoutProperties rememberedChoices(PrintChoices& choices, bool savesKeepOpen = true);

/// Whether the host's option text `cQuor_ini_sit` has the word.
bool hostHasOption(const Context& context, const QString& word);

/// The printer settings of a preview: the caller's lines, completed from the choices.
QString previewSettings(const PrintParameters& call, const PrintChoices& choices);
/// Those of a print job. In `oneJob` the printer makes the copies.
QString jobSettings(const PrintParameters& call, const PrintChoices& choices, bool oneJob);

}  // namespace dms
