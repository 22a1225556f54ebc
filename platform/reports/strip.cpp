/*
 * Cuts a strip in two above the texts and pictures that do not fit, and moves strips onto pages.
 * takeTop() finds the cut, divides the three lists there and leaves the rest in the strip,
 * measured from 0 again, so that piece after piece can be taken.
 */
#include "platform/reports/strip.h"

namespace dms {
namespace {

constexpr double kSlack = 0.01;

template <typename Item>
double highestCutItem(const std::vector<Item>& items, double room) {
    // With room 100, a text from 95 to 107 brings the result down to 95, while one that ends at
    // 100.005 still fits. If everything fits, the result is the room itself.
    double top = room;
    for (const Item& item : items)
        if (item.box.bottom() > room + kSlack)
            top = std::min(top, item.box.top());
    return top;
}

/// Moves what begins above the cut to `upper`, and lifts the rest.
template <typename Item>
void divide(std::vector<Item>& items, std::vector<Item>& upper, double cut) {
    std::vector<Item> lower;
    for (Item& item : items) {
        const bool above = item.box.top() < cut - kSlack;
        if (!above)
            item.box.translate(0, -cut);
        (above ? upper : lower).push_back(std::move(item));
    }
    items = std::move(lower);
}

template <typename Item>
void moveItems(std::vector<Item>& items, std::vector<Item>& target, QPointF corner) {
    for (Item& item : items) {
        item.box.translate(corner);
        target.push_back(std::move(item));
    }
}

}  // namespace

Strip Strip::takeTop(double room) {
    // Shapes have no say in the cut, because they can be split.
    const double cut =
        std::max(0.0, std::min(highestCutItem(content.texts, room), highestCutItem(content.pictures, room)));
    Strip upper{.height = cut};
    divide(content.texts, upper.content.texts, cut);
    divide(content.pictures, upper.content.pictures, cut);
    divide(content.shapes, upper.content.shapes, cut);

    // A frame or an upright line that crosses the cut goes on at the top of the rest, behind all else.
    std::vector<PageShape> continued;
    for (PageShape& shape : upper.content.shapes) {
        // With the cut at 95, a frame from 10 to 150 ends at 95 in the upper piece and goes on
        // from 0 to 55 in the rest.
        if (shape.box.bottom() > cut + kSlack) {
            continued.push_back(shape);
            continued.back().box = {shape.box.left(), 0, shape.box.width(), shape.box.bottom() - cut};
            shape.box.setBottom(cut);
        }
    }
    content.shapes.insert(content.shapes.begin(), continued.begin(), continued.end());
    height -= cut;
    return upper;
}

void Strip::moveTo(PrintedPage& page, QPointF corner) && {
    moveItems(content.shapes, page.shapes, corner);
    moveItems(content.pictures, page.pictures, corner);
    moveItems(content.texts, page.texts, corner);
}

}  // namespace dms
