// The question before quitting: asked only when the colouring would be lost,
// and the window closes only on the pupil's word or once the file is written.
#include "shell/QuitGuard.h"

#include <QGuiApplication>
#include <QMetaMethod>
#include <QSessionManager>
#include <QtTest>

using namespace prismela;

Q_DECLARE_METATYPE(prismela::QuitChoice)

namespace {

// A window under the guard, with a colouring that the test sets.
struct GuardedWindow {
    GuardedWindow()
        : guard(window, [this] { return unsaved; },
                [this] {
                    ++saves;
                    return saveWrites;
                })
    {
        guard.ask = [this](bool savingAllowed, Leaving leaving) {
            asked << savingAllowed;
            leavings << leaving;
            return answer;
        };
        window.show();
    }
    // The colouring's state and how the pupil and the save will answer.
    void set(bool isUnsaved, QuitChoice pupilAnswer, bool saveIsWritten)
    {
        unsaved = isUnsaved;
        answer = pupilAnswer;
        saveWrites = saveIsWritten;
    }
    QWidget window;
    QuitGuard guard;
    bool unsaved = false;
    bool saveWrites = true;
    int saves = 0;
    QuitChoice answer = QuitChoice::Stay;
    QList<bool> asked;
    QList<Leaving> leavings;
};

}  // namespace

class TestQuitGuard : public QObject {
    Q_OBJECT
private slots:
    void closing_data()
    {
        QTest::addColumn<bool>("unsaved");
        QTest::addColumn<bool>("savingAllowed");
        QTest::addColumn<QuitChoice>("answer");
        QTest::addColumn<bool>("saveWrites");
        QTest::addColumn<bool>("asks");
        QTest::addColumn<int>("saves");
        QTest::addColumn<bool>("closes");
        QTest::newRow("nothing to lose") << false << true << QuitChoice::Stay << true << false << 0 << true;
        QTest::newRow("stay") << true << true << QuitChoice::Stay << true << true << 0 << false;
        QTest::newRow("quit without saving")
            << true << true << QuitChoice::QuitWithoutSaving << true << true << 0 << true;
        QTest::newRow("save, written") << true << true << QuitChoice::Save << true << true << 1 << true;
        QTest::newRow("save cancelled or failed") << true << true << QuitChoice::Save << false << true << 1 << false;
        QTest::newRow("saving off, quit") << true << false << QuitChoice::QuitWithoutSaving << true << true << 0
                                          << true;
        QTest::newRow("saving off, stay") << true << false << QuitChoice::Stay << true << true << 0 << false;
        // A question built for saving would still never save with saving off.
        QTest::newRow("saving off, save") << true << false << QuitChoice::Save << true << true << 0 << false;
    }
    void closing()
    {
        QFETCH(bool, unsaved);
        QFETCH(bool, savingAllowed);
        QFETCH(QuitChoice, answer);
        QFETCH(bool, saveWrites);
        GuardedWindow w;
        w.set(unsaved, answer, saveWrites);
        w.guard.setSavingAllowed(savingAllowed);

        QFETCH(bool, asks);
        QFETCH(int, saves);
        QFETCH(bool, closes);

        QCOMPARE(w.window.close(), closes);
        QCOMPARE(w.asked, asks ? QList<bool>{savingAllowed} : QList<bool>{});
        QCOMPARE(w.saves, saves);
        QCOMPARE(w.window.isVisible(), !closes);
    }

    // A picture passed to the running window over an unsaved colouring asks
    // as quitting does, naming the opening, and opens only as answered.
    void openingOver_data()
    {
        QTest::addColumn<bool>("unsaved");
        QTest::addColumn<QuitChoice>("answer");
        QTest::addColumn<bool>("saveWrites");
        QTest::addColumn<bool>("opens");
        QTest::newRow("nothing to lose") << false << QuitChoice::Stay << true << true;
        QTest::newRow("stay") << true << QuitChoice::Stay << true << false;
        QTest::newRow("open without saving") << true << QuitChoice::QuitWithoutSaving << true << true;
        QTest::newRow("save, written") << true << QuitChoice::Save << true << true;
        QTest::newRow("save cancelled or failed") << true << QuitChoice::Save << false << false;
    }
    void openingOver()
    {
        QFETCH(bool, unsaved);
        QFETCH(QuitChoice, answer);
        QFETCH(bool, saveWrites);
        QFETCH(bool, opens);
        GuardedWindow w;
        w.set(unsaved, answer, saveWrites);
        QCOMPARE(w.guard.mayOpenOver(), opens);
        QCOMPARE(w.leavings, unsaved ? QList<Leaving>{Leaving::Opening} : QList<Leaving>{});
        QVERIFY(w.window.isVisible());
    }

    // The session manager's request to keep the data before a logout: from
    // then on nothing is asked, so that the logout goes on.
    void sessionEndAsksNothing()
    {
        GuardedWindow w;
        w.unsaved = true;
        // Only Qt makes a session manager; the guard never reads it.
        alignas(8) char stand[256] = {};
        auto& manager = *reinterpret_cast<QSessionManager*>(stand);
        QVERIFY(QMetaMethod::fromSignal(&QGuiApplication::commitDataRequest)
                    .invoke(qApp, Qt::DirectConnection, Q_ARG(QSessionManager&, manager)));
        QVERIFY(w.window.close());
        QVERIFY(w.asked.isEmpty());
    }
};

QTEST_MAIN(TestQuitGuard)
#include "test_quitguard.moc"
