// Where an error that ends a handler goes: the application's error box, with
// the platform's French message, and the program goes on.
#include "platform/Application.h"
#include "platform/Handler.h"
#include "tests/FakeServices.h"

#include <QtTest>

#include <stdexcept>

using namespace prismela;
using namespace prismela::test;

namespace {

enum class Raised { Nothing, PlatformError, OtherError };

void raise(Raised raised)
{
    switch (raised) {
    case Raised::Nothing:
        return;
    case Raised::PlatformError:
        throw EPlatformError(QStringLiteral("Fichier introuvable : C:\\dessin.bmp"));
    case Raised::OtherError:
        throw std::runtime_error("disque plein");
    }
}

// An object whose every event raises, as a handler outside runHandler would.
class RaisingObject : public QObject {
public:
    explicit RaisingObject(Raised raised) : m_raised(raised) {}
    bool event(QEvent*) override
    {
        raise(m_raised);
        return true;
    }

private:
    Raised m_raised;
};

}  // namespace

Q_DECLARE_METATYPE(Raised)

class TestHandler : public QObject {
    Q_OBJECT
public:
    explicit TestHandler(FakeServices& fakes) : m_fakes(fakes) {}

private slots:
    void init() { m_fakes.errors.texts.clear(); }

    void errors_data()
    {
        QTest::addColumn<Raised>("raised");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("none") << Raised::Nothing << QStringList();
        QTest::newRow("platform error, its French message")
            << Raised::PlatformError << QStringList{QStringLiteral("Fichier introuvable : C:\\dessin.bmp")};
        QTest::newRow("any other error, its own words") << Raised::OtherError << QStringList{"disque plein"};
    }

    void errors()
    {
        QFETCH(Raised, raised);
        QFETCH(QStringList, shown);
        QCOMPARE(runHandler([raised] { raise(raised); }), shown.isEmpty());
        QCOMPARE(m_fakes.errors.texts, shown);
    }

    // One that got past every handler is still shown once, and the next event
    // is delivered as usual.
    void lastResortCatch()
    {
        RaisingObject raising(Raised::PlatformError);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("crossed Qt's event delivery")));
        QEvent event(QEvent::User);
        QVERIFY(!QCoreApplication::sendEvent(&raising, &event));
        QCOMPARE(m_fakes.errors.texts, QStringList{QStringLiteral("Fichier introuvable : C:\\dessin.bmp")});

        RaisingObject quiet(Raised::Nothing);
        QVERIFY(QCoreApplication::sendEvent(&quiet, &event));
        QCOMPARE(m_fakes.errors.texts.size(), 1);
    }

private:
    FakeServices& m_fakes;
};

int main(int argc, char** argv)
{
    FakeServices fakes;
    Application app(argc, argv, fakes.errors);
    TestHandler test(fakes);
    return QTest::qExec(&test, argc, argv);
}

#include "test_handler.moc"
