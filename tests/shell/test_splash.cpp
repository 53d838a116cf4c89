/*
 * Checks the splash box as the user meets it: its place on the screen, its texts and frames, where
 * the focus goes, and what closes it. Each test builds its own TFrmSplash and reaches the controls
 * by object name through child(). The fonts are prepared once before the first test, because the
 * text measurements depend on them. The closing tests run the box modally through execWhile(),
 * which acts from inside the loop and ends it if the box stays open; the banner test shows the box
 * without a loop.
 */
#include "components/TLabel3D.h"
#include "shell/StartUp.h"
#include "shell/TFrmSplash.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

using namespace prismela;

namespace {

// findChild() searches the whole tree below the box, so controls nested in a panel are found as
// well. An unknown name gives null, after a warning that says which one it was.
QWidget* child(const QWidget& box, const QString& name)
{
    auto* widget = box.findChild<QWidget*>(name);
    if (!widget)
        qWarning("no control named %s", qPrintable(name));
    return widget;
}

// Runs `during` once the box's modal loop has started, then gives the loop
// a moment; if the box is still open it is closed so that the test goes on.
int execWhile(TFrmSplash& box, const std::function<void()>& during, bool* stayedOpen = nullptr)
{
    // Queued before exec() blocks, so it fires from inside the modal loop. When `during` closes
    // the box, exec() can return before the 50 ms timer fires and `stayedOpen` keeps the caller's
    // value, which is why callers start it at false. Having the box as context cancels a pending
    // timer once the box is destroyed.
    QTimer::singleShot(0, &box, [&] {
        during();
        QTimer::singleShot(50, &box, [&] {
            if (stayedOpen)
                *stayedOpen = box.isVisible();
            if (box.isVisible())
                box.done(QDialog::Rejected);
        });
    });
    return box.exec();
}

}  // namespace

