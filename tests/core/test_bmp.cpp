/*
 * Builds BMP files in memory, hands them to the decoder, the checker and the in-place drawing, and
 * compares the pixels or the error that come back. Good files mostly come from encodeBmp; variants
 * are made by overwriting header fields at fixed byte offsets or by cutting the bytes short. Where
 * a test asks both, decodeBmp and checkBmp must agree on a file, and drawBmp must match the source
 * picture drawn through Canvas. The tests share no changing state and can run in any order.
 */
#include "core/Bmp.h"
#include "core/Canvas.h"

#include <QTest>

#include <memory>

using namespace prismela;

// Lets test columns hold these two types. The macro has to stand outside every namespace; the
// vector is the type that Bytes names below.
Q_DECLARE_METATYPE(prismela::BmpError)
Q_DECLARE_METATYPE(std::vector<std::uint8_t>)

namespace {

using Bytes = std::vector<std::uint8_t>;

// Writes the low 16 bits of v, low byte first as BMP stores its numbers. The bytes must exist
// already, since nothing here grows the vector.
void put16(Bytes& b, std::size_t at, std::uint32_t v)
{
    b[at] = std::uint8_t(v);
    b[at + 1] = std::uint8_t(v >> 8);
}

void put32(Bytes& b, std::size_t at, std::uint32_t v)
{
    put16(b, at, v & 0xFFFF);
    put16(b, at + 2, v >> 16);
}

std::uint32_t get32(const Bytes& b, std::size_t at)
{
    // The fourth byte is widened to unsigned before the shift, because 0x80 or more shifted by 24
    // would reach the sign bit of an int.
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (std::uint32_t(b[at + 3]) << 24);
}

// A picture using `palette` (or any colour when empty), whose width makes
// rows end in the middle of a byte and of a word.
Picture pattern(int w, int h, std::span<const TColor> palette)
{
    Picture p(w, h);
    // With two colours the index (3x + y) % 2 alternates along rows and columns; with sixteen, the
    // step of 3 still makes neighbours differ, so a shifted row or swapped pixels show.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            p.setPixel(x, y, palette.empty() ? rgb(x * 37 % 256, y * 91 % 256, (x + y) * 13 % 256)
                                             : palette[std::size_t(x * 3 + y) % palette.size()]);
    return p;
}

// A 40-byte-header file whose pixel rows are stored top first.
Bytes topDown(const Picture& p, int bpp, std::span<const TColor> palette)
{
    Bytes bytes = encodeBmp(p, bpp, palette);
    const std::size_t offset = get32(bytes, 10);
    // Worked out from the file itself, so the padding of each row is included. This needs rows
    // that run to the end of the file and a height above zero.
    const std::size_t rowBytes = (bytes.size() - offset) / std::size_t(p.height());
    // Swaps the outermost rows and moves inwards: a height of 4 swaps rows 0 and 3, then 1 and 2.
    // An odd height leaves its middle row in place.
    for (int y = 0; y < p.height() / 2; ++y)
        std::swap_ranges(bytes.begin() + std::ptrdiff_t(offset + y * rowBytes),
                         bytes.begin() + std::ptrdiff_t(offset + (y + 1) * rowBytes),
                         bytes.begin() + std::ptrdiff_t(offset + (p.height() - 1 - y) * rowBytes));
    // A negative height at byte 22 marks rows stored top first; -4 is written as 0xFFFFFFFC.
    // Without it the swapped rows would decode upside down.
    put32(bytes, 22, std::uint32_t(-p.height()));
    return bytes;
}

const TColor kTwo[] = {clBlack, clWhite};

// 74 bytes: 14 + 40 of headers, 8 of colour table, then three rows of 4. The offsets and lengths
// in refused_data count on this layout.
Bytes sample()
{
    return encodeBmp(pattern(5, 3, kTwo), 1, kTwo);
}

}  // namespace

