#pragma once

#include "Didir214/contents/inspection.h"

namespace dms {

/// How a button looks at the moment.
struct ButtonFace {
    QString caption;
    QString toolTip;
    QString picture;
    bool enabled = true;
};

/// What the three buttons that change the job order show and do, with their questions and results.
class InspectionActions {
public:
    /// `showState` brings the window up to date with the lists, so that a result box is read over what the
    /// run has left; it may be empty.
    explicit InspectionActions(Inspection& inspection, std::function<void()> showState = {})
        : inspection_(inspection), order_(inspection.order), showState_(std::move(showState)) {}

    ButtonFace bookingFace() const;
    ButtonFace materialFace() const;
    ButtonFace filingFace() const;

    /// Books the labour, and then files the inspection unless one is filed.
    void cmdVykazat();
    /// Files the inspection unless one is filed, and then reserves or claims the material.
    void cmdRezervovat();
    /// Files the inspection or, when one is filed, removes it. First it offers to carry out the pending
    /// ticks, or to cancel the labour and material.
    void cmdZaradit();

private:
    void fileAfterAsking();
    void removeAfterAsking();
    bool runBoth();
    bool file();
    void tell(const QString& sentence, Icon icon, const QString& title) const;

    Inspection& inspection_;
    const OpenOrder& order_;
    std::function<void()> showState_;
};

}  // namespace dms
