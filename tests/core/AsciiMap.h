#pragma once
// Small pictures written as rows of characters, one a pixel, so that a test
// states the pixels it expects: '.' white, '#' black, 'R' red, 'G' lime,
// 'B' blue, 'Y' yellow, 'A' aqua; any other colour reads as '?'.
#include "core/Picture.h"

#include <QStringList>

namespace prismela::test {

inline TColor colourOfChar(QChar c)
{
    switch (c.toLatin1()) {
    case '#':
        return clBlack;
    case 'R':
        return clRed;
    case 'G':
        return clLime;
    case 'B':
        return clBlue;
    case 'Y':
        return clYellow;
    case 'A':
        return clAqua;
    default:
        return clWhite;
    }
}

inline QChar charOfColour(TColor c)
{
    for (const char ch : {'.', '#', 'R', 'G', 'B', 'Y', 'A'})
        if (colourOfChar(QChar(ch)) == c)
            return QChar(ch);
    return QChar('?');
}

inline Picture pictureOf(const QStringList& rows)
{
    Picture p(rows.isEmpty() ? 0 : int(rows[0].size()), int(rows.size()));
    for (int y = 0; y < rows.size(); ++y)
        for (int x = 0; x < rows[y].size(); ++x)
            p.setPixel(x, y, colourOfChar(rows[y][x]));
    return p;
}

inline QStringList rowsOf(const Picture& p)
{
    QStringList rows;
    for (int y = 0; y < p.height(); ++y) {
        QString row;
        for (int x = 0; x < p.width(); ++x)
            row += charOfColour(p.pixel(x, y));
        rows << row;
    }
    return rows;
}

}  // namespace prismela::test
