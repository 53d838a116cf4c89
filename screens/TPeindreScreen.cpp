/*
 * Lets the user colour a drawing by clicking: a click on the picture fills an area with the
 * sliders' mix, and a click on the strip of pots makes a pot current. The picture's changes go
 * through m_colouring, which returns the changed box for ImageAPeindre to flush, and keeps the
 * steps for undo and redo. The sliders mirror the current pot, read as lights or as inks by the
 * chosen system, so code that changes the pot or the system must set them again. Drawings come
 * from a bitmap or PNG file.
 */
#include "TPeindreScreen.h"

#include "Accessible.h"
#include "ColourRules.h"
#include "Handler.h"
#include "QtSurface.h"
#include "Messages.h"
#include "PaintKeys.h"
#include "PictureFile.h"
#include "PixelTag.h"
#include "Resources.h"
#include "TMemo.h"
#include "ValueDisplayChoice.h"

#include <QCoreApplication>
#include <QShortcut>

#include <array>
#include <optional>
#include <utility>

namespace prismela {

namespace {

// The last row where the brush cursor shows: at y = 285 it is still the brush, at 286 the ordinary
// cursor returns.
constexpr int BasDuCurseurPinceau = 285;
constexpr int CurseurPinceau = 7;

const QString FiltresOuverture = QStringLiteral("Images bitmap (*.bmp);;Images (*.bmp *.png)");
// A PNG page larger than the default drawing is reduced to its size, which
// fills the frame.
constexpr QSize kDrawingRoom{477, 286};

// A named picture drawn straight from its bitmap.
Colouring::Layer resourceLayer(const QString& name)
{
    // The name is captured by value, since the layer can run after the caller's string is gone.
    return [name](Canvas& canvas, int x, int y) { Resources::drawBitmap(canvas, x, y, name); };
}

// The page of a drawing with the program's own pots and finger, each
// decoded straight onto the picture.
Colouring::Page pageOf(const BitmapFile& dessin)
{
    // The drawing is copied into the layer: construitImage hands the page to a deferred drawing,
    // which can run after its own BitmapFile has gone out of scope.
    return {[dessin](Canvas& canvas, int x, int y) { dessin.drawOn(canvas, x, y); },
            resourceLayer(QStringLiteral("pots")), resourceLayer(QStringLiteral("doigt"))};
}

}  // namespace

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
    // Here the tag's condition is the ink system being chosen, whose index is 1.
    new PixelTag(
        ImageAPeindre, [this] { return imageOf(ImageAPeindre->picture()); }, [this] { return SystemeIndex() == 1; });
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
        // The button's id is its index, 0 for lights and 1 for inks; SystemeIndex returns this id
        // and the tests against 1 rely on it.
        m_systeme->addButton(item, index);
    }
    // Checked before the signal is connected, so RGSystemeClick does not run while the screen is
    // still being built.
    m_systeme->button(0)->setChecked(true);
    // A switch toggles two buttons, one off and one on. Acting on the checked one alone runs the
    // handler once.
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
    ajoute(QKeySequence(Qt::CTRL | Qt::Key_O), [this] { BtnChargerClick(); });
    ajoute(QKeySequence(Qt::CTRL | Qt::Key_S), [this] {
        // Ctrl+S does nothing until a save handler has been assigned.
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
    // The index must be 0 or 1, as the group has no button for another id and would return null.
    // Choosing the system already in force emits no signal, so the sliders are not set again.
    m_systeme->button(index)->setChecked(true);
}

// The same three positions mean different colours in the two systems: as lights they are the red,
// green and blue values themselves, as inks they first pass through lightFromInk.
TColor TPeindreScreen::melangeCourant() const
{
    const int p0 = Sliders.position(kChannelRed);
    const int p1 = Sliders.position(kChannelGreen);
    const int p2 = Sliders.position(kChannelBlue);
    return SystemeIndex() == 1 ? lightFromInk(p0, p1, p2) : rgb(p0, p1, p2);
}

std::vector<AccessiblePart> TPeindreScreen::potsNommes()
{
    std::vector<AccessiblePart> pots;
    const Picture& picture = ImageAPeindre->picture();
    for (int pot = 1; pot <= Colouring::kPots; ++pot) {
        const Point graine = GraineDuPot(pot);
        // Pots stand 35 pixels apart and are 29 wide, leaving gaps of 6: pot 1 covers x 31 to 59
        // and pot 2 covers 66 to 94. The spoken colour is read from the picture at the pot's seed
        // point.
        pots.push_back({potDescription(pot, picture.pixel(graine.x, graine.y)), QRect(35 * pot - 4, 287, 29, 78)});
    }
    return pots;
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
    // With no file chosen, the drawing shipped beside the program is used, and its path is kept as
    // the current name.
    if (FichierImage.isEmpty())
        FichierImage = QCoreApplication::applicationDirPath() + QStringLiteral("/clown.bmp");
    // The drawing is read before anything changes, so that one that does not
    // load leaves the drawing, the pots and the current pot as they were.
    construitImage(BitmapFile(FichierImage));
}

void TPeindreScreen::construitImage(const BitmapFile& dessin)
{
    m_colouring.restart(FichierImage.toStdString());
    // Drawn when the pupil first opens the page (or it is copied or printed).
    ImageAPeindre->drawWhenNeeded([dessin](Canvas& canvas) { Colouring::drawPage(canvas, pageOf(dessin)); });
}

// The reverse of melangeCourant: turns a colour into slider positions under the current system, so
// the sliders would mix that colour again.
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
    Picture& picture = ImageAPeindre->picture();
    const Point at{m.x, m.y};
    if (!Colouring::onPotStrip(at)) {
        // The fill takes the mix as the sliders stand now, and only the box it reports is sent to
        // the screen.
        ImageAPeindre->flush(m_colouring.fill(picture, at, melangeCourant()).box);
        return;
    }
    // An empty result means no pot was picked, and nothing changes. Otherwise the pick must come
    // before the sliders move: editPot works on the current pot, so a slider change handled
    // earlier would recolour the previous one.
    if (const auto pick = m_colouring.pickPot(picture, at, Resources::bitmap(QStringLiteral("doigt")))) {
        ImageAPeindre->flush(pick->change.box);
        MiseAJourCurseursImageAPeindre(pick->underTheClick);
    }
}

