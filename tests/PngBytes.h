#pragma once
// PNG files made wrong on purpose, for the tests of what the program opens.
#include <QByteArray>

#include <cstdint>

namespace prismela::test {

inline std::uint32_t crc32Of(const QByteArray& bytes)
{
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        crc ^= std::uint8_t(byte);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A PNG whose header declares another size, its checksum made right again.
inline QByteArray withPngSize(QByteArray png, quint32 width, quint32 height)
{
    const auto put32 = [&png](int at, quint32 v) {
        for (int i = 0; i < 4; ++i)
            png[at + i] = char((v >> (24 - 8 * i)) & 0xFF);
    };
    put32(16, width);
    put32(20, height);
    put32(29, crc32Of(png.mid(12, 17)));  // over "IHDR" and its 13 bytes
    return png;
}

}  // namespace prismela::test
