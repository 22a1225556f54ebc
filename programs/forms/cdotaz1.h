#pragma once

#include "platform/widgets/form.h"

class QBoxLayout;

namespace dms {

/// A question with buttons of the caller's own.
class cdotaz1 : public Form {
public:
    struct Question {
        QString title;
        QString message;
        int icon = 0;  ///< see iconOfStyle(); with 0, the picture in `iconFile` if there is one
        /// Each button's caption and value, all separated by semicolons; "\<" stands before a hot key:
        /// "\<Uložit;1;\<Zahodit;2".
        QString buttons;
        int defaultButton = 1;  ///< the one that Enter presses, from 1
        QString iconFile;
    };

    /// Throws kInvalidArgument for a button without a value.
    cdotaz1(Context& caller, Question question);

    /// The value of the pressed button; 0 when the dialog was closed without one.
    int lnReturn = 0;

protected:
    void createMembers() override;
    bool KeyPress(const QKeyEvent& event) override;

private:
    QPixmap iconPicture() const;
    void addButtons(QBoxLayout& row);

    Question question_;
    std::vector<std::pair<QString, int>> answers_;
};

/// Asks in a cdotaz1 and gives its `lnReturn`.
int cmessagebox(Context& context, const QString& title, const QString& message, int icon,
                const QString& buttons, int defaultButton = 1, const QString& iconFile = {});

}  // namespace dms
