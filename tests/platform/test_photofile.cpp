// The pupil's photo as the beach screens read it: PNG and JPEG told by their
// first bytes, turned upright by their EXIF orientation, and the files that
// are refused before anything is decoded.
#include "platform/Messages.h"
#include "platform/PhotoFile.h"
#include "platform/QtSurface.h"
#include "tests/PngWriter.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

using namespace prismela;

namespace {

QByteArray encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, 100);
    return bytes;
}

// 64 x 32, red on the left, blue on the right: halves that stay apart
// through a JPEG's compression.
QImage halves()
{
    QImage image(64, 32, QImage::Format_RGB32);
    image.fill(Qt::red);
    for (int y = 0; y < 32; ++y)
        for (int x = 32; x < 64; ++x)
            image.setPixel(x, y, qRgb(0, 0, 255));
    return image;
}

// A JPEG carrying an EXIF orientation, as a camera held upright writes it.
QByteArray withOrientation(const QByteArray& jpeg, char orientation)
{
    const QByteArray tiff = QByteArray("MM\0\x2A\0\0\0\x08", 8) + QByteArray("\0\x01", 2) +
                            QByteArray("\x01\x12\0\x03\0\0\0\x01\0", 9) + QByteArray(1, orientation) +
                            QByteArray("\0\0", 2) + QByteArray("\0\0\0\0", 4);
    const QByteArray payload = QByteArray("Exif\0\0", 6) + tiff;
    const int length = int(payload.size()) + 2;
    const QByteArray segment = QByteArray("\xFF\xE1", 2) + char(length >> 8) + char(length & 0xFF) + payload;
    return jpeg.left(2) + segment + jpeg.mid(2);
}

bool near(QRgb seen, QRgb wanted)
{
    return std::abs(qRed(seen) - qRed(wanted)) < 24 && std::abs(qGreen(seen) - qGreen(wanted)) < 24 &&
           std::abs(qBlue(seen) - qBlue(wanted)) < 24;
}

}  // namespace

class TestPhotoFile : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

    QString written(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return {};
        return path;
    }

private slots:
    // Whatever its name says, a PNG is read as one, pixel for pixel, its
    // transparent parts taking the paper's colour.
    void pngPixelForPixel()
    {
        QImage image(3, 1, QImage::Format_ARGB32);
        image.setPixel(0, 0, qRgba(200, 100, 50, 255));
        image.setPixel(1, 0, qRgba(0, 0, 0, 0));
        image.setPixel(2, 0, qRgba(1, 2, 3, 255));
        const std::optional<Picture> photo = readPhoto(written("photo.jpg", encoded(image, "png")), clWhite);
        QVERIFY(photo);
        QCOMPARE(photo->width(), 3);
        QCOMPARE(photo->pixel(0, 0), rgb(200, 100, 50));
        QCOMPARE(photo->pixel(1, 0), clWhite);
        QCOMPARE(photo->pixel(2, 0), rgb(1, 2, 3));
    }

    // A camera held upright: the picture turns a quarter clockwise, its left
    // edge on top.
    void jpegTurnedUpright_data()
    {
        QTest::addColumn<char>("orientation");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("red");
        QTest::addColumn<QPoint>("blue");
        QTest::newRow("as taken") << char(1) << QSize(64, 32) << QPoint(8, 16) << QPoint(56, 16);
        QTest::newRow("a quarter clockwise") << char(6) << QSize(32, 64) << QPoint(16, 8) << QPoint(16, 56);
        QTest::newRow("upside down") << char(3) << QSize(64, 32) << QPoint(56, 16) << QPoint(8, 16);
    }
    void jpegTurnedUpright()
    {
        QFETCH(char, orientation);
        QFETCH(QSize, size);
        QFETCH(QPoint, red);
        QFETCH(QPoint, blue);
        const QString path = written("camera.jpeg", withOrientation(encoded(halves(), "jpeg"), orientation));
        const std::optional<Picture> photo = readPhoto(path, clBlack);
        QVERIFY(photo);
        QCOMPARE(QSize(photo->width(), photo->height()), size);
        QVERIFY(near(qColorOf(photo->pixel(red.x(), red.y())).rgb(), qRgb(255, 0, 0)));
        QVERIFY(near(qColorOf(photo->pixel(blue.x(), blue.y())).rgb(), qRgb(0, 0, 255)));
    }

    // Neither PNG nor JPEG: left to the screen to say so.
    void notAPhoto_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("text") << QByteArray("R 255 V 128 B 0\n");
        QTest::newRow("bitmap") << encoded(halves(), "bmp");
        QTest::newRow("empty") << QByteArray();
    }
    void notAPhoto()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(!readPhoto(written("photo.png", bytes), clBlack));
    }

    // Refused with a French message naming the file, nothing decoded.
    void refused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        const QByteArray good = encoded(halves(), "png");
        QTest::newRow("damaged png") << "abime.png" << good.left(good.size() - 30) << "endommagé";
        QTest::newRow("signature alone") << "vide.png" << good.left(8) << "endommagé";
        QTest::newRow("damaged jpeg") << "abime.jpg" << encoded(halves(), "jpeg").left(40) << "endommagé";
        QTest::newRow("huge declared size") << "immense.png" << test::withPngSize(good, 30000, 30000)
                                            << "trop grandes";
        QTest::newRow("missing") << "" << QByteArray() << "introuvable";
    }
    void refused()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        const QString path = name.isEmpty() ? dir.filePath(QStringLiteral("absente.png")) : written(name, bytes);
        try {
            readPhoto(path, clBlack);
            QFAIL("read");
        } catch (const EPlatformError& e) {
            QVERIFY2(e.message().contains(message), qPrintable(e.message()));
            QVERIFY2(e.message().contains(QDir::toNativeSeparators(path)), qPrintable(e.message()));
        }
    }

    void aFolderIsNoPhoto()
    {
        QVERIFY_THROWS_EXCEPTION(EPlatformError, readPhoto(dir.path(), clBlack));
    }
};

QTEST_MAIN(TestPhotoFile)
#include "test_photofile.moc"
