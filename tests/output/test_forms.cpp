// The two forms of printing as they open, and the printer behind them.
#include "Printer.h"
#include "TFrmImprime.h"
#include "TFrmPatience.h"
#include "TRadioGroup.h"

#include <QFile>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <memory>

using namespace prismela;

class TestForms : public QObject {
    Q_OBJECT
private slots:
    void opensCentredOnTheScreen_data()
    {
        QTest::addColumn<bool>("notice");
        QTest::addColumn<QSize>("clientSize");
        QTest::newRow("size dialog") << false << QSize(322, 188);
        QTest::newRow("notice") << true << QSize(388, 179);
    }
    void opensCentredOnTheScreen()
    {
        QFETCH(bool, notice);
        QFETCH(QSize, clientSize);
        std::unique_ptr<QDialog> form;
        if (notice)
            form = std::make_unique<TFrmPatience>();
        else
            form = std::make_unique<TFrmImprime>();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QCOMPARE(form->size(), clientSize);
        const QRect screen = form->screen()->geometry();
        const QRect frame = form->frameGeometry();
        QVERIFY(std::abs(frame.center().x() - screen.center().x()) <= 1);
        QVERIFY(std::abs(frame.center().y() - screen.center().y()) <= 1);
    }

    void noticeStaysOnTop()
    {
        const TFrmPatience notice;
        QVERIFY(notice.windowFlags() & Qt::WindowStaysOnTopHint);
    }

    void sizeDialogStartsAtAQuarterPage()
    {
        const TFrmImprime dialog;
        QCOMPARE(dialog.RGTaille->ItemIndex(), 0);
        QVERIFY(dialog.BitBtn1->isDefault());
    }

    // Qt's printing support is not in the process until the first print
    // asks for a printer; the program must not link it again by mistake.
    void printingSupportComesWithTheFirstPrinter()
    {
        QVERIFY(!printingSupportLoaded());
        const std::unique_ptr<Printer> printer = openPrinter();
        QVERIFY(printer);
        QVERIFY(printingSupportLoaded());
    }

private:
    static bool printingSupportLoaded()
    {
        QFile maps(QStringLiteral("/proc/self/maps"));
        return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6PrintSupport");
    }
};

QTEST_MAIN(TestForms)
#include "test_forms.moc"