class TestBmp : public QObject {
    Q_OBJECT
private slots:
    void roundTrip_data()
    {
        QTest::addColumn<int>("bpp");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("topFirst");
        // The widths test how rows end. At 1 bit, 33 pixels spill into a fifth byte and the row is
        // padded to 8; at 24 bits, widths 1, 2 and 5 need 1, 2 and 1 bytes of padding.
        const std::pair<int, QList<int>> depths[] = {{1, {1, 9, 33}}, {4, {1, 7}}, {8, {3, 5}}, {24, {1, 2, 5}}, {32, {3}}};
        for (const auto& [bpp, widths] : depths)
            for (const int width : widths)
                for (const bool topFirst : {false, true})
                    QTest::addRow("%d bpp, %d wide%s", bpp, width, topFirst ? ", top down" : "")
                        << bpp << width << topFirst;
    }

    void roundTrip()
    {
        QFETCH(int, bpp);
        QFETCH(int, width);
        QFETCH(bool, topFirst);
        const auto palette = bpp == 1 ? std::span<const TColor>(kTwo)
                           : bpp <= 8 ? standardPalette16()
                                      : std::span<const TColor>();
        const Picture picture = pattern(width, 4, palette);
        const Bytes bytes = topFirst ? topDown(picture, bpp, palette) : encodeBmp(picture, bpp, palette);
        const DecodedBmp decoded = decodeBmp(bytes);
        QCOMPARE(decoded.error, BmpError::None);
        QCOMPARE(checkBmp(bytes), BmpError::None);
        QCOMPARE(decoded.info.bitsPerPixel, bpp);
        QCOMPARE(decoded.info.topDown, topFirst);
        // The table is expected in full however few colours were given: an 8-bit file encoded from
        // sixteen reads back with 256. Above 8 bits there is none.
        QCOMPARE(decoded.info.palette.size(), bpp <= 8 ? std::size_t(1) << bpp : 0);
        QVERIFY(decoded.picture == picture);
    }

    // 32-bit files with their channel masks, in the usual order and in another.
    void bitfields_data()
    {
        QTest::addColumn<QList<std::uint32_t>>("masks");  // red, green, blue
        QTest::addColumn<BmpError>("error");
        QTest::addColumn<TColor>("colour");  // of the pixel stored as bytes 10 20 30 40
        QTest::newRow("BGRX") << QList<std::uint32_t>{0xFF0000, 0xFF00, 0xFF} << BmpError::None << rgb(0x30, 0x20, 0x10);
        // These masks sit one byte higher than the row above, so red comes from the fourth stored
        // byte, 0x40, and the first byte goes unused.
        QTest::newRow("XBGR") << QList<std::uint32_t>{0xFF000000, 0xFF0000, 0xFF00} << BmpError::None
                              << rgb(0x40, 0x30, 0x20);
        QTest::newRow("565-like masks") << QList<std::uint32_t>{0xF800, 0x7E0, 0x1F} << BmpError::Unsupported << clBlack;
    }

    void bitfields()
    {
        QFETCH(QList<std::uint32_t>, masks);
        QFETCH(BmpError, error);
        QFETCH(TColor, colour);
        Bytes bytes = encodeBmp(Picture(1, 1), 32);
        put32(bytes, 30, 3);  // BI_BITFIELDS
        // Makes room for three 4-byte masks after the headers. The pixel moves from byte 54 to
        // byte 66, so the offset at byte 10 has to follow.
        bytes.insert(bytes.begin() + 54, 12, 0);
        for (int i = 0; i < 3; ++i)
            put32(bytes, 54 + 4 * std::size_t(i), masks[i]);
        put32(bytes, 10, 66);
        put32(bytes, 66, 0x40302010);
        const DecodedBmp decoded = decodeBmp(bytes);
        QCOMPARE(decoded.error, error);
        if (error == BmpError::None)
            QCOMPARE(decoded.picture.pixel(0, 0), colour);
    }

