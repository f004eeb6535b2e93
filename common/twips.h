#pragma once

// Windows and controls are measured in twips, 1440 to the inch. They convert at 96 dots per inch,
// as font sizes do; Qt then scales text and geometry together on a denser display.

#include <QRect>

constexpr int kTwipsPerPixel = 15;

/// The usual space along the edge of a window and between its parts.
constexpr int kMargin = 120;

struct Size {
    int width;
    int height;
};

/// The place of a control inside its window or frame.
struct Area {
    int left;
    int top;
    int width;
    int height;

    constexpr int Right() const { return left + width; }
    constexpr int Bottom() const { return top + height; }
};

constexpr QSize Pixels(Size size) {
    return {size.width / kTwipsPerPixel, size.height / kTwipsPerPixel};
}

constexpr QRect Pixels(Area area) {
    return {QPoint(area.left / kTwipsPerPixel, area.top / kTwipsPerPixel),
            Pixels(Size{area.width, area.height})};
}

/// One of `parts` equal shares of a length, cut to whole pixels so that all come out alike.
constexpr int Share(int length, int parts) {
    return length / parts / kTwipsPerPixel * kTwipsPerPixel;
}

/// The strip of `height` along the bottom of `area`.
constexpr Area Foot(Area area, int height) {
    return {area.left, area.Bottom() - height, area.width, height};
}

/// Column `index` of `count` equal ones that stand side by side in `area`, a margin apart. The last
/// takes the pixel or two left over, so that the row ends flush.
constexpr Area Column(Area area, int index, int count) {
    const int width = Share(area.width - (count - 1) * kMargin, count);
    const int left = area.left + index * (width + kMargin);
    return {left, area.top, index == count - 1 ? area.Right() - left : width, area.height};
}
