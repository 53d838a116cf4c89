#include "TPeindreScreen.h"

#include "Accessible.h"
#include "ColourRules.h"
#include "Handler.h"
#include "QtSurface.h"
#include "Messages.h"
#include "PaintKeys.h"
#include "PngDrawing.h"
#include "RegularFile.h"
#include "Resources.h"
#include "TMemo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QShortcut>

#include <array>
#include <optional>
#include <utility>

namespace prismela {

namespace {

constexpr int NbPots = 12;
constexpr std::array<TColor, NbPots> CouleursParDefaut = {
    clRed, clLime, clBlue, clWhite, clYellow, clAqua, clFuchsia, 0x0080FF, clOlive, 0xFF8000, 0x00FFA0, 0xA0FFA0,
};

// Below the frame: the pot strip, then the finger band.
constexpr int BasDeLaZoneDePeinture = 286;
constexpr int BasDuCurseurPinceau = 285;
constexpr int HautDuDoigt = 339;
constexpr int LigneDesGraines = 325;
constexpr int CurseurPinceau = 7;

const QString FiltresOuverture = QStringLiteral("Images bitmap (*.bmp);;Images (*.bmp *.png)");

// Bytes 28 and 29 of a bitmap file hold its bits per pixel: they add up to
// 1 for a black-and-white picture.
bool estMonochrome(const QString& path)
{
    const QString shown = QDir::toNativeSeparators(path);
    QFile file(path);
    if (!openRegularFile(file)) {
        throw EPlatformError(QFileInfo::exists(path) ? QStringLiteral("Accès au fichier refusé : %1").arg(shown)
                                                     : QStringLiteral("Fichier introuvable : %1").arg(shown));
    }
    unsigned char bpp[2] = {};
    if (!file.seek(28) || file.read(reinterpret_cast<char*>(bpp), 2) != 2)
        throw EPlatformError(QStringLiteral("Lecture au delà de la fin de fichier : %1").arg(shown));
    return bpp[0] + bpp[1] == 1;
}

}  // namespace

std::optional<int> TPeindreScreen::potSous(int x)
{
    for (int pot = 1; pot <= NbPots; ++pot)
        if (35 * pot - 5 < x && x < 35 * pot + 25)
            return pot;
    return std::nullopt;
}

std::optional<int> TPeindreScreen::potAuPoint(Point p)
{
    return p.y > BasDeLaZoneDePeinture ? potSous(p.x) : std::nullopt;
}

TPeindreScreen::TPeindreScreen(QWidget* drawingPage, QWidget* sidePage, ScreenContext context)
    : Screen(ecPeindre, kPages), ImageAPeindre(new TImage(drawingPage)),
      Sliders(sidePage, SliderSet{QStringLiteral("E6"), 1, 254, 254, kLights, QString(), true}),
      m_context(std::move(context))
{
    ImageAPeindre->setObjectName(QStringLiteral("ImageAPeindre"));
    ImageAPeindre->setGeometry(0, 0, 480, 385);
    QObject::connect(ImageAPeindre, &TImage::mouseDown, ImageAPeindre,
                     [this](const TMouse& m) { ImageAPeindreMouseDown(m); });
    QObject::connect(ImageAPeindre, &TImage::mouseMove, ImageAPeindre,
                     [this](const TMouse& m) { ImageAPeindreMouseMove(m); });
    giveAccessibleParts(ImageAPeindre, [this] { return potsNommes(); });
    ImageAPeindre->setAccessibleName(QStringLiteral("Dessin à colorier, avec douze pots de peinture en dessous"));
    // Clicked, the picture takes the focus from a memo: Ctrl+Z then undoes the fill.
    ImageAPeindre->setFocusPolicy(Qt::ClickFocus);
    ajouteRaccourcis(drawingPage);
    new PaintKeys(*this);

    Memo2 = new TMemo(sidePage);
    Memo2->setObjectName(QStringLiteral("Memo2"));
    Memo2->setGeometry(7, 7, 137, 74);
    // Five short lines of instructions, each on a line of its own as
    // written: nothing wraps, and no scroll bar narrows or hides them.
    Memo2->setAccessibleName(QStringLiteral("Consignes"));
    Memo2->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo2->document()->setDocumentMargin(1);
    Memo2->SetText(QStringLiteral("1 - Choisir une couleur en \r\nclicquant sue un pot\r\n2 - La définir avec les "
                                  "\r\nglissières\r\n3 - La déposer sur l'image"));

    Sliders.onChange = [this](QScrollBar* sender) { SBRE6Change(sender); };

    RGSysteme = new QGroupBox(QStringLiteral("Système"), sidePage);
    RGSysteme->setObjectName(QStringLiteral("RGSysteme"));
    RGSysteme->setGeometry(23, 246, 106, 69);
    m_systeme = new QButtonGroup(RGSysteme);
    const std::array<QString, 2> items = {QStringLiteral("Additif"), QStringLiteral("Soustractif")};
    for (int index = 0; index < 2; ++index) {
        auto* item = new QRadioButton(items[std::size_t(index)], RGSysteme);
        item->setGeometry(8, 20 + 22 * index, 92, 17);
        m_systeme->addButton(item, index);
    }
    m_systeme->button(0)->setChecked(true);
    QObject::connect(m_systeme, &QButtonGroup::idToggled, RGSysteme, [this](int, bool checked) {
        if (checked)
            runHandler([this] { RGSystemeClick(); });
    });

    BtnCharger = new QPushButton(QStringLiteral("Chager une image"), sidePage);
    BtnCharger->setObjectName(QStringLiteral("BtnCharger"));
    BtnCharger->setGeometry(5, 325, 143, 25);
    QObject::connect(BtnCharger, &QPushButton::clicked, BtnCharger, asHandler([this] { BtnChargerClick(); }));

    BtnImporter = new QPushButton(QStringLiteral("Importer couleur du nuancier"), sidePage);
    BtnImporter->setObjectName(QStringLiteral("BtnImporter"));
    BtnImporter->setGeometry(4, 355, 143, 25);
    QObject::connect(BtnImporter, &QPushButton::clicked, BtnImporter, asHandler([this] { BtnImporterClick(); }));
}

void TPeindreScreen::ajouteRaccourcis(QWidget* page)
{
    // On the drawing page: active while the paint screen is shown. A focused
    // memo takes its own Ctrl+Z first.
    const auto ajoute = [page](QKeySequence keys, std::function<void()> action) {
        auto* shortcut = new QShortcut(keys, page);
        QObject::connect(shortcut, &QShortcut::activated, page, asHandler(std::move(action)));
    };
    ajoute(QKeySequence(Qt::CTRL | Qt::Key_Z), [this] { Annuler(); });
    ajoute(QKeySequence(Qt::CTRL | Qt::Key_Y), [this] { Refaire(); });
    ajoute(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), [this] { Refaire(); });
    ajoute(QKeySequence(Qt::CTRL | Qt::Key_S), [this] {
        if (OnEnregistrer)
            OnEnregistrer();
    });
}

