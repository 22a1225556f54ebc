#pragma once

#include <QHeaderView>
#include <optional>

namespace dms {

class Grid;

/// A Grid's column headers. It also knows where the columns stand, locked ones included: QHeaderView scrolls
/// them all, and the locked ones are painted over the rest at their unscrolled places.
class GridHeader : public QHeaderView {
public:
    explicit GridHeader(Grid& grid);

    /// Nothing: as high as the captions need.
    std::optional<int> fixedHeight;
    int lockedColumns = 0;

    bool isLocked(int section) const { return visualIndex(section) < lockedColumns; }
    int lockedWidth() const;
    /// In the viewport's coordinates.
    int leftOf(int section) const;
    int sectionAt(int x) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void paintSection(QPainter* painter, const QRect& area, int section) const override;
    bool viewportEvent(QEvent* event) override;

private:
    bool handleMouse(const QMouseEvent& event);
    void prepareForPress(int x);
    void announceRelease();

    Grid& grid_;
    bool pressedInLocked_ = false;
    int clicked_ = -1;
    int moved_ = -1;
};

}  // namespace dms
