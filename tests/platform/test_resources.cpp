#include "Messages.h"
#include "Resources.h"

#include <QTest>

using namespace prismela;

class TestResources : public QObject {
    Q_OBJECT
private slots:
    // Names are matched whatever their case; compressed and stored
    // resources alike come out as the picture the build drew.
    void namesIgnoreCase_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("beach") << QStringLiteral("PlageAdd");
        QTest::newRow("line-drawn beach") << QStringLiteral("plagesou");
        QTest::newRow("finger") << QStringLiteral("Doigt");
        QTest::newRow("pots") << QStringLiteral("pots");
    }

    void namesIgnoreCase()
    {
        QFETCH(QString, name);
        const Picture picture = Resources::bitmap(name);
        QVERIFY(!picture.isEmpty());
        QVERIFY(picture == Resources::bitmap(name.toUpper()));
    }

    void missingResourceRaises()
    {
        try {
            Resources::bitmap(QStringLiteral("nulle part"));
            QFAIL("no error raised");
        } catch (const EPlatformError& e) {
            QCOMPARE(e.message(), QStringLiteral("Ressource introuvable : nulle part"));
        }
    }
};

QTEST_APPLESS_MAIN(TestResources)
#include "test_resources.moc"
