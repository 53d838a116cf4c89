#include "platform/DisplayScale.h"

#include <QGuiApplication>
#include <QList>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace prismela {

namespace {

// The other ways a desktop sets Qt's scale: factors by screen, the older
// switches, the screen's physical resolution. Xft.dpi is outweighed by
// QT_FONT_DPI, set with the zoom.
const char* const kDesktopScales[] = {"QT_SCREEN_SCALE_FACTORS", "QT_AUTO_SCREEN_SCALE_FACTOR",
                                      "QT_ENABLE_HIGHDPI_SCALING", "QT_SCALE_FACTOR_ROUNDING_POLICY",
                                      "QT_USE_PHYSICAL_DPI", "QT_DEVICE_PIXEL_RATIO"};

// "1.5" becomes "2", "0.4" "1"; a word that is no factor is left for Qt to judge.
QByteArray wholeFactor(const QByteArray& factor)
{
    bool read = false;
    const double value = factor.toDouble(&read);
    return read && value > 0 ? QByteArray::number(std::max(1L, std::lround(value))) : factor;
}

// A factor by screen, "1.5;2" or "HDMI-1=1.5;DP-1=1", each made whole.
QByteArray wholeScreenFactors(const QByteArray& factors)
{
    QList<QByteArray> screens = factors.split(';');
    for (QByteArray& screen : screens) {
        const qsizetype named = screen.lastIndexOf('=') + 1;
        screen = screen.left(named) + wholeFactor(screen.mid(named));
    }
    return screens.join(';');
}

void makeWhole(const char* name, QByteArray (*whole)(const QByteArray&))
{
    if (qEnvironmentVariableIsSet(name))
        qputenv(name, whole(qgetenv(name)));
}

}  // namespace

std::optional<ZoomChoice> readZoom(const QString& value)
{
    if (value == QLatin1String("auto"))
        return ZoomChoice{0, true};
    // The decimal comma as a French teacher writes it, or the point.
    QString number = value;
    number.replace(QLatin1Char(','), QLatin1Char('.'));
    static const QRegularExpression wholeOrHalf(QStringLiteral("^[1-9](\\.(0|5))?$"));
    if (!wholeOrHalf.match(number).hasMatch())
        return std::nullopt;
    const double factor = number.toDouble();
    if (factor < 1 || factor > kLargestZoom)
        return std::nullopt;
    return ZoomChoice{factor, false};
}

QString zoomValuesText()
{
    return QStringLiteral("un nombre de 1 à 4 par demis, comme 2 ou 1,5, ou auto");
}

bool isWholeZoom(double factor)
{
    return factor == std::floor(factor);
}

double zoomToFit(const ScreenRoom& room, QSize client)
{
    for (int halves = 2 * kLargestZoom; halves > 2; --halves) {
        const double zoom = halves / 2.0;
        const QSize framed = QSize(int(std::ceil(client.width() * zoom)), int(std::ceil(client.height() * zoom))) +
                             room.frame;
        if (framed.width() <= room.area.width() && framed.height() <= room.area.height())
            return zoom;
    }
    return 1;
}

QString zoomTooLargeWarning(double zoom, const ScreenRoom& room, QSize client)
{
    const QSize framed = client * zoom + room.frame;
    if (framed.width() <= room.area.width() && framed.height() <= room.area.height())
        return {};
    return QStringLiteral("prismela : agrandie %1 fois, la fenêtre ne tient pas dans l'écran (%2 x %3) ; elle est "
                          "placée en haut à gauche. Le plus grand agrandissement qui y tient est %4 (--zoom %4).")
        .arg(zoom)
        .arg(room.area.width())
        .arg(room.area.height())
        .arg(zoomToFit(room, client));
}

void settleScale(double zoom)
{
    // A screen of 144 dpi gives 2, not 1.5: every pixel a whole block.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    qunsetenv("QT_SCALE_FACTOR_ROUNDING_POLICY");
    if (zoom == 0) {
        // Qt rounds the factor it reads from the screen, not those it is given.
        makeWhole("QT_SCALE_FACTOR", wholeFactor);
        makeWhole("QT_SCREEN_SCALE_FACTORS", wholeScreenFactors);
        return;
    }
    for (const char* name : kDesktopScales)
        qunsetenv(name);
    // The screen itself counts for 1, whatever Xft.dpi says; the zoom does the rest.
    qputenv("QT_FONT_DPI", "96");
    qputenv("QT_SCALE_FACTOR", QByteArray::number(zoom));
}

}  // namespace prismela
