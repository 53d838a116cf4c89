#include "platform/Messages.h"
#include "platform/Resources.h"

#include <QIcon>
#include <QPixmap>
#include <QTest>

using namespace prismela;

Q_DECLARE_METATYPE(prismela::Resources::IconLayout)

namespace {
// The toolbar's glyphs drawn whole; the clipboard's holds two looks.
constexpr const char* kToolbarGlyphs[] = {"SBADDITIF", "SBPLAGEADD",  "SBLUMINO", "SBSOUSTRACTIF", "SBPLAGESOUS",
                                          "SBPEINDRE", "SBNUANCIER", "SPPRINT",  "SBHELP",        "SBCLOSE"};
}  // namespace

class TestResources : public QObject {
    Q_OBJECT
private slots:
    // Names are matched whatever their case; compressed and stored
    // resources alike come out as the picture the build drew.
    void namesIgnoreCase_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("beach") << QStringLiteral("PlageAdd");
        QTest::newRow("line-drawn beach") << QStringLiteral("plagesou");
        QTest::newRow("finger") << QStringLiteral("Doigt");
        QTest::newRow("pots") << QStringLiteral("pots");
    }

    void namesIgnoreCase()
    {
        QFETCH(QString, name);
        const Picture picture = Resources::bitmap(name);
        QVERIFY(!picture.isEmpty());
        // Together with the mixed-case and lower-case names in the rows, the upper-case lookup
        // shows that case does not matter: "PlageAdd" and "PLAGEADD" must give equal pictures.
        QVERIFY(picture == Resources::bitmap(name.toUpper()));
    }

    // Every small picture is drawn anew at each scale: its pixels are
    // `scale` times its size in points, it measures itself in points, and it
    // is no enlarged copy of the 1x drawing.
    void picturesAtEveryScale_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("points");
        for (const char* glyph : kToolbarGlyphs)
            QTest::newRow(glyph) << QString::fromLatin1(glyph) << QSize(32, 32);
        for (const char* picture : {"ICON", "DEPLACER", "PINCEAU"})
            QTest::newRow(picture) << QString::fromLatin1(picture) << QSize(32, 32);
        QTest::newRow("clipboard, normal and disabled") << QStringLiteral("SBCLIPBOARD") << QSize(32, 16);
        QTest::newRow("about") << QStringLiteral("about") << QSize(151, 124);
    }

    void picturesAtEveryScale()
    {
        QFETCH(QString, name);
        QFETCH(QSize, points);
        const QImage single = Resources::pixmap(name, 1).toImage();
        QCOMPARE(single.size(), points);
        for (int scale = 2; scale <= Resources::kLargestScale; ++scale) {
            const QPixmap picture = Resources::pixmap(name, scale);
            // size() counts device pixels, while deviceIndependentSize() divides them by the
            // pixmap's own ratio. SBCLIPBOARD at scale 2 must be 64 by 32 pixels and still measure
            // 32 by 16 points, which fails if the ratio was not set on the pixmap.
            QCOMPARE(picture.size(), points * scale);
            QCOMPARE(picture.deviceIndependentSize(), QSizeF(points));
            // Images of different formats compare as unequal, so the enlarged copy is first
            // brought to the format of the picture; otherwise this check would pass even for a
            // plain enlargement.
            QVERIFY(picture.toImage() != single.scaled(points * scale).convertToFormat(picture.toImage().format()));
        }
    }

    // An icon hands each scale its own drawing, pixel for pixel, asked as a
    // toolbar button asks it (a size in points and the window's ratio, which
    // Qt hands its engine in pixels before 6.8 and in points from 6.8 on);
    // the clipboard's keeps its normal and disabled looks apart, and the
    // other glyphs are greyed by Qt when disabled.
    void iconsGiveTheirScalesDrawing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Resources::IconLayout>("layout");
        QTest::addColumn<QIcon::Mode>("mode");
        QTest::addColumn<int>("half");  // -1: the whole picture, else which half
        QTest::addColumn<int>("scale");
        const auto whole = Resources::IconLayout::Whole;
        const auto split = Resources::IconLayout::NormalAndDisabled;
        for (int scale = 1; scale <= Resources::kLargestScale; ++scale) {
            const QByteArray at = " at " + QByteArray::number(scale) + "x";
            for (const char* glyph : kToolbarGlyphs)
                QTest::newRow(glyph + at) << QString::fromLatin1(glyph) << whole << QIcon::Normal << -1 << scale;
            QTest::newRow("about" + at) << QStringLiteral("ABOUT") << whole << QIcon::Normal << -1 << scale;
            QTest::newRow("clipboard" + at) << QStringLiteral("SBCLIPBOARD") << split << QIcon::Normal << 0 << scale;
            QTest::newRow("clipboard disabled" + at) << QStringLiteral("SBCLIPBOARD") << split << QIcon::Disabled << 1 << scale;
        }
    }

    void iconsGiveTheirScalesDrawing()
    {
        QFETCH(QString, name);
        QFETCH(Resources::IconLayout, layout);
        QFETCH(QIcon::Mode, mode);
        QFETCH(int, half);
        QFETCH(int, scale);
        const QImage drawn = Resources::pixmap(name, scale).toImage();
        // Half 0 is the left part and half 1 the right. For the disabled clipboard at scale 2, the
        // drawing is 64 by 32 pixels, the copy starts at x = 32 and is 32 by 32, and the size in
        // points below comes to 16 by 16.
        const QImage want = half < 0 ? drawn : drawn.copy(half * drawn.width() / 2, 0, drawn.width() / 2, drawn.height());
        const QSize points = want.size() / scale;
        const QIcon icon = Resources::icon(name, layout);
        // QIcon::pixmap takes the size in points and the scale apart, so the same 16 by 16 request
        // must bring a different drawing at each scale.
        const QImage shown = icon.pixmap(points, scale, mode).toImage();
        QCOMPARE(shown.size(), want.size());
        // QIcon may return another pixel format than the drawing's, which alone would make equal
        // pictures differ.
        QCOMPARE(shown.convertToFormat(want.format()), want);
        // The clipboard rows skip this, because their disabled look has a row of its own that is
        // compared with the right half.
        if (half < 0)
            QVERIFY(icon.pixmap(points, scale, QIcon::Disabled).toImage() != shown);
    }

    void missingIconRaisesAtOnce()
    {
        // No pixmap is asked of the icon here: building it must raise, so an error put off until
        // the icon is drawn would fail the test.
        QVERIFY_THROWS_EXCEPTION(EPlatformError, Resources::icon(QStringLiteral("nulle part")));
    }

    // Cursors stay black, white or clear at every scale, and the drawing
    // still points at the hot spot once scaled.
    void cursorsTwoColouredAtEveryScale_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPoint>("hotSpot");
        QTest::newRow("four arrows") << QStringLiteral("deplacer") << QPoint(14, 15);
        QTest::newRow("brush") << QStringLiteral("pinceau") << QPoint(21, 14);
    }

    void cursorsTwoColouredAtEveryScale()
    {
        QFETCH(QString, name);
        QFETCH(QPoint, hotSpot);
        QCOMPARE(Resources::cursor(name).hotSpot(), hotSpot);
        for (int scale = 1; scale <= Resources::kLargestScale; ++scale) {
            const QImage image = Resources::pixmap(name, scale).toImage().convertToFormat(QImage::Format_ARGB32);
            // The hot spot is given in points and scales with the drawing: (14, 15) is pixel (28,
            // 30) at scale 2. qRgb gives an opaque colour, so a clear pixel there fails as well.
            QCOMPARE(image.pixel(hotSpot * scale), qRgb(0, 0, 0));
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    const QRgb c = image.pixel(x, y);
                    // The comparison includes alpha, so a half-transparent black pixel from a
                    // smoothed edge is refused just like a grey one.
                    if (c != qRgb(0, 0, 0) && c != qRgb(255, 255, 255) && c != qRgba(0, 0, 0, 0))
                        QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) at %3x is %4").arg(x).arg(y).arg(scale).arg(c, 8, 16)));
                }
        }
    }

    void missingPictureRaises()
    {
        try {
            Resources::pixmap(QStringLiteral("nulle part"), 2);
            QFAIL("no error raised");
        } catch (const EPlatformError& e) {
            // The message must repeat the name as the caller wrote it, which is why the exception
            // is caught here and not merely expected by type.
            QCOMPARE(e.message(), QStringLiteral("Ressource introuvable : nulle part"));
        }
    }

    void missingResourceRaises()
    {
        try {
            Resources::bitmap(QStringLiteral("nulle part"));
            QFAIL("no error raised");
        } catch (const EPlatformError& e) {
            QCOMPARE(e.message(), QStringLiteral("Ressource introuvable : nulle part"));
        }
    }
};

// QPixmap and QIcon need a GUI application, which this macro creates before the tests run.
QTEST_MAIN(TestResources)
#include "test_resources.moc"