    // Damaged and hostile files: each is refused with its reason, before any
    // pixel is read past the end or any large allocation is made.
    void refused_data()
    {
        QTest::addColumn<Bytes>("bytes");
        QTest::addColumn<BmpError>("error");

        const Bytes good = sample();
        // Changes one field in a copy of the good file. Size 2 is for 16-bit fields: a 4-byte
        // write to the planes at 26 would also overwrite the depth at 28.
        auto edited = [&good](std::size_t at, std::uint32_t value, int size = 4) {
            Bytes b = good;
            size == 2 ? put16(b, at, value) : put32(b, at, value);
            return b;
        };
        auto cut = [&good](std::size_t length) { return Bytes(good.begin(), good.begin() + std::ptrdiff_t(length)); };

        QTest::newRow("empty") << Bytes{} << BmpError::NotBitmap;
        QTest::newRow("no signature") << edited(0, 'P' | ('K' << 8), 2) << BmpError::NotBitmap;
        // The next three cuts end inside the 14-byte file header, the info header that ends at
        // byte 54 and the colour table that ends at byte 62.
        QTest::newRow("cut in the file header") << cut(10) << BmpError::Truncated;
        QTest::newRow("cut in the info header") << cut(30) << BmpError::Truncated;
        QTest::newRow("cut in the colour table") << cut(58) << BmpError::Truncated;
        QTest::newRow("last byte missing") << cut(good.size() - 1) << BmpError::Truncated;
        QTest::newRow("pixels said to lie past the end") << edited(10, 0x7FFFFFF0) << BmpError::Truncated;
        QTest::newRow("unknown header size") << edited(14, 20) << BmpError::NotBitmap;
        QTest::newRow("two planes") << edited(26, 2, 2) << BmpError::NotBitmap;
        QTest::newRow("no width") << edited(18, 0) << BmpError::NotBitmap;
        QTest::newRow("negative width") << edited(18, std::uint32_t(-5)) << BmpError::NotBitmap;
        QTest::newRow("pixels inside the header") << edited(10, 20) << BmpError::NotBitmap;
        QTest::newRow("huge width") << edited(18, 0x7FFFFFFF) << BmpError::TooLarge;
        // Read as signed, this is the lowest 32-bit value, whose negation does not fit in 32 bits,
        // so the height cannot simply be turned positive.
        QTest::newRow("huge height, top down") << edited(22, 0x80000000) << BmpError::TooLarge;
        // Such a picture would also need far more bytes than the file has, so the expected answer
        // requires the size limit to be tested before the length.
        QTest::newRow("too many pixels") << [&] {
            Bytes b = edited(18, 10000);
            put32(b, 22, 10000);
            return b;
        }() << BmpError::TooLarge;
        // Bytes 28 and 29 hold the bits per pixel.
        for (const std::uint32_t bpp : {0u, 2u, 16u, 64u, 0x0101u})
            QTest::addRow("%u bits per pixel", bpp) << edited(28, bpp, 2) << BmpError::Unsupported;
        QTest::newRow("run-length compression") << edited(30, 1) << BmpError::Unsupported;
    }

    void refused()
    {
        QFETCH(Bytes, bytes);
        QFETCH(BmpError, error);
        // A copy of exactly that size, so that the sanitizers see any read past it.
        auto exact = std::make_unique<std::uint8_t[]>(bytes.size());
        std::copy(bytes.begin(), bytes.end(), exact.get());
        const DecodedBmp decoded = decodeBmp(std::span(exact.get(), bytes.size()));
        QCOMPARE(decoded.error, error);
        QCOMPARE(checkBmp(std::span(exact.get(), bytes.size())), error);
        QVERIFY(decoded.picture.isEmpty());
    }

