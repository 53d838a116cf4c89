// The small pictures: toolbar glyphs, the icon, the about picture and the two
// cursors, each drawn at 1, 2, 3 and 4 device pixels a point, so that a
// zoomed window shows them as sharp as at their own size. The glyphs are
// painted antialiased; the cursors are monochrome, every pixel black, white
// or transparent.
#include "core/ColourRules.h"
#include "tools/Pictures.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>
#include <cmath>
#include <functional>
#include <map>

namespace prismela::pictures {

namespace {

constexpr int kGlyph = 32;

// The scales every small picture is drawn at: a projector's zoom.
constexpr int kScales[] = {1, 2, 3, 4};

// A transparent picture of `width` x `height` points at `scale` device
// pixels a point: a painter on it draws in points.
QImage blank(int width, int height, int scale)
{
    QImage image(width * scale, height * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    return image;
}

QImage blankLike(const QImage& image)
{
    const int scale = int(image.devicePixelRatio());
    return blank(image.width() / scale, image.height() / scale, scale);
}

// A painter that draws smooth edges.
class Smooth : public QPainter {
public:
    explicit Smooth(QImage* image) : QPainter(image) { setRenderHint(QPainter::Antialiasing); }
};

// A rounded tile that frames a scene, with a soft edge to the button face.
void tile(QPainter& p, const QRectF& r, const QBrush& fill, const QColor& edge)
{
    p.setPen(QPen(edge, 1));
    p.setBrush(fill);
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 3.5, 3.5);
}

// ---- Discs -----------------------------------------------------------------

}  // namespace

DiscLayout discsIn(const QRectF& area, DiscPlacement placement)
{
    const qreal r = area.width() * 0.30;
    const qreal d = r * 0.62;
    // The three reach 0.5 d above their meeting point and d below it.
    const QPointF c = area.center() + QPointF(0, placement == DiscPlacement::Centred ? -d * 0.25 : area.height() * 0.02);
    return {c + QPointF(-d * 0.87, -d * 0.5), c + QPointF(d * 0.87, -d * 0.5), c + QPointF(0, d), r};
}

namespace {

// The disc screen's three discs in its sliders' colours. Lights add up (red
// and green make yellow where they overlap, all three white); inks take away
// (cyan over magenta leaves blue, all three black).
void discs(QPainter& p, const QRectF& area, const std::array<TColor, 3>& colours, QPainter::CompositionMode mix,
           DiscPlacement placement = DiscPlacement::AsTheGlyph)
{
    const DiscLayout d = discsIn(area, placement);
    const std::array<QPointF, 3> centres = {d.first, d.second, d.third};
    p.setPen(Qt::NoPen);
    p.setCompositionMode(mix);
    for (std::size_t i = 0; i < centres.size(); ++i) {
        const TColor c = colours[i];
        p.setBrush(QColor(redOf(c), greenOf(c), blueOf(c)));
        p.drawEllipse(centres[i], d.radius, d.radius);
    }
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

QImage additive(int size, int scale, DiscPlacement placement = DiscPlacement::AsTheGlyph)
{
    QImage image = blank(size, size, scale);
    Smooth p(&image);
    const QRectF r(0, 0, size, size);
    tile(p, r, Qt::black, QColor(40, 40, 40));
    discs(p, r.adjusted(2, 2, -2, -2), kLights, QPainter::CompositionMode_Plus, placement);
    return image;
}

}  // namespace

QImage drawIcon(int size)
{
    return additive(size, 1, DiscPlacement::Centred);
}

namespace {

QImage subtractive(int scale)
{
    QImage image = blank(kGlyph, kGlyph, scale);
    Smooth p(&image);
    const QRectF r(0, 0, kGlyph, kGlyph);
    tile(p, r, Qt::white, QColor(150, 150, 150));
    discs(p, r.adjusted(2, 2, -2, -2), kInks, QPainter::CompositionMode_Multiply);
    return image;
}

// ---- The beach -------------------------------------------------------------

void sailingBoat(QPainter& p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 60, 30));
    p.drawPolygon(QPolygonF({{4.0, 18.6}, {15.0, 18.6}, {13.2, 21.0}, {5.8, 21.0}}));
    p.setPen(QPen(QColor(70, 40, 20), 0.8));
    p.drawLine(QPointF(9.6, 7.0), QPointF(9.6, 18.6));
    p.setPen(QPen(QColor(150, 150, 160), 0.5));
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF({{10.1, 7.0}, {10.1, 17.8}, {15.2, 17.8}}));
    p.setBrush(QColor(255, 235, 120));
    p.drawPolygon(QPolygonF({{9.1, 8.5}, {9.1, 17.8}, {5.0, 17.8}}));
}

