#include "shell/TForm1.h"

#include "components/Accessible.h"
#include "components/Centring.h"
#include "components/Faces.h"
#include "core/ColourRules.h"
#include "output/CaptureOutput.h"
#include "output/TFrmImprime.h"
#include "output/TFrmPatience.h"
#include "platform/Handler.h"
#include "platform/Resources.h"
#include "screens/AdditiveBeachScreen.h"
#include "screens/ChartScreen.h"
#include "screens/DiscScreen.h"
#include "screens/PaintScreen.h"
#include "screens/PhosphorScreen.h"
#include "screens/SubtractiveBeachScreen.h"
#include "shell/LessonKeys.h"
#include "shell/QuitGuard.h"
#include "shell/TFrmSplash.h"
#include "shell/Toolbar.h"
#include "shell/UChaines.h"

#include <QScopeGuard>
#include <QScreen>
#include <QShowEvent>

#include <utility>

namespace prismela {

const QString TitreFenetre = QStringLiteral("Prismela");
TForm1* Form1 = nullptr;
TFrmSplash* FrmSplash = nullptr;

namespace {

// The three rectangles tile kClientSize exactly: 480 + 152 = 632 across and 68 + 385 = 453 down.
// Resizing one means adjusting its neighbours.
constexpr QRect kToolbar(0, 0, 632, 68);
constexpr QRect kDrawingArea(0, 68, 480, 385);
constexpr QRect kSideArea(480, 68, 152, 385);

QWidget* pageOf(Notebook* notebook, QStringView name)
{
    QWidget* page = notebook->page(name.toString());
    return page ? page : notebook->addPage(name.toString());
}

}  // namespace

TForm1::TForm1(Services services, QWidget* parent) : QWidget(parent), m_services(services)
{
    setObjectName(QStringLiteral("Form1"));
    // A fixed frame: system menu, minimise and close, nothing to resize or maximise.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(kClientSize);
    setFont(formFace());
    setAccessibleRole(this, QAccessible::Window);

    buildToolbar();
    buildNotebooks();
    buildScreens();
    buildScreenTable();
    buildOutput();
    addLessonKeys(*this, [this]() -> Screen& { return currentScreen(); });
}

// Defined here because the header only forward-declares the classes held by unique_ptr, and
// deleting them needs their full definitions.
TForm1::~TForm1() = default;

void TForm1::buildToolbar()
{
    Panel2 = new QFrame(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel2->setGeometry(kToolbar);
    Panel2->setAccessibleName(QStringLiteral("Barre d'outils"));
    setAccessibleRole(Panel2, QAccessible::ToolBar);

    const auto make = [this](const ToolButtonSpec& entry) { return makeToolButton(Panel2, entry); };
    SBAdditif = make({"SBAdditif", 28, "Synthèse additive", true, true, false, Qt::CTRL | Qt::Key_1});
    SBPlageAdd = make({"SBPlageAdd", 76, "Image en additif", true, true, false, Qt::CTRL | Qt::Key_2});
    SBLumino = make({"SBLumino", 123, "Les luminophores", true, true, false, Qt::CTRL | Qt::Key_3});
    SBSoustractif = make({"SBSoustractif", 186, "Synthèse soustractive", true, true, false, Qt::CTRL | Qt::Key_4});
    SBPlageSous = make({"SBPlageSous", 232, "Image en soustractif", true, true, false, Qt::CTRL | Qt::Key_5});
    SBPeindre = make({"SBPeindre", 298, "Peindre une image", true, true, false, Qt::CTRL | Qt::Key_6});
    SBNuancier = make({"SBNuancier", 343, "Nuancier", true, true, false, Qt::CTRL | Qt::Key_7});
    SPPrint = make({"SPPrint", 415, "Imprimer l'écran en cours", true, false, false, Qt::CTRL | Qt::Key_P});
    SBClipBoard = make({"SBClipBoard", 460, "Copier l'écran en cours dans le presse-papiers", true, false, true,
                        Qt::CTRL | Qt::SHIFT | Qt::Key_C});
    SBHelp = make({"SBHelp", 504, "A propos", false, false, false, Qt::Key_F1});
    SBClose = make({"SBClose", 578, "Quitter", true, false, false, Qt::CTRL | Qt::Key_Q});

    connect(SPPrint, &QToolButton::clicked, this, asHandler(this, &TForm1::SPPrintClick));
    connect(SBClipBoard, &QToolButton::clicked, this, asHandler(this, &TForm1::SBClipBoardClick));
    connect(SBHelp, &QToolButton::clicked, this, asHandler(this, &TForm1::SBHelpClick));
    connect(SBClose, &QToolButton::clicked, this, asHandler(this, &TForm1::SBCloseClick));
}

void TForm1::buildNotebooks()
{
    NB = new Notebook(this);
    NB->setObjectName(QStringLiteral("NB"));
    NB->setGeometry(kDrawingArea);
    NB->setAccessibleName(QStringLiteral("Écran en cours"));
    // A bare container, which screen readers pass over: its page, named
    // after the screen, is what they announce as the focus enters it.
    setAccessibleRole(NB, QAccessible::Client);

    NBSB = new Notebook(this);
    NBSB->setObjectName(QStringLiteral("NBSB"));
    NBSB->setGeometry(kSideArea);
    NBSB->setAccessibleName(QStringLiteral("Réglages de l'écran"));
}

template <typename ScreenClass, typename... Args>
std::unique_ptr<ScreenClass> TForm1::makeScreen(Args&&... args)
{
    // Each page is made when first asked for: the screens come in page order.
    QWidget* drawingPage = pageOf(NB, ScreenClass::kPages.drawing);
    QWidget* sidePage = pageOf(NBSB, ScreenClass::kPages.side);
    return std::make_unique<ScreenClass>(drawingPage, sidePage, std::forward<Args>(args)...);
}

void TForm1::buildScreens()
{
    const ScreenContext context{
        [this] { return EcranCourant; },
        [this] { return Chart->chosenColour(); },
        m_services,
    };
    Discs = makeScreen<DiscScreen>(context);
    AdditiveBeach = makeScreen<AdditiveBeachScreen>(context, TextePlageAdd);
    Phosphors = makeScreen<PhosphorScreen>(TexteLumino);
    SubtractiveBeach = makeScreen<SubtractiveBeachScreen>(context, TextePlageSous);
    Painting = makeScreen<PaintScreen>(context);
    Chart = makeScreen<ChartScreen>();
    m_additive = std::make_unique<DiscSynthesis>(*Discs, DiscLook{ecAdditif, clBlack, kLights, TexteAdditif});
    m_subtractive =
        std::make_unique<DiscSynthesis>(*Discs, DiscLook{ecSoustractif, clWhite, kInks, TexteSoustractif});
}

void TForm1::buildScreenTable()
{
    m_screens = {{
        {m_additive.get(), SBAdditif, &TForm1::SBAdditifClick},
        {AdditiveBeach.get(), SBPlageAdd, &TForm1::SBPlageAddClick},
        {Phosphors.get(), SBLumino, &TForm1::SBLuminoClick},
        {m_subtractive.get(), SBSoustractif, &TForm1::SBSoustractifClick},
        {SubtractiveBeach.get(), SBPlageSous, &TForm1::SBPlageSousClick},
        {Painting.get(), SBPeindre, &TForm1::SBPeindreClick},
        {Chart.get(), SBNuancier, &TForm1::SBNuancierClick},
    }};
    // Radio buttons; a click on the one already down still enters its screen.
    ScreenButtons = new QButtonGroup(this);
    ScreenButtons->setExclusive(true);
    SBAdditif->setChecked(true);
    for (const ScreenEntry& entry : m_screens) {
        ScreenButtons->addButton(entry.button, entry.screen->code());
        onEveryPress(entry.button, asHandler(this, entry.click));
    }
}

void TForm1::buildOutput()
{
    // Made after the main window, as start-up always made them.
    m_patience = std::make_unique<TFrmPatience>();
    m_sizeForm = std::make_unique<TFrmImprime>();
    Output = std::make_unique<CaptureOutput>(PrintForms{*m_sizeForm, *m_patience},
                                             [this] { return currentScreen().capture(); }, this, m_services);
    Output->setCurrentHint([this] { return screenEntry(EcranCourant).button->toolTip(); });
    Painting->onSave = [this] { saveColouring(); };
    m_quitGuard =
        new QuitGuard(*this, [this] { return Painting->hasUnsavedChanges(); }, [this] { return saveColouring(); });
}

void TForm1::setSavingAllowed(bool allowed)
{
    Painting->onSave = allowed ? std::function<void()>([this] { saveColouring(); }) : nullptr;
    m_quitGuard->setSavingAllowed(allowed);
}

bool TForm1::mayOpenOverColouring()
{
    return m_quitGuard->mayOpenOver();
}

bool TForm1::saveColouring()
{
    if (!Output->saveDrawing(Painting->capture()))
        return false;
    Painting->markSaved();
    return true;
}

void TForm1::setVisible(bool visible)
{
    // Centred on the screen the first time only; the pupil may move it later.
    if (visible && !m_placed && screen()) {
        // Moved before the base class shows the window, so it first appears in place. With no
        // screen m_placed stays false and the next showing tries again.
        centreOnScreen(*this);
        m_placed = true;
    }
    QWidget::setVisible(visible);
}

void TForm1::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    // A window manager frames the window only once it is shown: the frame
    // is centred then, once.
    if (m_placed && !m_frameCentred && frameGeometry().size() != size()) {
        // Set before centring, because the move can bring control back into this handler, which
        // would then centre again.
        m_frameCentred = true;
        centreOnScreen(*this);
    }
}

void TForm1::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A window restored from the task bar is not shown afresh.
    if (!event->spontaneous()) {
        runHandler([this] { FormShow(); });
        // The keys work at once, without a click into the window first.
        activateWindow();
    }
}

