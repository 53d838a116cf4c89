// The actions a school switches off, on the main window as a pupil and a
// screen reader meet them: the button greyed and insensitive, its key dead,
// and, for quitting, no close on the title bar and a close request ignored.
#include "shell/Deployment.h"

#include "platform/Application.h"
#include "screens/PaintScreen.h"
#include "shell/TForm1.h"
#include "tests/FakeServices.h"

#include <QAccessible>
#include <QAction>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace prismela;
using namespace prismela::test;

namespace {

// Asks what a screen reader would be told rather than what the widget says of itself. A widget
// without an accessible interface counts as available, so the check fails for it when its action
// is switched off.
bool heardAsUnavailable(QWidget* widget)
{
    QAccessibleInterface* voice = QAccessible::queryAccessibleInterface(widget);
    return voice && voice->state().disabled;
}

}  // namespace

// Each row builds a real main window from one setting through makeWindow(), acts on it, and leaves
// cleanup() to take it down. The fake services come from main() and are shared by all rows.
class TestDeployment : public QObject {
    Q_OBJECT
public:
    explicit TestDeployment(FakeServices& fakes) : m_fakes(fakes) {}

private slots:
    void switchedOff_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QKeySequence>("key");  // none for a button without one
        QTest::newRow("printing") << "allow-print" << "SPPrint" << QKeySequence(Qt::CTRL | Qt::Key_P);
        QTest::newRow("quitting") << "allow-quit" << "SBClose" << QKeySequence(Qt::CTRL | Qt::Key_Q);
        // The empty sequence makes switchedOff() skip the key press.
        QTest::newRow("opening") << "allow-open" << "BtnCharger" << QKeySequence();
    }

    void switchedOff()
    {
        QFETCH(QString, setting);
        QFETCH(QString, button);
        QFETCH(QKeySequence, key);
        // Both values are tried in one row, so a button that is greyed whatever the setting fails
        // as well.
        for (const bool allowed : {true, false}) {
            makeWindow({{setting, allowed ? QStringLiteral("true") : QStringLiteral("false")}});
            // Found by object name; the pointer is good only until the next makeWindow() destroys
            // the window.
            auto* switched = m_window->findChild<QAbstractButton*>(button);
            QVERIFY(switched);
            QCOMPARE(switched->isEnabled(), allowed);
            QCOMPARE(heardAsUnavailable(switched), !allowed);
            // An action is not a widget and doesn't follow its parent button when that is
            // disabled, so it has to be checked on its own.
            for (QAction* action : switched->findChildren<QAction*>())
                QCOMPARE(action->isEnabled(), allowed);
            // The key is sent only when the action is off; the allowed pass checks states alone.
            if (!allowed && !key.isEmpty()) {
                QSignalSpy pressed(switched, &QAbstractButton::clicked);
                QTest::keySequence(m_window.get(), key);
                QCOMPARE(pressed.count(), 0);
            }
        }
    }

    void savingOff_data()
    {
        QTest::addColumn<QString>("allowed");
        QTest::addColumn<int>("dialogs");
        QTest::newRow("allowed") << "true" << 1;
        QTest::newRow("off") << "false" << 0;
    }

    // Ctrl+S has no button: off, it does nothing at all.
    void savingOff()
    {
        QFETCH(QString, allowed);
        QFETCH(int, dialogs);
        makeWindow({{QStringLiteral("allow-save"), allowed}});
        int asked = 0;
        // Counts the requests for a file name and answers each with an empty one. The lambda
        // refers to the local counter, while m_fakes outlives this function, so it is removed
        // again before the comparison, which may return early.
        m_fakes.files.saveAnswer = [&asked](const QString&, const QString&) {
            ++asked;
            return QString();
        };
        m_window->SBPeindre->click();
        QTest::keySequence(m_window->Painting->image(), QKeySequence(Qt::CTRL | Qt::Key_S));
        m_fakes.files.saveAnswer = nullptr;
        QCOMPARE(asked, dialogs);
    }

    void quittingOff_data()
    {
        QTest::addColumn<QString>("allowed");
        QTest::newRow("allowed") << "true";
        QTest::newRow("off") << "false";
    }

    void quittingOff()
    {
        QFETCH(QString, allowed);
        makeWindow({{QStringLiteral("allow-quit"), allowed}});
        const bool quitting = allowed == QLatin1String("true");
        QCOMPARE(m_window->windowFlags().testFlag(Qt::WindowCloseButtonHint), quitting);
        // What a window manager's close does, where it offers one anyway.
        QCOMPARE(m_window->close(), quitting);
        QCOMPARE(m_window->isVisible(), !quitting);
    }

    // Runs after every row. The window goes before the deployment that prepared it, and any
    // message that reached the fake error reporter fails the row.
    void cleanup()
    {
        m_window.reset();
        m_deployment.reset();
        QVERIFY2(m_fakes.errors.texts.isEmpty(), qPrintable(m_fakes.errors.texts.join('\n')));
    }

private:
    void makeWindow(const QMap<QString, QString>& options)
    {
        // Assigning a new Deployment destroys the old one, so the old window has to be gone first.
        m_window.reset();
        m_deployment = std::make_unique<Deployment>(Settings(SettingsSources{{}, {}, options}), m_fakes.services());
        m_window = std::make_unique<TForm1>(m_fakes.services());
        // prepare() comes before show() and shown() after it. The wait between them matters too,
        // since shortcuts answer only in an active window.
        m_deployment->prepare(*m_window);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        m_deployment->shown(*m_window, QString());
    }

    FakeServices& m_fakes;
    std::unique_ptr<Deployment> m_deployment;
    std::unique_ptr<TForm1> m_window;
};

// Written out because both the application and the test need the fakes. They are declared first
// and so destroyed last.
int main(int argc, char** argv)
{
    FakeServices fakes;
    Application app(argc, argv, fakes.errors);
    TestDeployment test(fakes);
    return QTest::qExec(&test, argc, argv);
}

#include "test_deployment.moc"
