/*
 * Compares the five explanation texts with their expected paragraphs and checks that a Memo splits
 * one of them at the right places. Each row of paragraphs_data pairs a text constant with a list
 * of paragraphs, and paragraphs joins the list again to compare it whole. The memo test then takes
 * the shortest way to the screen: SetText, then the blocks of the resulting document.
 */
#include "shell/UChaines.h"

#include "components/Memo.h"

#include <QTextBlock>
#include <QtTest>

using namespace prismela;

// The explanations as the pupil reads them, one paragraph a line.
class TestTexts : public QObject {
    Q_OBJECT
private slots:
    void paragraphs_data();
    void paragraphs();
    void memoShowsLastParagraphLast();
};

void TestTexts::paragraphs_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected");

    // Neighbouring literals are one string to the compiler; only a comma starts a new paragraph.
    // The comparison is exact, so a change of wording, accent or spacing in a constant must be
    // made here as well.
    QTest::newRow("additif") << TexteAdditif
                             << QStringList{
                                    "En synthèse additive, trois sources de lumière, l'une Rouge l'une Verte et la "
                                    "dernière Bleue permettent de reconstituer un grand nombre de couleurs en jouant "
                                    "sur les intensités de chacune de ces sources.",
                                    "Par exemple, le blanc est obtenu en mettant les 3 sources au maximum.",
                                    "Le jaune est obtenu en mettant les sources R et V au maximum et en annulant le "
                                    "bleu.",
                                    "Que donne le mélange 100% R + 50% V + 50% B ?",
                                    "Comment le cyan est-il obtenu ?...",
                                };
    QTest::newRow("soustractif")
        << TexteSoustractif
        << QStringList{
               "Le mélange de pigments Cyan, Magenta et Jaune permet d'obtenir des images papier colorées par "
               "synthèse soustractive.",
               "Le Cyan absorbe le R et réflechit le V et le B.",
               "Le Magenta absorbe le V et réflechit le R et le B.",
               "Le mélange Cyan+Magenta absorbe donc le R et le V et ne réflechit plus que le B.",
               "Pourquoi le mélange C+M+J est-il noir ?...",
           };
    QTest::newRow("plage additive")
        << TextePlageAdd
        << QStringList{
               "En synthèse additive, une image complexe est la superpositon d'une image Rouge, d'une image Verte et "
               "d'une image Bleue. Les zones blanches sont communes aux trois images, les zones jaunes sont communes "
               "aux images R et V etc...",
               "Contrairement à cet exemple, les points de chaque image peuvent avoir des intensités différentes.",
               "Comment le noir est-il obtenu ?...",
           };
    QTest::newRow("luminophores")
        << TexteLumino
        << QStringList{
               "Les luminophores.",
               "Les écrans des téléviseurs et des moniteurs vidéo possèdent des groupes de trois pastilles qui "
               "émettent de la lumière Rouge, Verte et Bleue quand elles sont frappées par des électrons.",
               "Le dosage des ces trois couleurs permet de reconstituer les couleurs par synthèse additive.",
           };
    QTest::newRow("plage soustractive")
        << TextePlageSous
        << QStringList{
               "Une image papier est obtenue par superposition de 3 ou 4 encrages Cyan, Magenta, Jaune et "
               "éventuellement Noir.",
               "Les zones blanches ne reçoivent aucune encre et sont donc de la couleur du papier.",
               "Une zone bleue est obtenue par mélange d'encre Cyan et Magenta, en effet le C absorbe le Rouge tandis "
               "que le Magenta aborbe le Vert, le mélange absorbe le R et le V il ne reste donc que le Bleu.",
               "Le noir est obtenu par mélange des 3 encres, c'est le cas du pied du parasol, toutefois le noir "
               "obtenu est verdâtre, c'est la raison pour laquelle on procède à un 4ème encrage noir, comme pour les "
               "pourtours des différentes formes içi.",
           };
}

// Exactly the paragraphs, joined by CR LF, with no break before the first
// or after the last and no stray CR or LF on its own.
void TestTexts::paragraphs()
{
    QFETCH(QString, text);
    QFETCH(QStringList, expected);
    // The join puts a break between paragraphs only: the five of the additive text give four CR LF
    // pairs.
    QCOMPARE(text, expected.join("\r\n"));
    // Once the texts are equal, these counts can differ only if an expected paragraph itself
    // contains a break, so they guard the table as much as the text.
    QCOMPARE(text.count('\r'), expected.size() - 1);
    QCOMPARE(text.count('\n'), expected.size() - 1);
}

void TestTexts::memoShowsLastParagraphLast()
{
    Memo memo;
    memo.SetText(TexteLumino);
    // Two CR LF pairs must give three blocks. Counting CR and LF as separate breaks would give
    // five, and a break after the last paragraph would add an empty fourth.
    QCOMPARE(memo.document()->blockCount(), 3);
    QCOMPARE(memo.document()->firstBlock().text(), QStringLiteral("Les luminophores."));
    // An empty last block would fail here, as would paragraphs in another order.
    QVERIFY(memo.document()->lastBlock().text().endsWith("synthèse additive."));
}

// QTEST_MAIN creates the application object before the tests run, which the Memo needs.
QTEST_MAIN(TestTexts)
#include "test_texts.moc"
