// The two beach pictures, read from the embedded resources as the beach
// screens read them, checked against the seeds the screens fill from.
#include "core/Bmp.h"
#include "core/Canvas.h"
#include "platform/Resources.h"

#include <QFile>
#include <QTest>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

using namespace prismela;

namespace {

// As the far corners count as inside, {91, 190, 186, 223} is 96 pixels wide and 34 high, and a
// loop over a box runs with <=.
struct Box {
    int left, top, right, bottom;  // corners included
    bool operator==(const Box&) const = default;
};

// One starting point of a fill, with what the fill is expected to cover. The tables of seeds drive
// the tests row by row, so a new seed is tested as soon as it is listed.
struct Seed {
    // Key into the picture's colour table: seeds with the same number are filled with the same
    // colour, in the layers and in the scene alike.
    int group;
    // Has to lie on a pixel that is not black, since black is the border where a fill stops.
    Point at;
    // Smallest box around the filled pixels; the area itself need not be a rectangle.
    Box box;
    // Goes into row names and failure messages; no check depends on it.
    const char* area;
};

// Light layers and scene: seeds in fill order, and the box each fill covers.
const std::vector<Seed> kAddSeeds = {
    {1, {145, 210}, {91, 190, 186, 223}, "red layer: cloud"},
    {1, {200, 225}, {187, 213, 212, 235}, "red layer: sun"},
    {1, {70, 235}, {30, 220, 101, 250}, "red layer: fuchsia segment"},
    {1, {20, 270}, {9, 236, 36, 298}, "red layer: red segment"},
    {1, {60, 310}, {3, 296, 144, 318}, "red layer: sand"},
    {1, {175, 300}, {149, 248, 190, 350}, "red layer: sail"},
    {1, {180, 343}, {149, 329, 221, 355}, "red layer: board"},
    {1, {260, 270}, {248, 236, 275, 298}, "scene: red segment"},
    {1, {415, 300}, {387, 248, 429, 351}, "scene: sail"},
    {2, {440, 225}, {426, 213, 451, 235}, "scene: sun"},
    {2, {300, 310}, {242, 296, 383, 318}, "scene: sand"},
    {3, {310, 235}, {269, 220, 340, 250}, "scene: fuchsia segment"},
    {3, {420, 343}, {388, 329, 460, 355}, "scene: board"},
    {4, {385, 210}, {330, 190, 425, 223}, "scene: cloud"},
    {5, {290, 290}, {252, 269, 315, 298}, "scene: patch under the parasol"},
    {5, {260, 200}, {242, 187, 475, 314}, "scene: sky"},
    {6, {45, 70}, {3, 4, 236, 135}, "green layer: sky, cloud, sun, lime segment, sand"},
    {6, {175, 135}, {167, 126, 182, 141}, "green layer: spot"},
    {6, {50, 105}, {13, 86, 76, 115}, "green layer: patch under the parasol"},
    {6, {280, 250}, {266, 234, 308, 276}, "scene: lime segment"},
    {6, {412, 316}, {406, 309, 421, 324}, "scene: spot"},
    {7, {260, 30}, {242, 4, 475, 181}, "blue layer: sky, cloud, fuchsia segment, sea, board"},
    {7, {315, 350}, {242, 314, 475, 362}, "scene: sea"},
};

// Ink layers and scene.
const std::vector<Seed> kSouSeeds = {
    {1, {20, 210}, {3, 185, 236, 360}, "cyan layer: sky, patch, lime segment, pole, sea"},
    {1, {175, 315}, {167, 307, 182, 322}, "cyan layer: spot"},
    {1, {260, 210}, {242, 185, 475, 312}, "scene: sky"},
    {1, {286, 286}, {252, 267, 315, 296}, "scene: patch under the parasol"},
    {2, {290, 340}, {242, 312, 475, 360}, "scene: sea"},
    {3, {70, 50}, {30, 37, 101, 67}, "magenta layer: fuchsia segment"},
    {3, {20, 90}, {9, 53, 36, 115}, "magenta layer: red segment"},
    {3, {67, 95}, {52, 79, 89, 111}, "magenta layer: pole"},
    {3, {25, 150}, {3, 131, 236, 179}, "magenta layer: sea"},
    {3, {175, 110}, {148, 65, 190, 168}, "magenta layer: sail"},
    {3, {305, 230}, {269, 218, 340, 248}, "scene: fuchsia segment"},
    {3, {430, 340}, {388, 327, 460, 353}, "scene: board"},
    {3, {195, 160}, {149, 146, 221, 172}, "magenta layer: board"},
    {4, {259, 265}, {248, 234, 275, 296}, "scene: red segment"},
    {4, {413, 289}, {387, 246, 429, 349}, "scene: sail"},
    {5, {415, 315}, {406, 307, 421, 322}, "scene: spot"},
    {5, {286, 252}, {266, 232, 308, 274}, "scene: lime segment"},
    {6, {310, 282}, {290, 261, 327, 293}, "scene: pole"},
    {7, {260, 90}, {248, 53, 275, 115}, "yellow layer: red segment"},
    {7, {285, 70}, {266, 51, 308, 93}, "yellow layer: lime segment"},
    {7, {310, 100}, {290, 80, 327, 112}, "yellow layer: pole"},
    {7, {310, 125}, {242, 113, 383, 135}, "yellow layer: sand"},
    {7, {437, 42}, {426, 30, 451, 52}, "yellow layer: sun"},
    {7, {413, 111}, {387, 65, 429, 168}, "yellow layer: sail"},
    {7, {413, 134}, {406, 126, 421, 141}, "yellow layer: spot"},
    {7, {305, 305}, {242, 294, 383, 316}, "scene: sand"},
    {7, {438, 223}, {426, 211, 451, 233}, "scene: sun"},
};

// Each group's colour with every slider at its top: 255 for light, 254 for ink.
const std::map<int, TColor> kAddColours = {{1, clRed},  {2, clYellow}, {3, clFuchsia}, {4, clWhite},
                                           {5, clAqua}, {6, clLime},   {7, clBlue}};
// An ink at its top takes 254 from its channel, so 255 - 254 leaves 1: one ink gives (1, 255,
// 255), two give (1, 1, 255). Group 6 is listed as (2, 1, 1), close to black but still distinct
// from the outlines, which must stay exactly black to stop the fills.
const std::map<int, TColor> kSouColours = {{1, rgb(1, 255, 255)}, {2, rgb(1, 1, 255)}, {3, rgb(255, 1, 255)},
                                           {4, rgb(255, 1, 1)},   {5, rgb(1, 255, 1)}, {6, rgb(2, 1, 1)},
                                           {7, rgb(255, 255, 1)}};

// One picture with what the tests know about it. The pointers refer to the constant tables above
// and own nothing.
struct Beach {
    const char* name;  // as the screen asks for it
    const std::vector<Seed>* seeds;
    const std::map<int, TColor>* colours;
    // Whole lines of the picture: a listed column belongs to the frame from top to bottom, and a
    // listed row from side to side.
    std::vector<int> frameColumns;
    std::vector<int> frameRows;
};

// What lies between these lines are the four panes: columns 2 to 237 and 241 to 476, rows 3 to 182
// and 186 to 363. The boxes in panesAtTop_data() repeat these limits and must change with them.
const Beach kPlageAdd{"PLAGEADD", &kAddSeeds, &kAddColours, {0, 1, 238, 239, 240, 477, 478, 479},
                      {0, 1, 2, 183, 184, 185, 364, 365}};
// The columns are those of the other picture, but the lower panes start two rows higher: the rows
// run from 3 to 180 and from 184 to 361.
const Beach kPlageSou{"PLAGESou", &kSouSeeds, &kSouColours, {0, 1, 238, 239, 240, 477, 478, 479},
                      {0, 1, 2, 181, 182, 183, 362, 363, 364, 365}};

// A name other than exactly "PLAGEADD" gives the ink picture, so "PLAGESOU" and "PLAGESou" both
// find it, and so would a misspelt name.
const Beach& beachNamed(const QString& name)
{
    return name == QLatin1String(kPlageAdd.name) ? kPlageAdd : kPlageSou;
}

bool inFrame(const Beach& beach, int x, int y)
{
    const auto has = [](const std::vector<int>& lines, int v) { return std::find(lines.begin(), lines.end(), v) != lines.end(); };
    return has(beach.frameColumns, x) || has(beach.frameRows, y);
}

// A colour no picture holds, to see where a fill went.
constexpr TColor kProbe = 0x123456;

// Fills from one seed and returns the box around what changed. The work is done on a copy, so the
// caller's picture stays untouched.
Box fillBox(const Picture& picture, Point seed)
{
    Picture work = picture;
    Canvas canvas(work);
    canvas.brush.setColor(kProbe);
    // With the Border style the fill spreads over whatever colour it meets until it reaches black,
    // so areas already coloured do not stop it.
    canvas.FloodFill(seed.x, seed.y, clBlack, FillStyle::Border);
    // Starts inside out, so that the first probe pixel sets all four sides through min and max. If
    // nothing was filled, the result stays {480, 366, -1, -1} and matches no expected box.
    Box box{work.width(), work.height(), -1, -1};
    for (int y = 0; y < work.height(); ++y)
        for (int x = 0; x < work.width(); ++x)
            if (work.pixel(x, y) == kProbe) {
                box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x), std::max(box.bottom, y)};
            }
    return box;
}

