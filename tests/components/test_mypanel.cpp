#include "components/TMyPanel.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QTest>

using namespace prismela;

namespace {

// What a repaint must leave: the panel colour with the caption written
// centred in black, drawn here from scratch, in the backing store's format
// that the surface keeps so that showing it is a copy.
QImage expectedSurface(const TMyPanel& panel)
{
    QImage image(panel.size(), QImage::Format_RGB32);
    image.fill(QColor(redOf(panel.Color()), greenOf(panel.Color()), blueOf(panel.Color())));
    QPainter painter(&image);
    painter.setFont(panel.font());
    painter.setPen(Qt::black);
    painter.drawText(image.rect(), Qt::AlignCenter, panel.Caption());
    return image;
}

// A panel that counts the messages reaching the handling it inherits.
class ProbePanel : public TMyPanel {
public:
    int inherited = 0;

protected:
    void customEvent(QEvent*) override { ++inherited; }
};

// Sends a panel message and tells what became of it.
struct Delivery {
    int handler = 0;  // 1 to 8 for OnWMUser1 to OnWMUser8, 9 for OnWMMouseTrack, 0 for none
    qintptr result = -1;
    bool inherited = false;
};

Delivery deliver(int type, bool handlersAssigned)
{
    ProbePanel panel;
    Delivery seen;
    // Each handler answers with its parameters, so that the record it was
    // given shows in the result.
    const auto handlerNumber = [&seen](int number) {
        return [&seen, number](TMessage& m) {
            seen.handler = number;
            m.Result = qintptr(m.WParam) * 100 + m.LParam;
        };
    };
    if (handlersAssigned) {
        for (std::size_t i = 0; i < panel.OnWMUser.size(); ++i)
            panel.OnWMUser[i] = handlerNumber(int(i) + 1);
        panel.OnWMMouseTrack = handlerNumber(9);
    }
    MessageEvent message(type, 4, 2);
    message.message.Result = -1;
    QApplication::sendEvent(&panel, &message);
    seen.result = message.message.Result;
    seen.inherited = panel.inherited > 0;
    return seen;
}

}  // namespace

class TestMyPanel : public QObject {
    Q_OBJECT
private slots:
    // Each change between two repaints, which the panel sees only then:
    // the caption written again must be the one of the new state.
    void captionFollowsEachChange_data()
    {
        using Change = std::function<void(TMyPanel&)>;
        QTest::addColumn<Change>("change");
        QTest::newRow("nothing") << Change([](TMyPanel&) {});
        QTest::newRow("caption") << Change([](TMyPanel& p) { p.SetCaption(QStringLiteral("Plage")); });
        QTest::newRow("colour") << Change([](TMyPanel& p) { p.SetColor(clAqua); });
        QTest::newRow("font") << Change([](TMyPanel& p) {
            QFont f = p.font();
            f.setPixelSize(f.pixelSize() > 0 ? f.pixelSize() + 9 : 30);
            p.setFont(f);
        });
        QTest::newRow("size") << Change([](TMyPanel& p) { p.resize(120, 41); });
        QTest::newRow("no caption") << Change([](TMyPanel& p) { p.SetCaption(QString()); });
    }

    void captionFollowsEachChange()
    {
        QFETCH(std::function<void(TMyPanel&)>, change);
        TMyPanel panel;
        panel.resize(185, 121);
        panel.SetCaption(QStringLiteral("MPPlageAdd"));
        panel.Repaint();
        QCOMPARE(panel.surfaceImage(), expectedSurface(panel));
        // A drawing over the caption, which the next repaint must cover.
        panel.canvas().brush.setColor(clRed);
        panel.canvas().FillRect(0, 0, panel.width(), panel.height());
        change(panel);
        panel.Repaint();
        QCOMPARE(panel.surfaceImage(), expectedSurface(panel));
    }

    // The surface is made when first needed: a capture of a panel never
    // painted, or a drawing after a resize with no repaint, finds it at the
    // panel's size in the panel's colour.
    void surfaceFollowsThePanelSize_data()
    {
        QTest::addColumn<bool>("paintedFirst");
        QTest::newRow("never painted") << false;
        QTest::newRow("resized after a paint") << true;
    }

    void surfaceFollowsThePanelSize()
    {
        QFETCH(bool, paintedFirst);
        TMyPanel panel;
        panel.SetColor(clAqua);
        if (paintedFirst) {
            panel.resize(40, 30);
            panel.Repaint();
        }
        panel.resize(185, 121);
        QCOMPARE(panel.canvas().width(), 185);
        QCOMPARE(panel.canvas().height(), 121);
        QImage expected(185, 121, QImage::Format_RGB32);
        expected.fill(QColor(0, 255, 255));
        QCOMPARE(panel.surfaceImage(), expected);
    }