void parasol(QPainter& p)
{
    const QPointF top(22.5, 18.0);
    p.setPen(QPen(QColor(90, 60, 40), 1.1, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(top, QPointF(24.3, 30.0));
    // The canopy in alternate red and white gores.
    const QRectF dome(top.x() - 8.5, top.y() - 6.5, 17.0, 13.0);
    const int gores = 5;
    p.setPen(Qt::NoPen);
    for (int i = 0; i < gores; ++i) {
        p.setBrush(i % 2 ? QColor(Qt::white) : QColor(220, 30, 40));
        p.drawPie(dome, 16 * (180 * i / gores), 16 * (180 / gores));
    }
    p.setPen(QPen(QColor(140, 20, 30), 0.6));
    p.setBrush(Qt::NoBrush);
    p.drawChord(dome, 0, 16 * 180);
}

QImage beach(int scale)
{
    QImage image = blank(kGlyph, kGlyph, scale);
    Smooth p(&image);
    const QRectF r(0, 0, kGlyph, kGlyph);
    QLinearGradient sky(0, 0, 0, 17);
    sky.setColorAt(0, QColor(70, 145, 225));
    sky.setColorAt(1, QColor(175, 215, 245));
    tile(p, r, sky, QColor(60, 90, 130));
    p.setClipPath([&] {
        QPainterPath inside;
        inside.addRoundedRect(r.adjusted(1, 1, -1, -1), 2.5, 2.5);
        return inside;
    }());

    QRadialGradient sun(QPointF(25.5, 6.5), 4.0);
    sun.setColorAt(0, QColor(255, 250, 190));
    sun.setColorAt(0.7, QColor(255, 215, 40));
    sun.setColorAt(1, QColor(255, 200, 40, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sun);
    p.drawEllipse(QPointF(25.5, 6.5), 4.0, 4.0);

    QLinearGradient sea(0, 16, 0, 24);
    sea.setColorAt(0, QColor(20, 80, 170));
    sea.setColorAt(1, QColor(60, 160, 210));
    p.setBrush(sea);
    p.drawRect(QRectF(0, 16.5, kGlyph, 9));

    QPainterPath sand;
    sand.moveTo(0, 24.0);
    sand.cubicTo(10, 21.5, 20, 25.5, kGlyph, 22.5);
    sand.lineTo(kGlyph, kGlyph);
    sand.lineTo(0, kGlyph);
    sand.closeSubpath();
    QLinearGradient sandFill(0, 22, 0, 32);
    sandFill.setColorAt(0, QColor(245, 222, 160));
    sandFill.setColorAt(1, QColor(215, 175, 105));
    p.setBrush(sandFill);
    p.drawPath(sand);

    sailingBoat(p);
    parasol(p);
    return image;
}

// ---- Phosphors -------------------------------------------------------------

QImage phosphors(int scale)
{
    QImage image = blank(kGlyph, kGlyph, scale);
    Smooth p(&image);
    const QRectF r(0, 0, kGlyph, kGlyph);
    tile(p, r, Qt::black, QColor(40, 40, 40));
    const std::array<QColor, 3> phosphors = {QColor(255, 40, 40), QColor(40, 255, 60), QColor(60, 90, 255)};
    // Triads in rows, every other row shifted by half a triad, as on a tube.
    const qreal pitch = 4.6;
    const qreal rowStep = 4.0;
    p.setPen(Qt::NoPen);
    for (int row = 0; row < 7; ++row) {
        const qreal y = 4.0 + row * rowStep;
        const qreal shift = (row % 2) * pitch * 1.5;
        for (int i = 0; i < 9; ++i) {
            const qreal x = 3.0 + (i - 1) * pitch + shift;
            if (x < 2.0 || x > kGlyph - 2.0)
                continue;
            const QColor& c = phosphors[std::size_t(i % 3)];
            QRadialGradient glow(QPointF(x, y), 1.9);
            glow.setColorAt(0, c.lighter(150));
            glow.setColorAt(0.6, c);
            glow.setColorAt(1, QColor(c.red(), c.green(), c.blue(), 0));
            p.setBrush(glow);
            p.drawEllipse(QPointF(x, y), 1.9, 1.9);
        }
    }
    return image;
}

// ---- Palette and brush -----------------------------------------------------

void paintBrush(QPainter& p, QPointF tip, QPointF end, const QColor& paint)
{
    const QPointF along = (end - tip) / std::hypot(end.x() - tip.x(), end.y() - tip.y());
    const QPointF ferruleStart = tip + along * 6.0;
    const QPointF ferruleEnd = tip + along * 9.5;
    p.setPen(QPen(QColor(60, 30, 20), 3.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(ferruleEnd, end);
    p.setPen(QPen(QColor(190, 60, 40), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(ferruleEnd, end - along * 0.4);
    p.setPen(QPen(QColor(90, 90, 100), 3.6, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(ferruleStart, ferruleEnd);
    p.setPen(QPen(QColor(210, 210, 220), 2.2, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(ferruleStart, ferruleEnd);
    // The bristles narrow to the tip, loaded with paint.
    const QPointF across(-along.y(), along.x());
    QPainterPath bristles;
    bristles.moveTo(ferruleStart + across * 1.7);
    bristles.quadTo(tip + along * 2.0 + across * 1.5, tip);
    bristles.quadTo(tip + along * 2.0 - across * 1.5, ferruleStart - across * 1.7);
    bristles.closeSubpath();
    p.setPen(QPen(paint.darker(200), 0.7));
    p.setBrush(paint);
    p.drawPath(bristles);
}

QImage paint(int scale)
{
    QImage image = blank(kGlyph, kGlyph, scale);
    Smooth p(&image);
    QPainterPath board;
    board.addEllipse(QRectF(1.5, 6.5, 27.0, 21.0));
    QPainterPath thumb;
    thumb.addEllipse(QRectF(6.0, 18.0, 5.0, 4.5));
    QPainterPath notch;
    notch.addEllipse(QRectF(-2.0, 19.0, 8.0, 9.5));
    const QPainterPath palette = board.subtracted(thumb).subtracted(notch);
    QLinearGradient wood(0, 6, 20, 28);
    wood.setColorAt(0, QColor(236, 196, 132));
    wood.setColorAt(1, QColor(196, 142, 80));
    p.setPen(QPen(QColor(120, 78, 36), 1.0));
    p.setBrush(wood);
    p.drawPath(palette);

    const std::array<std::pair<QPointF, QColor>, 5> blobs = {{{{8.5, 12.0}, QColor(230, 30, 30)},
                                                             {{14.0, 10.0}, QColor(255, 210, 0)},
                                                             {{20.0, 11.0}, QColor(30, 90, 230)},
                                                             {{24.0, 16.5}, QColor(40, 170, 60)},
                                                             {{15.5, 22.5}, QColor(Qt::white)}}};
    for (const auto& [centre, colour] : blobs) {
        p.setPen(QPen(colour.darker(150), 0.6));
        p.setBrush(colour);
        p.drawEllipse(centre, 2.4, 2.1);
    }
    paintBrush(p, QPointF(17.0, 19.0), QPointF(30.5, 1.5), QColor(30, 90, 230));
    return image;
}

// ---- The colour hexagon ----------------------------------------------------

// The colour cube seen along its grey diagonal from the white corner: three
// rhombi, one a primary, each cut into cells whose two other channels fall
// from full at the centre to nothing at the rim.
void colourHexagon(QPainter& p, QPointF centre, qreal side, int cells, qreal gap)
{
    std::array<QPointF, 6> corner;  // red, yellow, green, cyan, blue, magenta
    for (int k = 0; k < 6; ++k)
        corner[std::size_t(k)] = side * QPointF(std::cos(k * M_PI / 3), -std::sin(k * M_PI / 3));
    struct Sector {
        int along, across;  // corners spanning the rhombus
        std::function<QColor(int, int)> colour;
    };
    // Levels fall slower than linearly, as a gamma correction shows them.
    const auto level = [cells](int n) { return int(std::lround(255.0 * std::pow(1.0 - double(n) / (cells - 1), 0.7))); };
    const std::array<Sector, 3> sectors = {{
        {1, 5, [&](int a, int b) { return QColor(255, level(b), level(a)); }},
        {1, 3, [&](int a, int b) { return QColor(level(b), 255, level(a)); }},
        {3, 5, [&](int a, int b) { return QColor(level(a), level(b), 255); }},
    }};
    p.setPen(Qt::NoPen);
    for (const Sector& s : sectors) {
        const QPointF u = corner[std::size_t(s.along)] / cells;
        const QPointF v = corner[std::size_t(s.across)] / cells;
        for (int a = 0; a < cells; ++a)
            for (int b = 0; b < cells; ++b) {
                const QPointF o = centre + a * u + b * v;
                // Each cell shrinks towards its middle to leave a dark seam.
                const QPointF mid = o + (u + v) / 2;
                const auto in = [&](QPointF q) { return mid + (q - mid) * (1.0 - gap); };
                p.setBrush(s.colour(a, b));
                p.drawPolygon(QPolygonF({in(o), in(o + u), in(o + u + v), in(o + v)}));
            }
    }
}

QPolygonF hexagonOutline(QPointF centre, qreal side)
{
    QPolygonF outline;
    for (int k = 0; k < 6; ++k)
        outline << centre + side * QPointF(std::cos(k * M_PI / 3), -std::sin(k * M_PI / 3));
    return outline;
}

QImage hexagonPicture(int width, int height, int cells, qreal gap, qreal shadow, int scale)
{
    QImage image = blank(width, height, scale);
    Smooth p(&image);
    const qreal side = std::min(width / 2.0, height / std::sqrt(3.0)) - 1.0 - shadow;
    const QPointF centre(width / 2.0 - shadow / 2, height / 2.0 - shadow / 2);
    p.setPen(Qt::NoPen);
    if (shadow > 0) {
        p.setBrush(QColor(0, 0, 0, 70));
        p.drawPolygon(hexagonOutline(centre + QPointF(shadow, shadow), side + 0.5));
    }
    p.setBrush(QColor(20, 20, 20));
    p.drawPolygon(hexagonOutline(centre, side + 0.8));
    colourHexagon(p, centre, side, cells, gap);
    return image;
}

// ---- Printer ---------------------------------------------------------------

void textLines(QPainter& p, const QRectF& page, qreal step)
{
    p.setPen(QPen(QColor(140, 150, 170), 0.8));
    for (qreal y = page.top() + step; y < page.bottom() - 1; y += step)
        p.drawLine(QPointF(page.left() + 2, y), QPointF(page.right() - 2, y));
}

QImage printer(int scale)
{
    QImage image = blank(kGlyph, kGlyph, scale);
    Smooth p(&image);
    const QRectF waiting(8.5, 2.5, 15, 12);
    p.setPen(QPen(QColor(120, 120, 120), 1));
    p.setBrush(Qt::white);
    p.drawRect(waiting);

    QLinearGradient body(0, 11, 0, 24);
    body.setColorAt(0, QColor(235, 235, 238));
    body.setColorAt(1, QColor(150, 152, 160));
    p.setPen(QPen(QColor(70, 72, 80), 1));
    p.setBrush(body);
    p.drawRoundedRect(QRectF(2.5, 11.5, 27, 13), 2.5, 2.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 62, 70));
    p.drawRect(QRectF(7, 20, 18, 2));
    p.setBrush(QColor(60, 220, 80));
    p.drawEllipse(QPointF(25.5, 15.5), 1.4, 1.4);

    const QRectF printed(7.5, 21.5, 17, 9);
    p.setPen(QPen(QColor(110, 110, 110), 1));
    p.setBrush(Qt::white);
    p.drawRect(printed);
    textLines(p, printed, 2.5);
    return image;
}

// ---- Copy to the clipboard -------------------------------------------------

void documentWithArrow(QPainter& p)
{
    const QPolygonF page({{1.5, 0.5}, {8.0, 0.5}, {11.5, 4.0}, {11.5, 15.5}, {1.5, 15.5}});
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.setBrush(Qt::white);
    p.drawPolygon(page);
    p.setBrush(QColor(210, 210, 210));
    p.drawPolygon(QPolygonF({{8.0, 0.5}, {8.0, 4.0}, {11.5, 4.0}}));
    textLines(p, QRectF(1.5, 3.5, 6.5, 12), 2.0);

    const QPolygonF arrow({{5.5, 6.5}, {10.0, 6.5}, {10.0, 3.5}, {15.5, 8.5}, {10.0, 13.5}, {10.0, 10.5}, {5.5, 10.5}});
    p.setPen(QPen(QColor(130, 0, 0), 1));
    p.setBrush(QColor(230, 30, 30));
    p.drawPolygon(arrow);
}

// The greyed look of a disabled button: the dark parts of the picture in
// shadow grey over a white copy one pixel down and to the right.
QImage disabledOf(const QImage& normal)
{
    QImage mask = blankLike(normal);
    for (int y = 0; y < normal.height(); ++y)
        for (int x = 0; x < normal.width(); ++x) {
            const QRgb c = normal.pixel(x, y);
            if (qAlpha(c) > 128 && qGray(c) < 170)
                mask.setPixel(x, y, qRgb(0, 0, 0));
        }
    QImage greyed = blankLike(normal);
    QPainter p(&greyed);
    const auto tinted = [&](const QColor& colour) {
        QImage copy = mask;
        QPainter t(&copy);
        t.setCompositionMode(QPainter::CompositionMode_SourceIn);
        t.fillRect(copy.rect(), colour);
        return copy;
    };
    p.drawImage(1, 1, tinted(Qt::white));
    p.drawImage(0, 0, tinted(QColor(128, 128, 128)));
    return greyed;
}

QImage clipboard(int scale)
{
    QImage normal = blank(16, 16, scale);
    {
        Smooth p(&normal);
        documentWithArrow(p);
    }
    QImage both = blank(32, 16, scale);
    QPainter p(&both);
    p.drawImage(0, 0, normal);
    p.drawImage(16, 0, disabledOf(normal));
    return both;
}

// ---- Help and quit ---------------------------------------------------------

QImage help(int scale)
{
    QImage image = blank(kGlyph, kGlyph, scale);
    Smooth p(&image);
    QPainterPath hook;
    hook.moveTo(9.5, 11.0);
    hook.arcTo(QRectF(9.5, 4.0, 13.0, 13.0), 180, -220);
    hook.quadTo(16.0, 16.5, 16.0, 20.5);
    const QPointF dot(16.0, 26.5);
    const QColor outline(130, 90, 0);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(outline, 7.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(hook);
    p.setPen(Qt::NoPen);
    p.setBrush(outline);
    p.drawEllipse(dot, 3.5, 3.5);

    QLinearGradient gold(0, 4, 0, 29);
    gold.setColorAt(0, QColor(255, 245, 120));
    gold.setColorAt(1, QColor(250, 200, 0));
    p.setPen(QPen(QBrush(gold), 4.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(hook);
    p.setPen(Qt::NoPen);
    p.setBrush(gold);
    p.drawEllipse(dot, 2.2, 2.2);
    return image;
}

QImage quit(int scale)
{
    QImage image = blank(kGlyph, kGlyph, scale);
    Smooth p(&image);
    p.setPen(QPen(QColor(70, 45, 25), 1.2));
    p.setBrush(QColor(40, 30, 25));
    p.drawRect(QRectF(5.5, 2.5, 15, 27));
    // The door swung open on its left hinge.
    QLinearGradient wood(5, 0, 15, 0);
    wood.setColorAt(0, QColor(200, 135, 70));
    wood.setColorAt(1, QColor(150, 90, 40));
    p.setPen(QPen(QColor(90, 55, 25), 1));
    p.setBrush(wood);
    p.drawPolygon(QPolygonF({{5.5, 2.5}, {13.5, 5.5}, {13.5, 31.0}, {5.5, 29.5}}));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 215, 90));
    p.drawEllipse(QPointF(11.8, 17.5), 1.1, 1.1);

    const QPolygonF arrow({{14.5, 13.5}, {22.0, 13.5}, {22.0, 8.5}, {30.5, 16.5}, {22.0, 24.5}, {22.0, 19.5}, {14.5, 19.5}});
    p.setPen(QPen(QColor(20, 100, 30), 1.1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    QLinearGradient green(0, 9, 0, 24);
    green.setColorAt(0, QColor(110, 220, 100));
    green.setColorAt(1, QColor(30, 150, 50));
    p.setBrush(green);
    p.drawPolygon(arrow);
    return image;
}

// ---- Cursors ---------------------------------------------------------------

const QRgb kBlack = qRgba(0, 0, 0, 255);
const QRgb kWhite = qRgba(255, 255, 255, 255);
const QRgb kClear = qRgba(0, 0, 0, 0);

// A white rim, one point wide, around the black that touches the
// transparent background, so that the cursor stays visible on black as on
// white.
void outlineInWhite(QImage& cursor)
{
    const int rim = int(cursor.devicePixelRatio());
    const QImage drawn = cursor.copy();
    const auto nearBlack = [&](int x, int y) {
        for (int dy = -rim; dy <= rim; ++dy)
            for (int dx = -rim; dx <= rim; ++dx)
                if (drawn.valid(x + dx, y + dy) && drawn.pixel(x + dx, y + dy) == kBlack)
                    return true;
        return false;
    };
    for (int y = 0; y < cursor.height(); ++y)
        for (int x = 0; x < cursor.width(); ++x)
            if (drawn.pixel(x, y) == kClear && nearBlack(x, y))
                cursor.setPixel(x, y, kWhite);
}

QImage cursorImage(int scale)
{
    QImage image(kGlyph * scale, kGlyph * scale, QImage::Format_ARGB32);
    image.setDevicePixelRatio(scale);
    image.fill(kClear);
    return image;
}

// Four arrows from the hot spot (14, 15): shafts one point wide, 45 degree
// heads. Each device pixel is judged by its middle, in points from the
// middle of the hot spot's point.
QImage moveCursor(int scale)
{
    QImage image = cursorImage(scale);
    const QPointF hot(14.5, 15.5);
    const qreal reach = 11;  // from the hot spot to each tip
    const qreal head = 4;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const qreal dx = std::abs((x + 0.5) / scale - hot.x());
            const qreal dy = std::abs((y + 0.5) / scale - hot.y());
            const qreal along = std::max(dx, dy);
            const qreal across = std::min(dx, dy);
            const bool inReach = along < reach + 0.5;
            const bool shaft = across < 0.5 && inReach;
            const bool arrowHead = inReach && along > reach - head - 0.5 && across < reach - along + 0.5;
            if (shaft || arrowHead)
                image.setPixel(x, y, kBlack);
        }
    outlineInWhite(image);
    return image;
}

// A band along the axis from `from` to `to`, its half-width going from
// `startHalf` to `endHalf`.
QPolygonF band(QPointF from, QPointF to, qreal startHalf, qreal endHalf)
{
    const QPointF d = to - from;
    const QPointF across = QPointF(-d.y(), d.x()) / std::hypot(d.x(), d.y());
    return QPolygonF({from + across * startHalf, to + across * endHalf, to - across * endHalf, from - across * startHalf});
}

// A brush painting down to the left, and the arrow whose tip at (21, 14) is
// the hot spot.
QImage brushCursor(int scale)
{
    QImage image = cursorImage(scale);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing, false);
        const QPointF handleEnd(16.5, 1.0), ferrule(11.5, 11.0), bristles(8.5, 17.0), tip(2.5, 30.0);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(Qt::black));
        p.drawPolygon(band(handleEnd, ferrule, 1.0, 2.0));
        // The bristles swell past the ferrule and close to a point.
        const QPointF axis = (tip - bristles) / std::hypot(tip.x() - bristles.x(), tip.y() - bristles.y());
        const QPointF across(-axis.y(), axis.x());
        const QPointF belly = bristles + axis * 5.0;
        p.drawPolygon(QPolygonF({bristles + across * 2.6, belly + across * 3.2, tip, belly - across * 3.2,
                                 bristles - across * 2.6}));
        // The ferrule: a white band in a black ring one point wide.
        p.setPen(QPen(Qt::black, 1.0));
        p.setBrush(QColor(Qt::white));
        p.drawPolygon(band(ferrule, bristles, 2.4, 2.8));

        const QPolygon arrow({{0, 0}, {0, 14}, {3, 11}, {6, 16}, {8, 15}, {5, 10}, {9, 10}});
        p.drawPolygon(arrow.translated(21, 14));
    }
    // Keep the pixels strictly two-coloured.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            image.setPixel(x, y, qAlpha(c) < 128 ? kClear : qGray(c) < 128 ? kBlack : kWhite);
        }
    outlineInWhite(image);
    return image;
}

// NAME.png at 1x, NAME@2x.png and on above: the names Qt gives the sizes
// of one picture.
QString scaledFileName(const QString& name, int scale)
{
    return scale == 1 ? name + QStringLiteral(".png") : QStringLiteral("%1@%2x.png").arg(name).arg(scale);
}

}  // namespace

bool writeGlyph(const QString& directory, const QString& name)
{
    static const std::map<QString, std::function<QImage(int)>> glyphs = {
        {"SBADDITIF", [](int scale) { return additive(kGlyph, scale); }},
        {"SBPLAGEADD", beach},
        {"SBLUMINO", phosphors},
        {"SBSOUSTRACTIF", subtractive},
        {"SBPLAGESOUS", beach},
        {"SBPEINDRE", paint},
        {"SBNUANCIER", [](int scale) { return hexagonPicture(kGlyph, kGlyph, 4, 0.12, 0.0, scale); }},
        {"SPPRINT", printer},
        {"SBCLIPBOARD", clipboard},
        {"SBHELP", help},
        {"SBCLOSE", quit},
        {"ICON", [](int scale) { return additive(kGlyph, scale, DiscPlacement::Centred); }},
        {"ABOUT", [](int scale) { return hexagonPicture(151, 124, 9, 0.10, 3.0, scale); }},
        {"DEPLACER", moveCursor},
        {"PINCEAU", brushCursor},
    };
    const auto glyph = glyphs.find(name);
    if (glyph == glyphs.end())
        return false;
    for (const int scale : kScales)
        if (!glyph->second(scale).save(directory + QLatin1Char('/') + scaledFileName(name, scale), "PNG"))
            return false;
    return true;
}

}  // namespace prismela::pictures