int TPeindreScreen::SystemeIndex() const
{
    return m_systeme->checkedId();
}

void TPeindreScreen::SetSystemeIndex(int index)
{
    m_systeme->button(index)->setChecked(true);
}

TColor TPeindreScreen::melangeCourant() const
{
    const int p0 = Sliders.position(kChannelRed);
    const int p1 = Sliders.position(kChannelGreen);
    const int p2 = Sliders.position(kChannelBlue);
    return SystemeIndex() == 1 ? lightFromInk(p0, p1, p2) : rgb(p0, p1, p2);
}

TColor TPeindreScreen::couleurDuPotCourant()
{
    const Point graine = GraineDuPot(PotCourant);
    return ImageAPeindre->canvas().Pixel(graine.x, graine.y);
}

std::vector<AccessiblePart> TPeindreScreen::potsNommes()
{
    std::vector<AccessiblePart> pots;
    Canvas& canvas = ImageAPeindre->canvas();
    for (int pot = 1; pot <= NbPots; ++pot) {
        const Point graine = GraineDuPot(pot);
        pots.push_back({potDescription(pot, canvas.Pixel(graine.x, graine.y)), QRect(35 * pot - 4, 287, 29, 78)});
    }
    return pots;
}

void TPeindreScreen::remplitPotCourant(TColor couleur, FillStyle style)
{
    Canvas& canvas = ImageAPeindre->canvas();
    const Point graine = GraineDuPot(PotCourant);
    canvas.brush.setColor(couleur);
    canvas.FloodFill(graine.x, graine.y, style == FillStyle::Border ? clBlack : canvas.Pixel(graine.x, graine.y),
                     style);
    ImageAPeindre->flush();
}

