#pragma once

#include "servisw/forms/batch_change/batch_editor.h"

namespace dms {

class cntaction_akce;

/// A form that holds the rows of a batch change. Its session has `sucty` and `mjed` open.
class BatchChangeHost {
public:
    virtual ~BatchChangeHost() = default;

    /// The row has got the focus or a click, or something in it has changed.
    virtual void zjisti_help(cntaction_akce& row) = 0;
    /// The user has chosen another field in the row that has the focus.
    virtual void cmbChange() = 0;
    /// The user has chosen a price list, or the mode that needs one.
    virtual void refr_cmbCenik() = 0;

    int akt_cnt = 0;  ///< `lnPoradi` of the row that was clicked last
};

/// One row of a batch change of stock cards: which field changes, and to what. It only keeps what the user
/// enters. The holding form fills `cmbPole`, shows the editor of the chosen field, and changes the cards.
class cntaction_akce : public ccontainer {
public:
    static constexpr int kEditors = 21;

    explicit cntaction_akce(QWidget* parent, const QString& name = {});

    /// The panels `cnt1` to `cnt21`; see editorDesigns(). At first only `cnt1` is visible. Those that the
    /// current warehouse can use lie on top of each other, and the others out of sight.
    BatchEditor& editor(int number) const { return *editors_.at(number - 1); }

    /// Applies the mode that is chosen in the editor's list, as when the user chooses it.
    void cmbzpusob_intch(BatchEditor& editor);

    int lnPoradi = 0;       ///< the row's number, which the form sets
    clabelbold* lblPoradi;  ///< its heading
    ccombobox* cmbPole;     ///< the field that changes

protected:
    void Init() override;
    void GotFocus() override;
    void LostFocus() override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void listenTo(BatchEditor& editor);
    void fillValueLists();
    void tellForm();
    void tellOfPriceList();

    ccmdobecny* cmdSet_;  ///< out of sight; holds the focus after a click on the row itself
    std::vector<BatchEditor*> editors_;
};

}  // namespace dms