void TForm1::FormShow()
{
    setWindowTitle(TitreFenetre);
    EcranCourant = ecAdditif;
    m_additive->showText();
    showPages(m_additive->pages());
    Discs->fillPage();
    AdditiveBeach->fillPage();
    Phosphors->fillPage();
    Discs->placeDiscs();
    // Built at the first showing only: back from the about box, the pupil's
    // colouring, pots and loaded picture are as they were.
    if (!std::exchange(m_paintPictureBuilt, true))
        Painting->startFrom(QString());
    m_additive->showShapeColours();
    announceScreen();
    m_services.cursors.install(6, Resources::cursor(QStringLiteral("deplacer")));
    m_services.cursors.install(7, Resources::cursor(QStringLiteral("pinceau")));
}

void TForm1::showPages(ScreenPages pages)
{
    NB->setActivePage(pages.drawing.toString());
    NBSB->setActivePage(pages.side.toString());
}

void TForm1::showScreen(Screen& screen)
{
    // The focus leaves the old pages before they hide, so that Qt does not
    // hand it on to another control on the way to the new page.
    if (QWidget* focus = focusWidget(); focus && (NB->isAncestorOf(focus) || NBSB->isAncestorOf(focus)))
        focus->clearFocus();
    showPages(screen.pages());
    EcranCourant = screen.code();
    screen.enter();
    announceScreen();
}