Capture TPeindreScreen::capture()
{
    return {imageOf(ImageAPeindre->picture()), 20, 0};
}

void TPeindreScreen::startFrom(const QString& file)
{
    FichierImage = file;
    InitImageAPeindre();
}

void TPeindreScreen::InitImageAPeindre()
{
    if (FichierImage.isEmpty())
        FichierImage = QCoreApplication::applicationDirPath() + QStringLiteral("/clown.bmp");
    // The drawing is read before anything changes, so that one that does not
    // load leaves the drawing, the pots and the current pot as they were.
    construitImage(BitmapFile(FichierImage));
}

void TPeindreScreen::construitImage(const BitmapFile& dessin)
{
    PotCourant = 1;
    // Drawn when the pupil first opens the page (or it is copied or printed).
    ImageAPeindre->drawWhenNeeded([dessin](Canvas& canvas) {
        // The drawing goes over what was there: a smaller one leaves the rest.
        dessin.drawOn(canvas, 2, 2);
        Resources::drawBitmap(canvas, 2, 287, QStringLiteral("pots"));
        canvas.pen.color = clBlack;
        canvas.MoveTo(2, 2);
        canvas.LineTo(478, 2);
        canvas.LineTo(478, 287);
        canvas.LineTo(2, 287);
        canvas.LineTo(2, 2);
        canvas.brush.setColor(clSilver);
        canvas.FloodFill(1, 1, clBlack, FillStyle::Border);
        Resources::drawBitmap(canvas, 45, HautDuDoigt, QStringLiteral("doigt"));
        for (int pot = 1; pot <= NbPots; ++pot) {
            const Point graine = GraineDuPot(pot);
            canvas.brush.setColor(CouleursParDefaut[std::size_t(pot - 1)]);
            canvas.FloodFill(graine.x, graine.y, clBlack, FillStyle::Border);
        }
    });
}

void TPeindreScreen::MiseAJourCurseursImageAPeindre(TColor colour)
{
    const int r = redOf(colour);
    const int g = greenOf(colour);
    const int b = blueOf(colour);
    if (SystemeIndex() == 1)
        Sliders.setPositions(inkFromLight(r), inkFromLight(g), inkFromLight(b));
    else
        Sliders.setPositions(r, g, b);
}

void TPeindreScreen::SBPeindreClick()
{
    RGSystemeClick();
}

