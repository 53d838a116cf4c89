/*
 * Builds five French lessons on colour mixing, for light and for inks, as constant strings ready
 * to display. Each is a list of paragraphs passed through one local helper that joins them, so the
 * line-break convention lives in a single place. The strings are built during static
 * initialisation, before main, so a static initialiser in another source file must not read them:
 * it could run first and find them not yet constructed.
 */
#include "shell/UChaines.h"

#include <QStringList>

namespace prismela {

namespace {

QString paragraphs(const QStringList& list)
{
    // The separator goes between entries only: five paragraphs get four breaks, one gets none, and
    // an empty list gives an empty string.
    return list.join(QStringLiteral("\r\n"));
}

}  // namespace

// The first two literals are joined by +, not a comma, and so form one paragraph; a comma there
// would break the sentence in two.
const QString TexteAdditif = paragraphs({
    QStringLiteral("En synthèse additive, trois sources de lumière, l'une Rouge l'une Verte et la dernière "
                   "Bleue permettent de reconstituer un grand nombre de couleurs")
        + QStringLiteral(" en jouant sur les intensités de chacune de ces sources."),
    QStringLiteral("Par exemple, le blanc est obtenu en mettant les 3 sources au maximum."),
    QStringLiteral("Le jaune est obtenu en mettant les sources R et V au maximum et en annulant le bleu."),
    QStringLiteral("Que donne le mélange 100% R + 50% V + 50% B ?"),
    QStringLiteral("Comment le cyan est-il obtenu ?..."),
});

const QString TexteSoustractif = paragraphs({
    QStringLiteral("Le mélange de pigments Cyan, Magenta et Jaune permet d'obtenir des images papier "
                   "colorées par synthèse soustractive."),
    QStringLiteral("Le Cyan absorbe le R et réflechit le V et le B."),
    QStringLiteral("Le Magenta absorbe le V et réflechit le R et le B."),
    QStringLiteral("Le mélange Cyan+Magenta absorbe donc le R et le V et ne réflechit plus que le B."),
    QStringLiteral("Pourquoi le mélange C+M+J est-il noir ?..."),
});

// Adjacent literals inside one QStringLiteral merge with nothing added, so each piece carries its
// own trailing space. The commas between entries make the paragraphs: three here, hence two
// breaks.
const QString TextePlageAdd = paragraphs({
    QStringLiteral("En synthèse additive, une image complexe est la superpositon d'une image Rouge, d'une "
                   "image Verte et d'une image Bleue. Les zones blanches sont communes aux trois images, "
                   "les zones jaunes sont communes aux images R et V etc..."),
    QStringLiteral("Contrairement à cet exemple, les points de chaque image peuvent avoir des intensités "
                   "différentes."),
    QStringLiteral("Comment le noir est-il obtenu ?..."),
});

// The short first entry is a paragraph of its own, which puts it on a separate line like a
// heading.
const QString TexteLumino = paragraphs({
    QStringLiteral("Les luminophores."),
    QStringLiteral("Les écrans des téléviseurs et des moniteurs vidéo possèdent des groupes de trois "
                   "pastilles qui émettent de la lumière Rouge, Verte et Bleue quand elles sont frappées "
                   "par des électrons."),
    QStringLiteral("Le dosage des ces trois couleurs permet de reconstituer les couleurs par synthèse "
                   "additive."),
});

const QString TextePlageSous = paragraphs({
    QStringLiteral("Une image papier est obtenue par superposition de 3 ou 4 encrages Cyan, Magenta, Jaune "
                   "et éventuellement Noir."),
    QStringLiteral("Les zones blanches ne reçoivent aucune encre et sont donc de la couleur du papier."),
    QStringLiteral("Une zone bleue est obtenue par mélange d'encre Cyan et Magenta, en effet le C absorbe le "
                   "Rouge tandis que le Magenta aborbe le Vert, le mélange absorbe le R et le V il ne reste "
                   "donc que le Bleu."),
    QStringLiteral("Le noir est obtenu par mélange des 3 encres, c'est le cas du pied du parasol, toutefois "
                   "le noir obtenu est verdâtre, c'est la raison pour laquelle on procède à un 4ème encrage "
                   "noir, comme pour les pourtours des différentes formes içi."),
});

}  // namespace prismela
