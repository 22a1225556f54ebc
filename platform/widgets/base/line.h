#pragma once

#include <QFrame>

#include "platform/widgets/control.h"

namespace dms {

/// A thin dividing line.
class bline : public QFrame, public Control {
public:
    explicit bline(QWidget* parent, const QString& name = {}, Qt::Orientation orientation = Qt::Horizontal)
        : QFrame(parent), Control(*this, name) {
        setFrameStyle((orientation == Qt::Horizontal ? HLine : VLine) | int{Sunken});
    }
};

}  // namespace dms