    // The eight user messages are the panel's own, answered by their
    // handler or with 0; the numbers around them and an unanswered
    // "MouseTrack" go on to the inherited handling untouched.
    void messagesReachTheirHandler_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("assigned");
        QTest::addColumn<int>("handler");
        QTest::addColumn<qintptr>("result");
        QTest::addColumn<bool>("inherited");
        const int first = TMyPanel::kFirstUserMessage;
        const int last = TMyPanel::kLastUserMessage;
        const int track = TMyPanel::mouseTrackMessage();
        QTest::newRow("user + 101") << first << true << 1 << qintptr(402) << false;
        QTest::newRow("user + 105") << first + 4 << true << 5 << qintptr(402) << false;
        QTest::newRow("user + 108") << last << true << 8 << qintptr(402) << false;
        QTest::newRow("user + 101, no handler") << first << false << 0 << qintptr(0) << false;
        QTest::newRow("user + 108, no handler") << last << false << 0 << qintptr(0) << false;
        QTest::newRow("user + 100") << first - 1 << true << 0 << qintptr(-1) << true;
        QTest::newRow("user + 109") << last + 1 << true << 0 << qintptr(-1) << true;
        QTest::newRow("MouseTrack") << track << true << 9 << qintptr(402) << false;
        QTest::newRow("MouseTrack, no handler") << track << false << 0 << qintptr(-1) << true;
    }

    void messagesReachTheirHandler()
    {
        QFETCH(int, type);
        QFETCH(bool, assigned);
        QFETCH(int, handler);
        QFETCH(qintptr, result);
        QFETCH(bool, inherited);
        const Delivery seen = deliver(type, assigned);
        QCOMPARE(seen.handler, handler);
        QCOMPARE(seen.result, result);
        QCOMPARE(seen.inherited, inherited);
    }

    // The pointer coming over the panel and leaving it reach their handlers
    // as a message record of their own kind.
    void enterAndLeaveReachTheirHandlers()
    {
        TMyPanel panel;
        QList<int> seen;
        panel.OnMouseEnter = [&seen](TMessage& m) { seen << m.Msg; };
        panel.OnMouseLeave = [&seen](TMessage& m) { seen << -m.Msg; };
        QEnterEvent enter(QPointF(3, 3), QPointF(3, 3), QPointF(3, 3));
        QApplication::sendEvent(&panel, &enter);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&panel, &leave);
        QCOMPARE(seen, QList<int>({int(QEvent::Enter), -int(QEvent::Leave)}));
    }

    // OnPaint draws after the panel has filled itself and written its
    // caption, with the brush left in the panel colour and no fill.
    void onPaintDrawsOverThePlainPanel()
    {
        TMyPanel panel;
        panel.resize(60, 40);
        panel.SetColor(clOlive);
        panel.SetCaption(QStringLiteral("MPLumino"));
        TColor brushColour = clWhite;
        bool filling = true;
        panel.OnPaint = [&] {
            brushColour = panel.canvas().brush.color();
            filling = panel.canvas().brush.style() != BrushStyle::Clear;
            panel.canvas().SetPixel(0, 0, clRed);
        };
        panel.Repaint();
        QCOMPARE(brushColour, clOlive);
        QVERIFY(!filling);
        QImage expected = expectedSurface(panel);
        expected.setPixelColor(0, 0, QColor(255, 0, 0));
        QCOMPARE(panel.surfaceImage(), expected);
    }

    // On a zoomed screen Qt rounds the position it gives the panel to whole
    // points; the pixel under the pointer is the one whose block holds the
    // device pixel, found from the position in the window.
    void pointerFallsInItsPixelsBlock_data()
    {
        QTest::addColumn<QPointF>("given");     // as Qt gives it to the panel
        QTest::addColumn<QPointF>("inWindow");  // the panel lies at (10, 20)
        QTest::addColumn<QPoint>("pixel");
        QTest::newRow("1x") << QPointF(6, 6) << QPointF(16, 26) << QPoint(6, 6);
        QTest::newRow("2x, second half of pixel 5, rounded up by Qt") << QPointF(6, 6) << QPointF(15.5, 25.5) << QPoint(5, 5);
        QTest::newRow("3x, last third of pixel 5") << QPointF(6, 6) << QPointF(15 + 2 / 3.0, 26) << QPoint(5, 6);
        QTest::newRow("3x, first third of pixel 6") << QPointF(6, 6) << QPointF(16, 26 + 1 / 3.0) << QPoint(6, 6);
        QTest::newRow("made by hand, no window position") << QPointF(6, 7) << QPointF(6, 7) << QPoint(6, 7);
    }

    void pointerFallsInItsPixelsBlock()
    {
        QFETCH(QPointF, given);
        QFETCH(QPointF, inWindow);
        QFETCH(QPoint, pixel);
        QWidget window;
        auto* panel = new TMyPanel(&window);
        panel->setGeometry(10, 20, 100, 80);
        QPoint seen(-1, -1);
        QObject::connect(panel, &TMyPanel::mouseDown, [&seen](const MouseEvent& m) { seen = {m.x, m.y}; });
        QMouseEvent press(QEvent::MouseButtonPress, given, inWindow, inWindow, Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(panel, &press);
        QCOMPARE(seen, pixel);
    }
};

QTEST_MAIN(TestMyPanel)
#include "test_mypanel.moc"
