// The printing notice as the pupil sees it: while the print job holds the
// program, the screen shows the notice drawn, its text included, not an
// empty frame. The screen is read from the X server during the job.
#include "output/CaptureOutput.h"
#include "output/Printer.h"
#include "output/TFrmPatience.h"
#include "platform/Application.h"
#include "tests/FakeServices.h"
#include "tests/output/OutputFixture.h"
#include "tests/output/PrintHarness.h"

#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QtTest>

using namespace prismela;
using namespace prismela::test;

namespace {

// A printer whose job, once the page is drawn, holds the program while it
// reads the screen.
class WatchingPrinter final : public Printer {
public:
    explicit WatchingPrinter(std::function<void()> duringTheJob) : m_duringTheJob(std::move(duringTheJob)) {}
    bool choose(const PrintDialog&) override { return true; }
    bool isValid() const override { return true; }
    QString name() const override { return QStringLiteral("watching"); }
    int usablePageWidth() const override { return m_page.width(); }
    void setDocumentTitle(const QString&) override {}
    QPainter* beginDocument() override { return m_painter.begin(&m_page) ? &m_painter : nullptr; }
    bool endDocument() override
    {
        m_painter.end();
        m_duringTheJob();
        return true;
    }
    QString queue() const override { return {}; }
    void setOutputFile(const QString&) override {}
    JobOptions jobOptions() const override { return {}; }

private:
    std::function<void()> m_duringTheJob;
    QImage m_page{1000, 1400, QImage::Format_RGB32};
    QPainter m_painter;
};

}  // namespace

class TestPrintNotice : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server (private_x_server.sh)");
    }

    void noticeIsDrawnBeforeTheJobHolds()
    {
        FakeServices fakes;
        TestPrintForms forms;
        const Surfaces surfaces;
        CaptureOutput output = surfaces.outputOn(forms.forms(), 1, fakes.services());
        QImage shown;
        QImage drawn;
        output.setPrinter(std::make_unique<WatchingPrinter>([&] {
            TFrmPatience& notice = forms.patience;
            // What the X server shows where the notice is, and what the
            // notice draws.
            const QRect client = notice.geometry();
            shown = notice.screen()->grabWindow(0, client.x(), client.y(), client.width(), client.height()).toImage();
            drawn = notice.grab().toImage();
        }));
        answerSizeDialog(forms.sizeForm, -1, Answer::OK);
        output.SPPrintClick();

        QVERIFY(!drawn.isNull());
        QCOMPARE(shown.size(), drawn.size());
        const QImage shownRgb = shown.convertToFormat(QImage::Format_RGB32);
        const QImage drawnRgb = drawn.convertToFormat(QImage::Format_RGB32);
        int differ = 0;
        int red = 0;
        for (int y = 0; y < shownRgb.height(); ++y)
            for (int x = 0; x < shownRgb.width(); ++x) {
                differ += shownRgb.pixel(x, y) != drawnRgb.pixel(x, y);
                red += qRed(shownRgb.pixel(x, y)) > 200 && qGreen(shownRgb.pixel(x, y)) < 80;
            }
        if (differ)
            shown.save(QDir::temp().filePath(QStringLiteral("prismela-notice-shown.png")));
        QCOMPARE(differ, 0);
        // "Impression en cours, patience..." in red.
        QVERIFY2(red > 100, qPrintable(QString::number(red)));
    }
};

int main(int argc, char** argv)
{
    FakeServices fakes;
    Application app(argc, argv, fakes.errors);
    TestPrintNotice test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_printnotice.moc"
