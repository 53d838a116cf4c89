#include "core/Canvas.h"
#include "tools/Pictures.h"

#include <array>
#include <string_view>

namespace prismela::pictures {

namespace {

constexpr int kPotsWidth = 477;
constexpr int kPotsHeight = 78;
constexpr int kPotCount = 12;
constexpr int kPotPitch = 35;
// The line that parts the pots from the band where the finger points.
constexpr int kBandLine = 51;

// A run of black pixels in a block of rows, columns counted from a pot's left wall.
struct Ink {
    int firstRow;
    int lastRow;
    int firstColumn;
    int lastColumn;
};

// One pot: a narrow open neck, shoulders, a level line and a rounded base that
// the band line closes. The base and shoulders step diagonally, which is why
// the paint is filled through four neighbours only.
constexpr std::array kPotOutline{
    Ink{13, 13, 6, 6},   Ink{13, 13, 24, 24},  // rim of the neck
    Ink{14, 19, 7, 7},   Ink{14, 19, 23, 23},  // neck
    Ink{20, 20, 6, 7},   Ink{20, 20, 23, 24},  // foot of the neck
    Ink{21, 21, 4, 5},   Ink{21, 21, 25, 26},  // shoulders
    Ink{22, 22, 3, 3},   Ink{22, 22, 27, 27},
    Ink{23, 23, 2, 2},   Ink{23, 23, 28, 28},
    Ink{24, 25, 1, 1},   Ink{24, 25, 29, 29},
    Ink{26, 30, 0, 0},   Ink{26, 30, 30, 30},  // walls above the paint
    Ink{31, 31, 0, 30},                        // level of the paint
    Ink{32, 45, 0, 0},   Ink{32, 45, 30, 30},  // walls around the paint
    Ink{46, 47, 1, 1},   Ink{46, 47, 29, 29},  // base
    Ink{48, 48, 2, 2},   Ink{48, 48, 28, 28},
    Ink{49, 49, 3, 3},   Ink{49, 49, 27, 27},
    Ink{50, 50, 4, 5},   Ink{50, 50, 25, 26},
};

int potLeftWall(int pot)
{
    return kPotPitch * pot - 5;
}

// The hand under the selected pot, its index finger pointing up at the pot.
constexpr std::array<std::string_view, 25> kFinger{
    ".........................",
    ".###.....................",
    ".#..##...................",
    ".#...##..................",
    "..#...##.................",
    "...#...##................",
    "....#...##...............",
    ".....#...##..............",
    "......#...##.............",
    ".......#...##............",
    "........#...##...........",
    "........##...##..........",
    ".......#..#...######.....",
    "......#....#........##...",
    "......#...##..........#..",
    ".......###..#.........#..",
    "......#.....#........#...",
    "......#....##.......#....",
    ".......####..#.....###...",
    ".......#.....#....#...#..",
    ".......#....##...#.....#.",
    "........####..#.#.....#..",
    ".........#.....#.....#...",
    "..........#####.....#....",
    "...............#...#.....",
};

}  // namespace

Picture drawPots()
{
    Picture pots(kPotsWidth, kPotsHeight, clWhite);
    Canvas canvas(pots);
    canvas.brush.setStyle(BrushStyle::Clear);
    canvas.Rectangle(0, 0, kPotsWidth, kPotsHeight);
    canvas.MoveTo(0, kBandLine);
    canvas.LineTo(kPotsWidth, kBandLine);

    canvas.brush.setColor(clBlack);
    for (int pot = 1; pot <= kPotCount; ++pot) {
        const int left = potLeftWall(pot);
        for (const Ink& ink : kPotOutline)
            canvas.FillRect(left + ink.firstColumn, ink.firstRow, left + ink.lastColumn + 1, ink.lastRow + 1);
    }
    return pots;
}

Picture drawDoigt()
{
    Picture finger(int(kFinger[0].size()), int(kFinger.size()), clWhite);
    for (int y = 0; y < finger.height(); ++y)
        for (int x = 0; x < finger.width(); ++x)
            if (kFinger[std::size_t(y)][std::size_t(x)] == '#')
                finger.setPixel(x, y, clBlack);
    return finger;
}

}  // namespace prismela::pictures
