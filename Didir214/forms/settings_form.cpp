/*
 * Shows the stored switches as check boxes and writes them back together when the button is
 * pressed. One list of field and box pairs serves both loading and storing, so a new switch needs
 * only a new pair there.
 */
#include "Didir214/forms/settings_form.h"

#include <QBoxLayout>
#include <QKeyEvent>

#include "Didir214/forms/looks.h"
#include "platform/widgets/controls/choices.h"

namespace dms {

void frmNastaveni214::createMembers() {
    setWindowTitle("Nastavení");
    const std::vector<std::pair<const char*, CheckBox*>> switches{
        {"predvykaz", new CheckBox(this, "chkPredvykaz", "Automaticky zatrhnout předvykázání pozicí")},
        {"predrezer", new CheckBox(this, "chkPredrezer", "Automaticky zatrhnout předrezervaci materiálu")},
        {"tiskceny",
         new CheckBox(this, "chkTiskCeny", "V tisku uvádět ceny položek a celkovou cenu prohlídky")}};

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(16, 16, 16, 12);
    layout->setSpacing(10);
    for (const auto& [field, box] : switches) {
        // Only 1 counts as on. Any other value shows an empty box and becomes 0 when the button
        // stores it.
        box->setValue(settings_.value(field) == 1);
        layout->addWidget(box);
    }

    // The list is captured by value because the button outlives createMembers().
    auto* cmdNavrat = addPictureButton(this, "cmdNavrat", "Návrat", "navrat.bmp", [this, switches] {
        for (const auto& [field, box] : switches)
            settings_.store(field, box->isChecked() ? 1 : 0);
        release();
    });
    layout->addWidget(cmdNavrat, 0, Qt::AlignRight);
    setDefaultButton(cmdNavrat);
}

// Escape closes the form without storing, so changed boxes are forgotten.
bool frmNastaveni214::KeyPress(const QKeyEvent& key) {
    if (key.key() == Qt::Key_Escape)
        release();
    return isReleased();
}

}  // namespace dms
