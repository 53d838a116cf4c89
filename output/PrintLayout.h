#pragma once

namespace prismela {

// Where a captured picture lands on the page, in the printer's pixels,
// counted from the corner of the printable area.
struct PrintPlacement {
    int margin = 0;  // both the left and the top position
    int width = 0;
    int height = 0;
    bool operator==(const PrintPlacement&) const = default;
};

// The share of the usable width chosen in the size dialog: 0 a quarter,
// 1 a half, anything else the whole width.
double sizeFactor(int itemIndex);

// The picture spans `factor` of 90 % of the page width and keeps its
// proportions; the margin is 5 % of the page width on the left and on the top
// alike, so a landscape page gets the same top margin as its left one.
// Every real is rounded to the nearest integer, halves to even.
PrintPlacement placeOnPage(int pageWidth, double factor, int capturedWidth, int capturedHeight);

}  // namespace prismela
