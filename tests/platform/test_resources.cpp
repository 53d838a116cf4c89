#include "Messages.h"
#include "Resources.h"

#include <QTest>

using namespace prismela;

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
        QVERIFY(picture == Resources::bitmap(name.toUpper()));
    }

    // A glyph file must be exactly its header and its words: anything else
    // is refused whole rather than shown half-read.
    void glyphBytesChecked_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QSize>("size");
        const QByteArray twoByOne = QByteArray::fromHex("0200000001000000" "ff0000ff" "80808080");
        QTest::newRow("two by one") << twoByOne << QSize(2, 1);
        QTest::newRow("empty") << QByteArray() << QSize(0, 0);
        QTest::newRow("header cut") << twoByOne.left(7) << QSize(0, 0);
        QTest::newRow("a word short") << twoByOne.chopped(4) << QSize(0, 0);
        QTest::newRow("a byte over") << twoByOne + '\0' << QSize(0, 0);
        QTest::newRow("no width") << QByteArray::fromHex("0000000001000000") << QSize(0, 0);
        QTest::newRow("absurd height") << QByteArray::fromHex("01000000ffffffff") << QSize(0, 0);
    }

    void glyphBytesChecked()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, size);
        const QImage image = glyphImage({reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                         std::size_t(bytes.size())});
        QCOMPARE(image.size(), size);
        if (!image.isNull()) {
            QCOMPARE(image.pixel(0, 0), qRgba(0, 0, 0xff, 0xff));
            QCOMPARE(image.pixel(1, 0), 0x80808080u);  // white at half alpha, premultiplied as stored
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

QTEST_APPLESS_MAIN(TestResources)
#include "test_resources.moc"