    // Decoded straight onto a surface: the same pixels as the decoded picture
    // drawn there, wherever it lies and however much of it the edges cut.
    void drawnInPlace_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<bool>("topFirst");
        // A 7 x 4 picture goes on a 12 x 8 surface. At x = -3 the first visible column is 3, the
        // low half of a byte at 4 bits, so drawing starts in the middle of a byte. At x = 12 the
        // picture begins just past the right edge.
        const std::pair<const char*, QPoint> places[] = {
            {"inside", {2, 1}},       {"at the origin", {0, 0}}, {"cut on the left", {-3, 2}},
            {"cut on the right", {9, 0}}, {"cut at the top", {1, -2}}, {"cut at the bottom", {0, 6}},
            {"cut on every side", {-1, -1}}, {"wholly outside", {12, 3}}, {"far above", {0, -40}},
        };
        for (const auto& [name, at] : places)
            for (const bool topFirst : {false, true})
                QTest::addRow("%s%s", name, topFirst ? ", top down" : "") << at.x() << at.y() << topFirst;
    }

    void drawnInPlace()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(bool, topFirst);
        const Picture picture = pattern(7, 4, standardPalette16());
        const Bytes bytes = topFirst ? topDown(picture, 4, standardPalette16()) : encodeBmp(picture, 4, standardPalette16());
        // Both surfaces start aqua and are compared whole, so stray writes around the clipped
        // picture count as well.
        Picture expected(12, 8, clAqua);
        Canvas(expected).Draw(x, y, picture);
        Picture drawn(12, 8, clAqua);
        QCOMPARE(drawBmp(bytes, drawn.view(), x, y), BmpError::None);
        QVERIFY(drawn == expected);
    }

    void refusedFileDrawsNothing()
    {
        Bytes bytes = sample();
        // Only padding of the last stored row is lost, yet the file is refused. The surface must
        // stay untouched, so the length has to be checked before any row is drawn.
        bytes.pop_back();
        Picture drawn(6, 4, clAqua);
        QCOMPARE(drawBmp(bytes, drawn.view(), 0, 0), BmpError::Truncated);
        QVERIFY(drawn == Picture(6, 4, clAqua));
    }

    void shortColourTable()
    {
        // A 4-bit file that lists two colours: the indexes past them read black.
        Picture picture(4, 1);
        const TColor used[] = {clRed, clWhite, clBlue};
        for (int x = 0; x < 4; ++x)
            picture.setPixel(x, 0, used[x % 3]);
        Bytes bytes = encodeBmp(picture, 4, used);
        // Bytes 46 to 49 hold the number of colours used. The pixels keep their indexes 0, 1, 2,
        // 0, so the third now points past the table while the fourth is still red.
        put32(bytes, 46, 2);
        const DecodedBmp decoded = decodeBmp(bytes);
        QCOMPARE(decoded.error, BmpError::None);
        QCOMPARE(decoded.info.palette.size(), std::size_t(2));
        QCOMPARE(decoded.picture.pixel(0, 0), clRed);
        QCOMPARE(decoded.picture.pixel(2, 0), clBlack);
        QCOMPARE(decoded.picture.pixel(3, 0), clRed);
    }

    // Width and height take 2 bytes each here, and the pixels start at 14 + 12 + 6 = 32. Bits
    // count from the high end: 0x40 begins 010 and 0xA0 begins 101. Column 1 differs between the
    // rows, so a wrong row order fails.
    void coreHeader()
    {
        // The old 12-byte header with a 3-byte colour table: 3 x 2, 1 bit.
        const Bytes bytes{'B', 'M', 40, 0, 0, 0, 0, 0, 0, 0, 32, 0, 0, 0,  //
                          12, 0, 0, 0, 3, 0, 2, 0, 1, 0, 1, 0,             //
                          0, 0, 0xFF, 0xFF, 0, 0,                          // red, blue
                          0x40, 0, 0, 0,                                   // bottom row: red blue red
                          0xA0, 0, 0, 0};                                  // top row: blue red blue
        const DecodedBmp decoded = decodeBmp(bytes);
        QCOMPARE(decoded.error, BmpError::None);
        QCOMPARE(decoded.picture.width(), 3);
        QCOMPARE(decoded.picture.pixel(0, 0), clBlue);
        QCOMPARE(decoded.picture.pixel(1, 0), clRed);
        QCOMPARE(decoded.picture.pixel(1, 1), clBlue);
    }

    void encoderRefusesOtherDepths()
    {
        // An unsupported depth is reported by an empty vector, not by an error code.
        QVERIFY(encodeBmp(Picture(2, 2), 16).empty());
    }
};

QTEST_APPLESS_MAIN(TestBmp)
#include "test_bmp.moc"
