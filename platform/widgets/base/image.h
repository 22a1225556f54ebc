#pragma once

#include <QIcon>

#include "platform/widgets/control.h"

namespace dms {

/// Shows one of the suite's pictures.
class bimage : public QWidget, public Control {
public:
    explicit bimage(QWidget* parent, const QString& name = {}, const QString& picture = {});

    /// See picture(); an empty name shows nothing.
    void setPicture(const QString& name);
    const QString& pictureName() const { return pictureName_; }

    QSize sizeHint() const override;

    bool stretch = false;  ///< true: the picture fills the image; false: it keeps its proportions

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString pictureName_;
    QIcon icon_;
};

}  // namespace dms
