#pragma once

#include "kvu_libs/classlbs/ccontrols/buttons/buttons.h"
#include "kvu_libs/classlbs/ccontrols/data_controls.h"
#include "servisw/forms/report_settings/saved_settings.h"

class QFormLayout;

// The three dialogs of the saved report settings. The caller creates one, sets its members and shows it
// modally; it hides itself when it is done.
namespace dms {

class ReportSettingDialog : public Form {
public:
    int id_sestava = 0;                      ///< the report's id
    QString nazevsestavy;                    ///< the report's name
    QString nazev_sestavy;                   ///< the setting's name
    int spolecnesvoje = SavedSetting::kOwn;  ///< its kind
    QString sest_kod;  ///< the state: as collected for saving, and as stored for renaming and deleting

    void setVisible(bool visible) override;

protected:
    using Form::Form;

    void createMembers() override;
    /// What `Ccmdsave1` does. False keeps the dialog open.
    virtual bool act() = 0;
    /// A setting without a name can be neither told apart in the list nor saved over. When the name is
    /// empty, says so under the title of `titleKey`, puts the focus on the name box and answers true.
    bool nameIsMissing(const QString& titleKey);

    coptiongroup* optTyp = nullptr;
    TextBox* BtxtNazev = nullptr;
    TextBox* BtxtID_SESTAVY = nullptr;
    TextBox* BtxtCSESTAVA = nullptr;
    ccmdsave* Ccmdsave1 = nullptr;

private:
    void createFields(QFormLayout& rows);
};

/// Saves a setting.
class ulozsestavy : public ReportSettingDialog {
public:
    explicit ulozsestavy(Context& caller) : ReportSettingDialog(caller, "ulozsestavy") {}

    /// Adds the state of the controls under `object` to `sest_kod`, and then the caller's own lines.
    void naplnobjekty(QWidget& object, const QString& extraLines = {});

    QString odobjektu;  ///< kept for the caller

protected:
    void createMembers() override;
    bool Init() override;
    bool act() override;

private:
    bool refuse(const QString& key);
};

/// Gives a setting another name. The current row of `LSESTAVY` must be that setting's.
class ulozsestavy_oprava : public ReportSettingDialog {
public:
    explicit ulozsestavy_oprava(Context& caller, const QString& name = "ulozsestavy_oprava")
        : ReportSettingDialog(caller, name) {}

    QString nazev_sestavy_old;  ///< the setting's present name

protected:
    void createMembers() override;
    bool act() override;

    SavedSetting stored() const;
    /// Tells the user what stood in the way, if anything did.
    void tell(SavedSettings::Outcome outcome, const QString& titleKey);
};

/// Deletes a setting. The current row of `LSESTAVY` must be that setting's.
class ulozsestavy_smazani : public ulozsestavy_oprava {
public:
    explicit ulozsestavy_smazani(Context& caller) : ulozsestavy_oprava(caller, "ulozsestavy_smazani") {}

protected:
    void createMembers() override;
    bool act() override;
};

}  // namespace dms
