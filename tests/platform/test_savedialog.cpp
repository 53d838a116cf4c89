#include "platform/LinkAwareSaveDialog.h"

#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace prismela;

class TestSaveDialog : public QObject {
    Q_OBJECT

    // The question the dialog asked, answered with `answer`; empty when
    // none came.
    QString askedWhileSaving(LinkAwareSaveDialog& dialog, const QString& name, QMessageBox::StandardButton answer)
    {
        QString asked;
        QTimer answering;
        QObject::connect(&answering, &QTimer::timeout, [&] {
            for (QWidget* shown : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<QMessageBox*>(shown); box && box->isVisible()) {
                    asked = box->text();
                    box->button(answer)->click();
                }
        });
        answering.start(20);
        dialog.selectFile(name);
        dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save)->click();
        return asked;
    }

private slots:
    // A link under the chosen name is asked about as a link, named with what
    // it points to, also when that is missing; the pupil's answer decides.
    void linksAreAskedAbout_data()
    {
        QTest::addColumn<QString>("target");  // empty: a plain file, no link
        QTest::addColumn<bool>("targetExists");
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::addColumn<QString>("question");  // what the question says
        QTest::newRow("link, replaced") << "dessin.png" << true << QMessageBox::Yes
                                        << "coloriage.png existe déjà : c'est un lien symbolique vers ";
        QTest::newRow("link, kept") << "dessin.png" << true << QMessageBox::No << "restera tel quel";
        QTest::newRow("dangling link") << "perdu.png" << false << QMessageBox::Yes << ", qui n'existe pas.";
        // Qt's own question, about the file.
        QTest::newRow("a plain file") << "" << true << QMessageBox::Yes << "coloriage.png";
    }
    void linksAreAskedAbout()
    {
        QFETCH(QString, target);
        QFETCH(bool, targetExists);
        QFETCH(QMessageBox::StandardButton, answer);
        QFETCH(QString, question);
        QTemporaryDir dir;
        QTemporaryDir elsewhere;
        const QString chosen = dir.filePath(QStringLiteral("coloriage.png"));
        const QString pointedTo = elsewhere.filePath(target);
        if (targetExists) {
            QFile file(target.isEmpty() ? chosen : pointedTo);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        if (!target.isEmpty())
            QVERIFY(QFile::link(pointedTo, chosen));
        LinkAwareSaveDialog dialog(nullptr, dir.path(), QStringLiteral("Images PNG (*.png)"));
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.show();

        const QString asked = askedWhileSaving(dialog, QStringLiteral("coloriage"), answer);

        QVERIFY2(asked.contains(question), qPrintable(asked));
        if (!target.isEmpty())
            QVERIFY2(asked.contains(pointedTo), qPrintable(asked));
        else
            QVERIFY2(!asked.contains(QStringLiteral("lien")), qPrintable(asked));
        // One question, not Qt's after ours: the dialog ends at once.
        QCOMPARE(dialog.result(), answer == QMessageBox::Yes ? int(QDialog::Accepted) : int(QDialog::Rejected));
        QCOMPARE(dialog.isVisible(), answer != QMessageBox::Yes);
        if (answer == QMessageBox::Yes)
            QCOMPARE(dialog.selectedFiles(), QStringList{chosen});
    }
};

QTEST_MAIN(TestSaveDialog)
#include "test_savedialog.moc"