void TPeindreScreen::ImageAPeindreMouseDown(const TMouse& m)
{
    Canvas& canvas = ImageAPeindre->canvas();
    if (m.y > BasDeLaZoneDePeinture) {
        const std::optional<int> pot = potSous(m.x);
        if (!pot)
            return;
        const Picture doigt = Resources::bitmap(QStringLiteral("doigt"));
        PotCourant = *pot;
        canvas.brush.setColor(clWhite);
        canvas.pen.color = clBlack;
        canvas.Rectangle(2, 338, 479, 365);
        canvas.Draw(m.x, HautDuDoigt, doigt);
        ImageAPeindre->flush();
        // The click's own column, not the pot's seed: a gap or a wall reads as such.
        MiseAJourCurseursImageAPeindre(canvas.Pixel(m.x, LigneDesGraines));
    } else if (m.y >= 2 && m.x >= 2 && m.x <= 477) {
        const TColor avant = canvas.Pixel(m.x, m.y);
        const TColor apres = melangeCourant();
        std::vector<FilledRun> peints;
        canvas.brush.setColor(apres);
        canvas.FloodFill(m.x, m.y, avant, peints);
        ImageAPeindre->flush();
        m_historique.recordFill(PixelDelta::ofFill(peints, avant, apres));
    }
}

void TPeindreScreen::ImageAPeindreMouseMove(const TMouse& m)
{
    ImageAPeindre->setCursor(m_context.services.cursors.cursor(m.y <= BasDuCurseurPinceau ? CurseurPinceau : 0));
}

void TPeindreScreen::SBRE6Change(QScrollBar* sender)
{
    Sliders.writeLabel(sender);
    remplitPotCourant(melangeCourant(), FillStyle::Surface);
}

void TPeindreScreen::RGSystemeClick()
{
    const bool encres = SystemeIndex() == 1;
    Sliders.setShapeColours(encres ? kInks : kLights);
    Sliders.setNames(encres ? inkNames() : lightNames());
    MiseAJourCurseursImageAPeindre(couleurDuPotCourant());
}

void TPeindreScreen::BtnImporterClick()
{
    const TColor couleur = m_context.couleurNuancier();
    remplitPotCourant(couleur, FillStyle::Border);
    MiseAJourCurseursImageAPeindre(couleur);
}

void TPeindreScreen::BtnChargerClick()
{
    const QString chemin = m_context.services.files.getOpenFileName(
        ImageAPeindre->window(), QCoreApplication::applicationDirPath(), FiltresOuverture);
    if (chemin.isEmpty())
        return;
    if (hasPngSignature(chemin)) {
        chargePng(chemin);
        return;
    }
    if (!estMonochrome(chemin)) {
        m_context.services.messages.show(QStringLiteral("Image NB s'il vous plait..."));
        return;
    }
    chargeDessin(chemin, [this] { InitImageAPeindre(); });
}

void TPeindreScreen::chargePng(const QString& chemin)
{
    const std::optional<QByteArray> bitmap = pngAsMonochromeBitmap(chemin);
    if (!bitmap) {
        m_context.services.messages.show(QStringLiteral("Image NB s'il vous plait..."));
        return;
    }
    const BitmapFile dessin = BitmapFile::fromBytes(*bitmap, chemin);
    chargeDessin(chemin, [&] { construitImage(dessin); });
}

void TPeindreScreen::chargeDessin(const QString& chemin, const std::function<void()>& construction)
{
    const Picture avant = ImageAPeindre->picture();
    const EtatDuDessin etatAvant = etat();
    ImageAPeindre->SetStretch(true);
    FichierImage = chemin;
    construction();
    m_historique.recordLoad(PixelDelta::between(avant, ImageAPeindre->picture()), etatAvant, etat());
}

void TPeindreScreen::Annuler()
{
    EtatDuDessin e = etat();
    if (m_historique.undo(ImageAPeindre->canvas(), e))
        retrouve(e);
}

void TPeindreScreen::Refaire()
{
    EtatDuDessin e = etat();
    if (m_historique.redo(ImageAPeindre->canvas(), e))
        retrouve(e);
}

void TPeindreScreen::retrouve(const EtatDuDessin& e)
{
    FichierImage = e.fichier;
    PotCourant = e.pot;
    ImageAPeindre->flush();
    RGSystemeClick();
}

}  // namespace prismela
