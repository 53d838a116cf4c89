#pragma once
// The faces of the forms, by the Windows family names they were laid out
// for; the start-up maps each name to an installed face of the same widths.
#include <QFont>
#include <QString>

namespace prismela {

inline QFont faceOf(const QString& family, int pixels, bool bold = false)
{
    QFont face(family);
    face.setPixelSize(pixels);
    face.setBold(bold);
    return face;
}

// What every form writes in unless it says otherwise. The substitute is
// drawn a little narrower, to the widths of the face the forms were laid out
// for: the longest captions keep a margin inside their buttons.
inline QFont formFace(bool bold = false)
{
    QFont face = faceOf(QStringLiteral("MS Sans Serif"), 11, bold);
    face.setStretch(93);
    return face;
}

}  // namespace prismela