void TForm1::announceScreen()
{
    // The focus enters the drawing page, named after the screen's button:
    // a screen reader says which screen came, whatever key or click made it.
    enterNamedPane(NB->currentWidget(), screenEntry(EcranCourant).button->accessibleName());
}

void TForm1::SBAdditifClick()
{
    showScreen(*m_additive);
}

void TForm1::SBSoustractifClick()
{
    showScreen(*m_subtractive);
}

void TForm1::SBPlageAddClick()
{
    showScreen(*AdditiveBeach);
}

void TForm1::SBLuminoClick()
{
    showScreen(*Phosphors);
}

void TForm1::SBPlageSousClick()
{
    showScreen(*SubtractiveBeach);
}

void TForm1::SBPeindreClick()
{
    showScreen(*Painting);
}

void TForm1::SBNuancierClick()
{
    showScreen(*Chart);
}

void TForm1::SBHelpClick()
{
    const int kept = EcranCourant;
    {
        // A box that already exists is reused, and the guard below deletes it all the same.
        if (!FrmSplash)
            FrmSplash = new TFrmSplash;
        // Runs at the end of the block, even on an exception, so the box is gone and FrmSplash is
        // null before the window shows again.
        const auto destroyBox = qScopeGuard([] {
            delete FrmSplash;
            FrmSplash = nullptr;
        });
        hide();
        FrmSplash->exec();
    }
    // Showing again runs FormShow: the discs start afresh.
    show();
    // FormShow has just set EcranCourant to ecAdditif. Opened from the chart, for instance, kept
    // is ecNuancier, and entering it again turns the pages back.
    EcranCourant = kept;
    enterScreen(kept);
}

const TForm1::ScreenEntry& TForm1::screenEntry(int code) const
{
    // Codes count from 1 and the array from 0: code 3 reads m_screens[2], while 0 is out of range
    // and falls back to the chart's row.
    const bool known = code >= ecAdditif && code <= ecNuancier;
    return m_screens[std::size_t(known ? code : ecNuancier) - 1];
}

Screen& TForm1::currentScreen() const
{
    return *screenEntry(EcranCourant).screen;
}

void TForm1::enterScreen(int code)
{
    // A button pressed down enters its screen; one already down is entered again.
    const ScreenEntry& entry = screenEntry(code);
    // Checking a button that is already down emits no toggled signal, so its handler is called
    // directly. In the other branch the signal runs it through onEveryPress; either way it runs
    // once.
    if (entry.button->isChecked())
        (this->*entry.click)();
    else
        entry.button->setChecked(true);
}

void TForm1::SBCloseClick()
{
    close();
}

void TForm1::SPPrintClick()
{
    Output->SPPrintClick();
}

void TForm1::SBClipBoardClick()
{
    Output->SBClipBoardClick();
}

}  // namespace prismela