void TPeindreScreen::ImageAPeindreMouseMove(const TMouse& m)
{
    ImageAPeindre->setCursor(m_context.services.cursors.cursor(m.y <= BasDuCurseurPinceau ? CurseurPinceau : 0));
}

void TPeindreScreen::SBRE6Change(QScrollBar* sender)
{
    Sliders.writeLabel(sender);
    // The pot takes the mix of all three sliders, whichever one moved, and areas filled earlier
    // are left as they are.
    ImageAPeindre->flush(m_colouring.editPot(ImageAPeindre->picture(), melangeCourant()).box);
}

// Renames and recolours the sliders, then sets them from the current pot's paint rather than from
// their old positions. Switching system thus keeps the pot's colour and changes how it is written.
// Undo and redo also call this to bring the sliders back in line.
void TPeindreScreen::RGSystemeClick()
{
    const bool encres = SystemeIndex() == 1;
    Sliders.setShapeColours(encres ? kInks : kLights);
    Sliders.setNames(encres ? inkNames() : lightNames());
    MiseAJourCurseursImageAPeindre(m_colouring.potPaint(ImageAPeindre->picture()));
}

void TPeindreScreen::BtnImporterClick()
{
    const TColor couleur = m_context.couleurNuancier();
    // The pot receives the chart's colour first, and the sliders are then set to match it.
    ImageAPeindre->flush(m_colouring.importIntoPot(ImageAPeindre->picture(), couleur).box);
    MiseAJourCurseursImageAPeindre(couleur);
}

void TPeindreScreen::BtnChargerClick()
{
    const QString chemin = m_context.services.files.getOpenFileName(
        ImageAPeindre->window(), QCoreApplication::applicationDirPath(), FiltresOuverture);
    // An empty path means the dialog was cancelled, so the present drawing stays.
    if (!chemin.isEmpty())
        loadPicture(chemin);
}

void TPeindreScreen::loadPicture(const QString& chemin)
{
    // Read once: the test, the checks and the drawing see the same bytes.
    const PictureFile fichier(chemin);
    // PNG is tested first because the monochrome bitmap test below would turn such a file away.
    if (fichier.isPng()) {
        chargePng(fichier);
        return;
    }
    if (!fichier.isMonochromeBitmap()) {
        m_context.services.messages.show(QStringLiteral("Image NB s'il vous plait..."));
        return;
    }
    // Capturing by reference is enough, as chargeDessin calls the reader before it returns and
    // does not store it.
    chargeDessin(chemin, [&fichier] { return fichier.bitmap(); });
}

void TPeindreScreen::chargePng(const PictureFile& fichier)
{
    // No value means the PNG cannot serve as a page; the user gets the same message as for a
    // refused bitmap, and the drawing stays.
    const std::optional<BitmapFile> dessin = fichier.pngPage(kDrawingRoom);
    if (!dessin) {
        m_context.services.messages.show(QStringLiteral("Image NB s'il vous plait..."));
        return;
    }
    chargeDessin(fichier.path(), [&dessin] { return *dessin; });
}

// The common end of both loading paths: the reader supplies the bitmap, and m_colouring puts the
// new page on the picture under the file's path, the name showStep later asks for.
void TPeindreScreen::chargeDessin(const QString& chemin, const std::function<BitmapFile()>& read)
{
    ImageAPeindre->SetStretch(true);
    FichierImage = chemin;
    const BitmapFile dessin = read();
    ImageAPeindre->flush(m_colouring.load(ImageAPeindre->picture(), pageOf(dessin), chemin.toStdString()).box);
}

void TPeindreScreen::Annuler()
{
    showStep(m_colouring.undo(ImageAPeindre->picture()));
}

void TPeindreScreen::Refaire()
{
    showStep(m_colouring.redo(ImageAPeindre->picture()));
}

void TPeindreScreen::showStep(const std::optional<RecordedChange>& step)
{
    // With no step left to undo or redo, neither the picture nor the sliders are touched.
    if (!step)
        return;
    // The name is taken from m_colouring again, so that InitImageAPeindre would reopen the drawing
    // this step has brought back.
    FichierImage = QString::fromStdString(m_colouring.drawingName());
    ImageAPeindre->flush(step->box);
    // The step may have changed the current pot's paint, so the sliders are read from it afresh.
    RGSystemeClick();
}

}  // namespace prismela