// The picture after every group has been filled at the sliders' top.
Picture filledAtTop(const Beach& beach)
{
    Picture picture = Resources::bitmap(QLatin1String(beach.name));
    Canvas canvas(picture);
    for (const Seed& seed : *beach.seeds) {
        // at() throws for a group without a colour, so a seed with a wrong number cannot pass
        // unnoticed.
        canvas.brush.setColor(beach.colours->at(seed.group));
        canvas.FloodFill(seed.at.x, seed.at.y, clBlack, FillStyle::Border);
    }
    return picture;
}

}  // namespace

// Needed for Point and Box to be columns of test data. Qt requires the macro outside any namespace
// and before the types are used as such, hence its place between the helpers and the class.
Q_DECLARE_METATYPE(Point)
Q_DECLARE_METATYPE(Box)

class TestBeach : public QObject {
    Q_OBJECT
private slots:
    void format_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("bitsPerPixel");
        QTest::addColumn<std::vector<TColor>>("palette");
        const auto palette16 = standardPalette16();
        QTest::newRow("PLAGEADD") << "PLAGEADD" << 4 << std::vector<TColor>(palette16.begin(), palette16.end());
        // The name is in capitals because format() builds a resource path from it, and Qt's
        // resource paths are case-sensitive; "PLAGESou", as the other tests use it, would give a
        // different path.
        QTest::newRow("PLAGESOU") << "PLAGESOU" << 1 << std::vector<TColor>{clBlack, clWhite};
    }
    void format()
    {
        QFETCH(QString, name);
        QFETCH(int, bitsPerPixel);
        QFETCH(std::vector<TColor>, palette);
        QFile file(":/pictures/" + name + ".bmp");
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // The span only looks into bytes, which must stay alive and unchanged during the call.
        const DecodedBmp decoded =
            decodeBmp(std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size())));
        // Checked first, because the fields below mean something only after a successful decoding.
        QCOMPARE(decoded.error, BmpError::None);
        QCOMPARE(decoded.info.width, 480);
        QCOMPARE(decoded.info.height, 366);
        QCOMPARE(decoded.info.bitsPerPixel, bitsPerPixel);
        // 0 is the BMP value for uncompressed rows.
        QCOMPARE(decoded.info.compression, 0u);
        QCOMPARE(decoded.info.palette, palette);
        // Ties the file read here to the loader: both ways must give the same pixels, so what the
        // other tests find through Resources holds for this file.
        QCOMPARE(decoded.picture, Resources::bitmap(name));
    }

    // A checkerboard on exactly the frame's lines: the panes' own pixels
    // next to it are their black outlines.
    void frame_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("PLAGEADD") << kPlageAdd.name;
        QTest::newRow("PLAGESOU") << kPlageSou.name;
    }
    void frame()
    {
        QFETCH(QString, name);
        const Beach& beach = beachNamed(name);
        const Picture picture = Resources::bitmap(name);
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const bool frame = inFrame(beach, x, y);
                // The pixels directly left, right, above and below are looked at. In the light
                // picture (2, 3) is such a pixel, with column 1 beside it and row 2 above. This
                // black ring keeps the fills from running into the frame's white pixels.
                const bool nextToFrame = !frame && (inFrame(beach, x - 1, y) || inFrame(beach, x + 1, y) ||
                                                    inFrame(beach, x, y - 1) || inFrame(beach, x, y + 1));
                // The parity of x + y decides: (0, 0) is black, (1, 0) and (0, 1) are white, (1,
                // 1) is black again.
                if (frame && picture.pixel(x, y) != ((x + y) % 2 ? clWhite : clBlack))
                    QFAIL(qPrintable(QStringLiteral("frame pixel (%1, %2) breaks the checkerboard").arg(x).arg(y)));
                if (nextToFrame && picture.pixel(x, y) != clBlack)
                    QFAIL(qPrintable(QStringLiteral("(%1, %2) next to the frame is not black").arg(x).arg(y)));
            }
        }
    }

    void seedFillsItsBox_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Point>("seed");
        QTest::addColumn<Box>("box");
        // One row for each seed, 23 for the light picture and 27 for the ink one; group, position
        // and area in the row name tell which table entry failed.
        for (const Beach* beach : {&kPlageAdd, &kPlageSou})
            for (const Seed& s : *beach->seeds)
                QTest::addRow("%s group %d (%d, %d) %s", beach->name, s.group, s.at.x, s.at.y, s.area)
                    << beach->name << s.at << s.box;
    }
    void seedFillsItsBox()
    {
        QFETCH(QString, name);
        QFETCH(Point, seed);
        QFETCH(Box, box);
        const Picture picture = Resources::bitmap(name);
        // A seed on an outline would fill nothing, so this reports the cause before the box is
        // compared.
        QVERIFY(picture.pixel(seed.x, seed.y) != clBlack);
        const Box filled = fillBox(picture, seed);
        // The sides are compared one by one so that a failure shows which of them moved.
        QCOMPARE(filled.left, box.left);
        QCOMPARE(filled.top, box.top);
        QCOMPARE(filled.right, box.right);
        QCOMPARE(filled.bottom, box.bottom);
    }

    // One area a seed: a fill never reaches another seed's area, so the
    // groups never undo each other. In the light picture the seeds also reach
    // every pixel but black ones and the frame's white ones.
    void eachFillReachesOnlyItsArea_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("everyAreaSeeded");
        QTest::newRow("PLAGEADD") << kPlageAdd.name << true;
        QTest::newRow("PLAGESOU") << kPlageSou.name << false;
    }
    void eachFillReachesOnlyItsArea()
    {
        QFETCH(QString, name);
        QFETCH(bool, everyAreaSeeded);
        const Beach& beach = beachNamed(name);
        Picture picture = Resources::bitmap(name);
        Canvas canvas(picture);
        // Probe colours 0x0100nn, which neither picture holds.
        const auto probe = [](std::size_t i) { return TColor(0x010000 + i); };
        // The fills share one picture and each has its own colour. If two seeds lie in one area,
        // the later fill paints over the earlier, which is why the check waits in a second loop
        // until the last fill is done.
        for (std::size_t i = 0; i < beach.seeds->size(); ++i) {
            const Point at = (*beach.seeds)[i].at;
            canvas.brush.setColor(probe(i));
            canvas.FloodFill(at.x, at.y, clBlack, FillStyle::Border);
        }
        for (std::size_t i = 0; i < beach.seeds->size(); ++i) {
            const Point at = (*beach.seeds)[i].at;
            // A lost colour means that a later seed's fill came through here; the message names
            // the area that was painted over.
            QVERIFY2(picture.pixel(at.x, at.y) == probe(i), (*beach.seeds)[i].area);
        }
        // The ink picture has white areas that no seed fills, such as the cloud in its scene, so
        // the full scan below would fail there.
        if (!everyAreaSeeded)
            return;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const TColor c = picture.pixel(x, y);
                // The mask keeps the third byte, which is 0x01 in the probe colours whatever the
                // seed's index, so one comparison covers them all.
                if (c != clBlack && !inFrame(beach, x, y) && (c & 0xFF0000) != 0x010000)
                    QFAIL(qPrintable(QStringLiteral("(%1, %2) is reached by no seed").arg(x).arg(y)));
            }
    }

    // After every fill at the sliders' top, each pane holds only its colours.
    void panesAtTop_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Box>("pane");
        QTest::addColumn<std::set<TColor>>("colours");
        // White is missing from the sets of the light layers, so a white pixel that no seed has
        // reached fails the row.
        QTest::newRow("PLAGEADD green layer") << kPlageAdd.name << Box{2, 3, 237, 182} << std::set<TColor>{clBlack, clLime};
        QTest::newRow("PLAGEADD blue layer") << kPlageAdd.name << Box{241, 3, 476, 182} << std::set<TColor>{clBlack, clBlue};
        QTest::newRow("PLAGEADD red layer") << kPlageAdd.name << Box{2, 186, 237, 363} << std::set<TColor>{clBlack, clRed};
        // White is allowed here as a fill colour, that of group 4, the cloud. With black and the
        // seven group colours the set has eight entries.
        QTest::newRow("PLAGEADD scene")
            << kPlageAdd.name << Box{241, 186, 476, 363}
            << std::set<TColor>{clBlack, clAqua, clWhite, clYellow, clRed, clLime, clFuchsia, clBlue};
        const TColor white = clWhite;
        QTest::newRow("PLAGESOU magenta layer")
            << kPlageSou.name << Box{2, 3, 237, 180} << std::set<TColor>{clBlack, white, rgb(255, 1, 255)};
        QTest::newRow("PLAGESOU yellow layer")
            << kPlageSou.name << Box{241, 3, 476, 180} << std::set<TColor>{clBlack, white, rgb(255, 255, 1)};
        // White stays in the ink sets because unseeded areas keep the paper's colour.
        QTest::newRow("PLAGESOU cyan layer")
            << kPlageSou.name << Box{2, 184, 237, 361} << std::set<TColor>{clBlack, white, rgb(1, 255, 255)};
        QTest::newRow("PLAGESOU scene")
            << kPlageSou.name << Box{241, 184, 476, 361}
            << std::set<TColor>{clBlack, white, rgb(1, 255, 255), rgb(1, 1, 255), rgb(255, 1, 255),
                                rgb(255, 1, 1), rgb(1, 255, 1), rgb(2, 1, 1), rgb(255, 255, 1)};
    }
    void panesAtTop()
    {
        QFETCH(QString, name);
        QFETCH(Box, pane);
        QFETCH(std::set<TColor>, colours);
        // A colour in the set need not occur in the pane: this test finds foreign colours, while
        // sceneAtTop() checks that given spots have the right one.
        const Picture picture = filledAtTop(beachNamed(name));
        for (int y = pane.top; y <= pane.bottom; ++y)
            for (int x = pane.left; x <= pane.right; ++x)
                if (!colours.contains(picture.pixel(x, y)))
                    QFAIL(qPrintable(QStringLiteral("(%1, %2) is %3").arg(x).arg(y).arg(picture.pixel(x, y), 6, 16)));
    }

    // Colours of the scenes' areas at the sliders' top, away from the seeds.
    void sceneAtTop_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Point>("at");
        QTest::addColumn<TColor>("colour");
        // (470, 190) lies in the box of the sky's fill, {242, 187, 475, 314}, but far from its
        // seed at (260, 200), so the colour must have spread across the area.
        QTest::newRow("light sky") << kPlageAdd.name << Point{470, 190} << clAqua;
        QTest::newRow("light cloud") << kPlageAdd.name << Point{360, 215} << clWhite;
        QTest::newRow("light sun") << kPlageAdd.name << Point{438, 224} << clYellow;
        QTest::newRow("light sand") << kPlageAdd.name << Point{250, 310} << clYellow;
        QTest::newRow("light sea") << kPlageAdd.name << Point{470, 360} << clBlue;
        QTest::newRow("light spot") << kPlageAdd.name << Point{413, 316} << clLime;
        // No seed lies in this cloud, so white shows that the fill of the sky around it did not
        // leak in.
        QTest::newRow("ink cloud stays white") << kPlageSou.name << Point{385, 208} << clWhite;
        QTest::newRow("ink sea") << kPlageSou.name << Point{470, 358} << rgb(1, 1, 255);
        QTest::newRow("ink pole") << kPlageSou.name << Point{310, 283} << rgb(2, 1, 1);
        // This point and the next lie in the magenta and cyan layers, not in the scene, and so
        // show the colour of a single ink.
        QTest::newRow("ink magenta sea") << kPlageSou.name << Point{200, 175} << rgb(255, 1, 255);
        QTest::newRow("ink cyan sea") << kPlageSou.name << Point{20, 355} << rgb(1, 255, 255);
    }
    void sceneAtTop()
    {
        QFETCH(QString, name);
        QFETCH(Point, at);
        QFETCH(TColor, colour);
        // The picture is loaded and filled afresh for each row, so the rows do not depend on one
        // another.
        QCOMPARE(filledAtTop(beachNamed(name)).pixel(at.x, at.y), colour);
    }
};

// A core application is enough: the tests work on pictures in memory and open no window, so they
// need no display.
QTEST_GUILESS_MAIN(TestBeach)
#include "test_beach.moc"