class TestSplash : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The program's font substitutes, so that texts measure as they will.
        prepareApplication(*qobject_cast<QApplication*>(QCoreApplication::instance()));
    }

    void window()
    {
        TFrmSplash box;
        QCOMPARE(box.size(), QSize(484, 180));
        QCOMPARE(child(box, "Panel1")->geometry(), QRect(1, 1, 482, 178));
        QVERIFY(box.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(box.windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(box.windowTitle().isEmpty());

        // Centred on the full screen, not on the area left by task bars. On a 1920 by 1080 screen
        // at the origin this gives (718, 450).
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QCOMPARE(box.pos(), screen.topLeft() + QPoint((screen.width() - 484) / 2, (screen.height() - 180) / 2));
    }

    void title()
    {
        TFrmSplash box;
        auto* title = qobject_cast<TLabel3D*>(child(box, "Label3D1"));
        QVERIFY(title);
        QCOMPARE(title->Caption(), QStringLiteral("Prismela"));
        QCOMPARE(title->geometry(), QRect(82, 2, 182, 44));
        QCOMPARE(title->LabelStyle(), lsRaised);
        QCOMPARE(title->Offset(), 1);
        QVERIFY(!title->AsButton());
        QCOMPARE(title->font().pixelSize(), 37);
        QVERIFY(title->font().bold());
        QCOMPARE(title->palette().color(QPalette::WindowText), QColor(Qt::blue));

        auto* version = qobject_cast<QLabel*>(child(box, "LabelVersion"));
        QCOMPARE(version->text(), QStringLiteral("Version 2.4 pour Win9.x, NT - 06/2001"));
        // Fixes the right edge, not the left: the width may follow the text, and the line still
        // ends at 260.
        QCOMPARE(version->x() + version->width(), 260);
        QCOMPARE(version->y(), 43);
        QCOMPARE(version->font().pixelSize(), 8);
        // A label narrower than its size hint would cut the text.
        QVERIFY(version->width() >= version->sizeHint().width());

        auto* icon = qobject_cast<QLabel*>(child(box, "Image1"));
        QCOMPARE(icon->geometry(), QRect(15, 10, 32, 32));
        QCOMPARE(icon->pixmap().size(), QSize(32, 32));
    }

    // `frame` is the bevel that must hold the line and `besides` a neighbouring one that it must
    // not touch; an empty name skips that second check.
    void contactLinesStayInTheirFrames_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QString>("besides");

        QTest::newRow("publisher") << "Label2" << QPoint(13, 58) << "Bevel2" << "Bevel3";
        QTest::newRow("street") << "Label1" << QPoint(13, 74) << "Bevel2" << "Bevel3";
        QTest::newRow("town") << "Label3" << QPoint(10, 91) << "Bevel2" << "Bevel3";
        QTest::newRow("telephone") << "Label4" << QPoint(165, 66) << "Bevel3" << "";
        QTest::newRow("fax") << "Label5" << QPoint(165, 85) << "Bevel3" << "";
    }
    void contactLinesStayInTheirFrames()
    {
        QFETCH(QString, label);
        QFETCH(QPoint, at);
        QFETCH(QString, frame);
        QFETCH(QString, besides);

        TFrmSplash box;
        auto* line = qobject_cast<QLabel*>(child(box, label));
        QVERIFY(line);
        QVERIFY(!line->text().isEmpty());
        QCOMPARE(line->pos(), at);
        QCOMPARE(line->font().pixelSize(), 13);
        // Measures the text itself from the label's corner, since the label's own rectangle may be
        // larger or smaller than what is written in it.
        const QRect text(line->pos(), line->fontMetrics().size(0, line->text()));
        // Takes one pixel off each side, so that text lying on the frame's line counts as outside.
        const QRect inside = child(box, frame)->geometry().adjusted(1, 1, -1, -1);
        QVERIFY2(inside.contains(text), qPrintable(line->text()));
        if (!besides.isEmpty())
            QVERIFY2(!child(box, besides)->geometry().intersects(text), qPrintable(line->text()));
    }

    void onlyTheButtonTakesFocus()
    {
        TFrmSplash box;
        auto* button = qobject_cast<QPushButton*>(child(box, "BBClose"));
        QCOMPARE(button->geometry(), QRect(307, 10, 169, 159));
        QCOMPARE(button->iconSize(), QSize(151, 124));
        QVERIFY(button->text().isEmpty());
        QVERIFY(button->isDefault());
        // Covers nested controls too, so a label or panel added later fails here if it accepts the
        // focus.
        for (const QWidget* w : box.findChildren<QWidget*>())
            if (w != button)
                QVERIFY2(w->focusPolicy() == Qt::NoFocus, qPrintable(w->objectName()));
        box.show();
        QVERIFY(QTest::qWaitForWindowActive(&box));
        QCOMPARE(box.focusWidget(), button);
    }

    void closing_data()
    {
        QTest::addColumn<int>("key");  // 0: a mouse click on the button
        QTest::addColumn<bool>("closes");

        QTest::newRow("Enter") << int(Qt::Key_Return) << true;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << true;
        QTest::newRow("click") << 0 << true;
        // QDialog rejects on Escape by default, so this row holds only while the box suppresses
        // that.
        QTest::newRow("Escape") << int(Qt::Key_Escape) << false;
        QTest::newRow("space on the button") << int(Qt::Key_Space) << true;
    }
    void closing()
    {
        QFETCH(int, key);
        QFETCH(bool, closes);

        TFrmSplash box;
        auto* button = qobject_cast<QPushButton*>(child(box, "BBClose"));
        bool stayedOpen = false;
        const int result = execWhile(
            box,
            [&] {
                // Keys go to whichever control has the focus, as real typing would, and an
                // unhandled key travels up to the box.
                if (key)
                    QTest::keyClick(box.focusWidget(), Qt::Key(key));
                else
                    QTest::mouseClick(button, Qt::LeftButton);
            },
            &stayedOpen);
        QCOMPARE(stayedOpen, !closes);
        // When the box stays open, the result is the Rejected that execWhile() sets itself, so it
        // says nothing about the box.
        if (closes)
            QCOMPARE(result, int(QDialog::Accepted));
    }

    // Without a modal loop the click must still hide the box and record Accepted. The box has to
    // outlive the click, because its result is read afterwards.
    void asBannerTheButtonOnlyHides()
    {
        TFrmSplash box;
        box.show();
        QTest::mouseClick(qobject_cast<QPushButton*>(child(box, "BBClose")), Qt::LeftButton);
        QVERIFY(!box.isVisible());
        QCOMPARE(box.result(), int(QDialog::Accepted));
    }
};

// The macro creates the application itself, so its preparation takes place in initTestCase().
QTEST_MAIN(TestSplash)
#include "test_splash.moc"
