#include "components/CaretRest.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>

using namespace prismela;

// A memo left with the focus: its caret blinks, then rests steady (a flash
// time of 0), and blinks again at the next key, click or focus.
class TestCaretRest : public QObject {
    Q_OBJECT
private slots:
    void restsThenBlinksAgain_data()
    {
        QTest::addColumn<QString>("wakeUp");
        QTest::newRow("a key") << "key";
        QTest::newRow("a click") << "click";
        QTest::newRow("the focus back") << "focus";
    }

    void restsThenBlinksAgain()
    {
        QFETCH(QString, wakeUp);
        const int desktop = QApplication::cursorFlashTime();
        QVERIFY(desktop > 0);
        QWidget window;
        auto* memo = new QPlainTextEdit(&window);
        auto* other = new QPlainTextEdit(&window);
        other->move(0, 120);
        new CaretRest(memo, 30);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        memo->setFocus();
        QTRY_COMPARE(QApplication::cursorFlashTime(), 0);
        if (wakeUp == "key") {
            QTest::keyClick(memo, Qt::Key_A);
        } else if (wakeUp == "click") {
            QTest::mouseClick(memo->viewport(), Qt::LeftButton, {}, {5, 5});
        } else {
            other->setFocus();
            memo->setFocus();
        }
        QCOMPARE(QApplication::cursorFlashTime(), desktop);
        QTRY_COMPARE(QApplication::cursorFlashTime(), 0);
        // Resting, it leaves the focus: the next control blinks, and nothing rests it.
        other->setFocus();
        QCOMPARE(QApplication::cursorFlashTime(), desktop);
        QTest::qWait(100);
        QCOMPARE(QApplication::cursorFlashTime(), desktop);
    }
};

QTEST_MAIN(TestCaretRest)
#include "test_caretrest.moc"
