/*
 * Runs the colouring: a press on the picture floods a region with the sliders' mix or picks a pot,
 * and a slider move repaints the current pot. The Colouring model alters the picture and returns
 * the box it changed, which the handlers flush to the widget. The paint lives in the pixels and
 * the sliders only express it, as lights or as inks, so they are set again after a pick, an
 * import, an undo or a change of system. A chosen file passes the checks of loadPicture() before
 * loadDrawing() puts it in place.
 */
#include "screens/PaintScreen.h"

#include "components/Accessible.h"
#include "components/Memo.h"
#include "components/PixelTag.h"
#include "components/ValueDisplayChoice.h"
#include "core/ColourRules.h"
#include "platform/Handler.h"
#include "platform/Messages.h"
#include "platform/PictureFile.h"
#include "platform/QtSurface.h"
#include "platform/Resources.h"
#include "screens/PaintKeys.h"

#include <QCoreApplication>
#include <QShortcut>

#include <array>
#include <optional>
#include <utility>

namespace prismela {

namespace {

// The last row with the brush cursor: y = 285 still shows it, y = 286 gets cursor 0.
constexpr int kBrushCursorBottom = 285;
constexpr int kBrushCursor = 7;

const QString kOpenFilters = QStringLiteral("Images bitmap (*.bmp);;Images (*.bmp *.png)");
// A PNG page larger than the default drawing is reduced to its size, which
// fills the frame.
constexpr QSize kDrawingRoom{477, 286};

// A named picture drawn straight from its bitmap.
Colouring::Layer resourceLayer(const QString& name)
{
    // The name is copied into the layer, which is called after this function has returned.
    return [name](Canvas& canvas, int x, int y) { Resources::drawBitmap(canvas, x, y, name); };
}

// The page of a drawing with the program's own pots and finger, each
// decoded straight onto the picture.
Colouring::Page pageOf(const BitmapFile& drawing)
{
    // The bitmap is captured by value, so the page does not depend on how long the caller keeps
    // its own.
    return {[drawing](Canvas& canvas, int x, int y) { drawing.drawOn(canvas, x, y); },
            resourceLayer(QStringLiteral("pots")), resourceLayer(QStringLiteral("doigt"))};
}

}  // namespace

PaintScreen::PaintScreen(QWidget* drawingPage, QWidget* sidePage, ScreenContext context)
    : Screen(ecPeindre, kPages), ImageAPeindre(new ImageControl(drawingPage)),
      Sliders(sidePage, SliderSet{QStringLiteral("E6"), 1, 254, 254, kLights, QString(), true}),
      m_context(std::move(context))
{
    ImageAPeindre->setObjectName(QStringLiteral("ImageAPeindre"));
    ImageAPeindre->setGeometry(0, 0, 480, 385);
    QObject::connect(ImageAPeindre, &ImageControl::mouseDown, ImageAPeindre,
                     [this](const MouseEvent& m) { ImageAPeindreMouseDown(m); });
    QObject::connect(ImageAPeindre, &ImageControl::mouseMove, ImageAPeindre,
                     [this](const MouseEvent& m) { ImageAPeindreMouseMove(m); });
    // Given as a function rather than a list, because the names depend on the paint in the pots at
    // the time of asking.
    giveAccessibleParts(ImageAPeindre, [this] { return namedPots(); });
    ImageAPeindre->setAccessibleName(QStringLiteral("Dessin à colorier, avec douze pots de peinture en dessous"));
    // Clicked, the picture takes the focus from a memo: Ctrl+Z then undoes the fill.
    ImageAPeindre->setFocusPolicy(Qt::ClickFocus);
    addShortcuts(drawingPage);
    new PixelTag(
        ImageAPeindre, [this] { return imageOf(ImageAPeindre->picture()); }, [this] { return systemIndex() == 1; });
    // Belongs to the picture, its QObject parent. Its base class sets the focus policy to
    // StrongFocus, so it has to come after the ClickFocus above, which would otherwise take the
    // tab stop away again.
    new PaintKeys(*this);

    Memo2 = new Memo(sidePage);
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
    m_system = new QButtonGroup(RGSysteme);
    const std::array<QString, 2> items = {QStringLiteral("Additif"), QStringLiteral("Soustractif")};
    for (int index = 0; index < 2; ++index) {
        auto* item = new QRadioButton(items[std::size_t(index)], RGSysteme);
        item->setGeometry(8, 20 + 22 * index, 92, 17);
        // The button's id is the system's index, which systemIndex() reads back: 0 for the lights,
        // 1 for the inks.
        m_system->addButton(item, index);
    }
    // Checked before the signal is connected, so that building the screen does not run
    // RGSystemeClick().
    m_system->button(0)->setChecked(true);
    // A change of system toggles two buttons, one off and one on; only the one switched on does
    // the work, so it is done once.
    QObject::connect(m_system, &QButtonGroup::idToggled, RGSysteme, [this](int, bool checked) {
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

void PaintScreen::addShortcuts(QWidget* page)
{
    // On the drawing page: active while the paint screen is shown. A focused
    // memo takes its own Ctrl+Z first.
    const auto add = [page](QKeySequence keys, std::function<void()> action) {
        auto* shortcut = new QShortcut(keys, page);
        QObject::connect(shortcut, &QShortcut::activated, page, asHandler(std::move(action)));
    };
    add(QKeySequence(Qt::CTRL | Qt::Key_Z), [this] { undo(); });
    add(QKeySequence(Qt::CTRL | Qt::Key_Y), [this] { redo(); });
    add(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), [this] { redo(); });
    add(QKeySequence(Qt::CTRL | Qt::Key_O), [this] { BtnChargerClick(); });
    add(QKeySequence(Qt::CTRL | Qt::Key_S), [this] {
        // Looked up at each key press, so onSave may be set after the screen is built; while it is
        // empty the key does nothing.
        if (onSave)
            onSave();
    });
}

int PaintScreen::systemIndex() const
{
    return m_system->checkedId();
}

void PaintScreen::setSystemIndex(int index)
{
    // Choosing the other system runs RGSystemeClick() through the toggle signal; choosing the one
    // already checked toggles nothing and runs nothing. The index must be 0 or 1, as no other
    // button exists.
    m_system->button(index)->setChecked(true);
}

TColor PaintScreen::currentMix() const
{
    const int p0 = Sliders.position(kChannelRed);
    const int p1 = Sliders.position(kChannelGreen);
    const int p2 = Sliders.position(kChannelBlue);
    // The result is a light colour in both systems: with inks the positions are amounts of ink and
    // are converted first.
    return systemIndex() == 1 ? lightFromInk(p0, p1, p2) : rgb(p0, p1, p2);
}

std::vector<AccessiblePart> PaintScreen::namedPots()
{
    std::vector<AccessiblePart> pots;
    const Picture& picture = ImageAPeindre->picture();
    for (int pot = 1; pot <= Colouring::kPots; ++pot) {
        const Point seed = potSeed(pot);
        // Pots lie 35 pixels apart: pot 1 covers x = 31 to 59, pot 12 covers 416 to 444, with 6
        // free pixels between neighbours.
        pots.push_back({potDescription(pot, picture.pixel(seed.x, seed.y)), QRect(35 * pot - 4, 287, 29, 78)});
    }
    return pots;
}

Capture PaintScreen::capture()
{
    return {imageOf(ImageAPeindre->picture()), 20, 0};
}

void PaintScreen::startFrom(const QString& file)
{
    FichierImage = file;
    InitImageAPeindre();
}

void PaintScreen::InitImageAPeindre()
{
    // The default path is stored, not just used, so that pictureFile() and reset() find it too.
    if (FichierImage.isEmpty())
        FichierImage = QCoreApplication::applicationDirPath() + QStringLiteral("/clown.bmp");
    // The drawing is read before anything changes, so that one that does not
    // load leaves the drawing, the pots and the current pot as they were.
    buildPicture(BitmapFile(FichierImage));
}

// The drawing is copied into the function that paints it, because that may run long after the
// caller's temporary BitmapFile is gone.
void PaintScreen::buildPicture(const BitmapFile& drawing)
{
    m_colouring.restart(FichierImage.toStdString());
    // Drawn when the pupil first opens the page (or it is copied or printed).
    ImageAPeindre->drawWhenNeeded([drawing](Canvas& canvas) { Colouring::drawPage(canvas, pageOf(drawing)); });
}

void PaintScreen::MiseAJourCurseursImageAPeindre(TColor colour)
{
    const int r = redOf(colour);
    const int g = greenOf(colour);
    const int b = blueOf(colour);
    // The way back from currentMix(): the paint is a light colour, so each channel becomes an
    // amount of ink before it reaches the sliders.
    if (systemIndex() == 1)
        Sliders.setPositions(inkFromLight(r), inkFromLight(g), inkFromLight(b));
    else
        Sliders.setPositions(r, g, b);
}

void PaintScreen::SBPeindreClick()
{
    RGSystemeClick();
}

void PaintScreen::ImageAPeindreMouseDown(const MouseEvent& m)
{
    Picture& picture = ImageAPeindre->picture();
    const Point at{m.x, m.y};
    if (!Colouring::onPotStrip(at)) {
        // The fill uses the sliders' mix, not a pixel of the pot, and only the box it changed is
        // shown again.
        ImageAPeindre->flush(m_colouring.fill(picture, at, currentMix()).box);
        return;
    }
    // A press on the strip may pick no pot; the picture and the sliders then stay as they are.
    if (const auto pick = m_colouring.pickPot(picture, at, Resources::bitmap(QStringLiteral("doigt")))) {
        ImageAPeindre->flush(pick->change.box);
        MiseAJourCurseursImageAPeindre(pick->underTheClick);
    }
}

void PaintScreen::ImageAPeindreMouseMove(const MouseEvent& m)
{
    ImageAPeindre->setCursor(m_context.services.cursors.cursor(m.y <= kBrushCursorBottom ? kBrushCursor : 0));
}

void PaintScreen::SBRE6Change(QScrollBar* sender)
{
    Sliders.writeLabel(sender);
    // Moving a slider edits the current pot at once; regions already filled change only by a new
    // fill.
    ImageAPeindre->flush(m_colouring.editPot(ImageAPeindre->picture(), currentMix()).box);
}

void PaintScreen::RGSystemeClick()
{
    const bool inks = systemIndex() == 1;
    Sliders.setShapeColours(inks ? kInks : kLights);
    Sliders.setNames(inks ? inkNames() : lightNames());
    // The pot's paint is what a change of system keeps. The sliders are set from it last, once
    // their colours and names suit the system.
    MiseAJourCurseursImageAPeindre(m_colouring.potPaint(ImageAPeindre->picture()));
}

void PaintScreen::BtnImporterClick()
{
    const TColor colour = m_context.chartColour();
    ImageAPeindre->flush(m_colouring.importIntoPot(ImageAPeindre->picture(), colour).box);
    // The sliders take the imported colour itself, expressed in the current system.
    MiseAJourCurseursImageAPeindre(colour);
}

void PaintScreen::BtnChargerClick()
{
    const QString path = m_context.services.files.getOpenFileName(
        ImageAPeindre->window(), QCoreApplication::applicationDirPath(), kOpenFilters);
    // An empty path means that the dialog was cancelled.
    if (!path.isEmpty())
        loadPicture(path);
}

void PaintScreen::loadPicture(const QString& path)
{
    // Read once: the test, the checks and the drawing see the same bytes.
    const PictureFile file(path);
    if (file.isPng()) {
        loadPng(file);
        return;
    }
    // Both refusals, here and in loadPng(), return before loadDrawing(), so the picture, its path
    // and the history are untouched.
    if (!file.isMonochromeBitmap()) {
        m_context.services.messages.show(QStringLiteral("Image NB s'il vous plait..."));
        return;
    }
    // Capturing the file by reference is enough, as loadDrawing() calls the function before it
    // returns.
    loadDrawing(path, [&file] { return file.bitmap(); });
}

void PaintScreen::loadPng(const PictureFile& file)
{
    const std::optional<BitmapFile> drawing = file.pngPage(kDrawingRoom);
    if (!drawing) {
        m_context.services.messages.show(QStringLiteral("Image NB s'il vous plait..."));
        return;
    }
    loadDrawing(file.path(), [&drawing] { return *drawing; });
}

void PaintScreen::loadDrawing(const QString& path, const std::function<BitmapFile()>& read)
{
    ImageAPeindre->SetStretch(true);
    FichierImage = path;
    const BitmapFile drawing = read();
    // The path goes to the model with the picture, so that an undo or a redo can find the name
    // that belongs to its side.
    ImageAPeindre->flush(m_colouring.load(ImageAPeindre->picture(), pageOf(drawing), path.toStdString()).box);
}

void PaintScreen::undo()
{
    showStep(m_colouring.undo(ImageAPeindre->picture()));
}

void PaintScreen::redo()
{
    showStep(m_colouring.redo(ImageAPeindre->picture()));
}

void PaintScreen::showStep(const std::optional<RecordedChange>& step)
{
    // Nothing was left to take back or to do again.
    if (!step)
        return;
    // The step may have exchanged one loaded drawing for another; without this, reset() would load
    // the wrong file.
    FichierImage = QString::fromStdString(m_colouring.drawingName());
    ImageAPeindre->flush(step->box);
    // The current pot or its paint may differ after the step, so the sliders are set from the
    // picture again.
    RGSystemeClick();
}

}  // namespace prismela
