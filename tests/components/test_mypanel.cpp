#include "TMyPanel.h"

#include <QApplication>
#include <QPainter>
#include <QTest>

using namespace prismela;

namespace {

// What a repaint must leave: the panel colour with the caption written
// centred in black, drawn here from scratch.
QImage expectedSurface(const TMyPanel& panel)
{
    QImage image(panel.size(), QImage::Format_RGBX8888);
    image.fill(QColor(redOf(panel.Color()), greenOf(panel.Color()), blueOf(panel.Color())));
    QPainter painter(&image);
    painter.setFont(panel.font());
    painter.setPen(Qt::black);
    painter.drawText(image.rect(), Qt::AlignCenter, panel.Caption());
    return image;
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
        QImage expected(185, 121, QImage::Format_RGBX8888);
        expected.fill(QColor(0, 255, 255));
        QCOMPARE(panel.surfaceImage(), expected);
    }
};

QTEST_MAIN(TestMyPanel)
#include "test_mypanel.moc"
