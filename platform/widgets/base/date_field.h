#pragma once

#include "platform/widgets/controls/button.h"
#include "platform/widgets/controls/containers.h"
#include "platform/widgets/controls/text_box.h"

class QCalendarWidget;

namespace dms {

/// The calendar: a click on a day, or Enter, chooses it; Esc chooses none.
class frm_kalendar : public Form {
public:
    /// Opens on `date`, or on today when that is empty.
    frm_kalendar(Context& context, QDate date);

    /// Puts the top left corner at `corner`, or as near to it as keeps the form 10 pixels inside the screen.
    void placeAt(QPoint corner);

    QDate dretval;  ///< the chosen date; empty when none was chosen

protected:
    void createMembers() override;
    bool KeyPress(const QKeyEvent& key) override;

private:
    void choose(QDate date);

    QDate start_;
    QCalendarWidget* calendar_ = nullptr;
};

/// The help of a date box: while it lives, the box's tip tells how a date is typed.
class chelp_datum {
public:
    explicit chelp_datum(TextBox& box);
    ~chelp_datum();
    chelp_datum(const chelp_datum&) = delete;
    chelp_datum& operator=(const chelp_datum&) = delete;

private:
    TextBox& box_;
    QString formerTip_;
};

/// A date box with a calendar button.
class cnt_datum : public Container {
public:
    explicit cnt_datum(QWidget* parent, const QString& name = {}, Binding source = {});

    /// Takes a chosen date into the box and its binding.
    virtual void DateChange(QDate date);

    TextBox* txtdatum;
    Button* cmddatum;                      ///< opens the calendar
    Binding cControlSource;                ///< what the box is bound to at the start
    std::unique_ptr<chelp_datum> oHelpSt;  ///< there while the field has the focus
    bool lRemoveHelp = true;               ///< false keeps the help over a loss of the focus

protected:
    /// For a subclass with a date box of its own class.
    cnt_datum(QWidget* parent, const QString& name, Binding source,
              const std::function<TextBox*(QWidget* parent)>& makeBox);

    void Init() override;
    void GotFocus() override;
    void LostFocus() override;

private:
    void chooseFromCalendar();
};

}  // namespace dms
