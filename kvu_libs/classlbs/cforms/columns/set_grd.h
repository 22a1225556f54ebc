#pragma once

#include "kvu_libs/classlbs/cforms/columns/column_set.h"
#include "platform/widgets/controls/choices.h"

namespace dms {

/// The column chooser: which columns a grid shows, in which order and in which fonts.
class set_grd : public Form {
public:
    enum Result { kCancelled = 0, kChosen = 1, kDefaults = 2 };

    /// With `offersDiscard`, the user may ask that the stored layout go when the defaults are restored.
    set_grd(Context& context, ColumnSet& columns, bool offersDiscard = false);

    Result lnReturn = kCancelled;
    std::vector<ColumnEntry> lstVyb;  ///< the chosen columns, left to right
    ColumnFonts fonts;
    bool llSmazAkx = false;  ///< discard the stored layout

protected:
    void createMembers() override;

private:
    QLayout* makeLists();
    QLayout* makeFontRow(const QString& name, QFont& font);
    QLayout* makeButtons();
    Button* makeButton(const QString& name, const QString& caption, const QString& picture,
                       std::function<void()> action);
    void chooseCurrent();
    void dropCurrent();
    void moveCurrent(int step);
    void showLists(int offeredRow, int chosenRow);
    void enableButtons();
    void finishWith(Result result);

    std::vector<ColumnEntry> offered_;
    bool offersDiscard_;
    ListBox* offeredList_ = nullptr;
    ListBox* chosenList_ = nullptr;
};

}  // namespace dms
