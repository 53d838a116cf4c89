#include "TForm1.h"

#include "Centring.h"
#include "ColourRules.h"
#include "Faces.h"
#include "Handler.h"
#include "Resources.h"
#include "TDiscScreen.h"
#include "TFrmSplash.h"
#include "TLuminoScreen.h"
#include "TNuancierScreen.h"
#include "TOutput.h"
#include "TPeindreScreen.h"
#include "TPlageAddScreen.h"
#include "TPlageSousScreen.h"
#include "Toolbar.h"
#include "UChaines.h"

#include <QScopeGuard>
#include <QScreen>
#include <QShowEvent>

#include <utility>

namespace prismela {

const QString TitreFenetre = QStringLiteral("Prismela");
TForm1* Form1 = nullptr;
TFrmSplash* FrmSplash = nullptr;

namespace {

constexpr QRect kToolbar(0, 0, 632, 68);
constexpr QRect kDrawingArea(0, 68, 480, 385);
constexpr QRect kSideArea(480, 68, 152, 385);

// Makes a panel cover the whole of its page, whatever its design size.
void fillPage(QWidget* panel)
{
    panel->setGeometry(panel->parentWidget()->rect());
}

void showText(TMemo* memo, const QString& text)
{
    memo->Clear();
    memo->SetText(text);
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

    buildToolbar();
    buildNotebooks();
    buildScreens();
}

TForm1::~TForm1() = default;

void TForm1::buildToolbar()
{
    Panel2 = new QFrame(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel2->setGeometry(kToolbar);
    Panel2->setAccessibleName(QStringLiteral("Barre d'outils"));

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

    // Radio buttons; a click on the one already down still enters its screen.
    ScreenButtons = new QButtonGroup(this);
    ScreenButtons->setExclusive(true);
    SBAdditif->setChecked(true);
    for (int code = ecAdditif; code <= ecNuancier; ++code) {
        const auto [button, enter] = screenEntry(code);
        ScreenButtons->addButton(button, code);
        onEveryPress(button, asHandler(this, enter));
    }
    connect(SPPrint, &QToolButton::clicked, this, asHandler(this, &TForm1::SPPrintClick));
    connect(SBClipBoard, &QToolButton::clicked, this, asHandler(this, &TForm1::SBClipBoardClick));
    connect(SBHelp, &QToolButton::clicked, this, asHandler(this, &TForm1::SBHelpClick));
    connect(SBClose, &QToolButton::clicked, this, asHandler(this, &TForm1::SBCloseClick));
}

void TForm1::buildNotebooks()
{
    NB = new TNotebook(this);
    NB->setObjectName(QStringLiteral("NB"));
    NB->setGeometry(kDrawingArea);
    NB->setAccessibleName(QStringLiteral("Écran en cours"));
    for (const char* name : {"Ecran1", "Ecran2", "Ecran3", "Ecran5", "Ecran6", "Ecran7"})
        NB->addPage(QString::fromLatin1(name));

    NBSB = new TNotebook(this);
    NBSB->setObjectName(QStringLiteral("NBSB"));
    NBSB->setGeometry(kSideArea);
    NBSB->setAccessibleName(QStringLiteral("Réglages de l'écran"));
    for (const QString& name : {QStringLiteral("Défaut"), QStringLiteral("Ecran2"), QStringLiteral("Ecran3"),
                                QStringLiteral("Ecran5"), QStringLiteral("Ecran6"), QStringLiteral("Ecran7")})
        NBSB->addPage(name);
}

void TForm1::buildScreens()
{
    const ScreenContext context{
        [this] { return EcranCourant; },
        [this] { return Nuancier->couleurChoisie(); },
        m_services,
    };
    Disques = std::make_unique<TDiscScreen>(NB->page("Ecran1"), NBSB->page(QStringLiteral("Défaut")), context);
    PlageAdd = std::make_unique<TPlageAddScreen>(NB->page("Ecran2"), NBSB->page("Ecran2"), Disques->UnSB);
    Lumino = std::make_unique<TLuminoScreen>(NB->page("Ecran3"), NBSB->page("Ecran3"));
    PlageSous = std::make_unique<TPlageSousScreen>(NB->page("Ecran5"), NBSB->page("Ecran5"));
    Peindre = std::make_unique<TPeindreScreen>(NB->page("Ecran6"), NBSB->page("Ecran6"), context);
    Nuancier = std::make_unique<TNuancierScreen>(NB->page("Ecran7"), NBSB->page("Ecran7"));
    Output = std::make_unique<TOutput>(
        ScreenSurfaces{Disques->MPAddSous, PlageAdd->MPPlageAdd, Lumino->MPLumino, PlageSous->MPPlageSous,
                       Peindre->ImageAPeindre, Nuancier->ImageNuancier},
        [this] { return EcranCourant; }, m_services);
    Peindre->OnEnregistrer = [this] { Output->EnregistrerDessin(); };
}

void TForm1::setVisible(bool visible)
{
    // Centred on the screen the first time only; the pupil may move it later.
    if (visible && !m_placed && screen()) {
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
    showText(Disques->Memo1, TexteAdditif);
    showPages(QStringLiteral("Ecran1"), QStringLiteral("Défaut"));
    fillPage(Disques->MPAddSous);
    fillPage(PlageAdd->MPPlageAdd);
    fillPage(Lumino->MPLumino);
    Disques->MiseEnPlaceDisques();
    // Built at the first showing only: back from the about box, the pupil's
    // colouring, pots and loaded picture are as they were.
    if (!std::exchange(m_imageAPeindreConstruite, true)) {
        Peindre->FichierImage.clear();
        Peindre->InitImageAPeindre();
    }
    Disques->Sliders.setShapeColours(kLights);
    m_services.cursors.install(6, Resources::cursor(QStringLiteral("deplacer")));
    m_services.cursors.install(7, Resources::cursor(QStringLiteral("pinceau")));
}

void TForm1::showPages(const QString& drawingPage, const QString& sidePage)
{
    NB->setActivePage(drawingPage);
    NBSB->setActivePage(sidePage);
}

void TForm1::SBAdditifClick()
{
    NB->setActivePage(QStringLiteral("Ecran1"));
    Disques->MPAddSous->SetColor(clBlack);
    EcranCourant = ecAdditif;
    NBSB->setActivePage(QStringLiteral("Défaut"));
    Disques->Sliders.setShapeColours(kLights);
    showText(Disques->Memo1, TexteAdditif);
}

void TForm1::SBSoustractifClick()
{
    NB->setActivePage(QStringLiteral("Ecran1"));
    // Through black, so that the panel repaints even when it is white already.
    Disques->MPAddSous->SetColor(clBlack);
    Disques->MPAddSous->SetColor(clWhite);
    NBSB->setActivePage(QStringLiteral("Défaut"));
    EcranCourant = ecSoustractif;
    Disques->Sliders.setShapeColours(kInks);
    showText(Disques->Memo1, TexteSoustractif);
}

void TForm1::SBPlageAddClick()
{
    NB->setActivePage(QStringLiteral("Ecran2"));
    EcranCourant = ecPlageAdd;
    NBSB->setActivePage(QStringLiteral("Ecran2"));
    showText(PlageAdd->MemoE2, TextePlageAdd);
}

void TForm1::SBLuminoClick()
{
    NB->setActivePage(QStringLiteral("Ecran3"));
    EcranCourant = ecLumino;
    NBSB->setActivePage(QStringLiteral("Ecran3"));
    showText(Lumino->MemoE3, TexteLumino);
}

void TForm1::SBPlageSousClick()
{
    showPages(QStringLiteral("Ecran5"), QStringLiteral("Ecran5"));
    EcranCourant = ecPlageSous;
    showText(PlageSous->MemoE5, TextePlageSous);
}

void TForm1::SBPeindreClick()
{
    NB->setActivePage(QStringLiteral("Ecran6"));
    EcranCourant = ecPeindre;
    NBSB->setActivePage(QStringLiteral("Ecran6"));
    Peindre->SBPeindreClick();
}

void TForm1::SBNuancierClick()
{
    Nuancier->InitNuancier();
    NB->setActivePage(QStringLiteral("Ecran7"));
    EcranCourant = ecNuancier;
    NBSB->setActivePage(QStringLiteral("Ecran7"));
}

void TForm1::SBHelpClick()
{
    const int kept = EcranCourant;
    {
        if (!FrmSplash)
            FrmSplash = new TFrmSplash;
        const auto destroyBox = qScopeGuard([] {
            delete FrmSplash;
            FrmSplash = nullptr;
        });
        hide();
        FrmSplash->exec();
    }
    // Showing again runs FormShow: the discs start afresh.
    show();
    EcranCourant = kept;
    enterScreen(kept);
}

TForm1::ScreenEntry TForm1::screenEntry(int code) const
{
    switch (code) {
    case ecAdditif:
        return {SBAdditif, &TForm1::SBAdditifClick};
    case ecPlageAdd:
        return {SBPlageAdd, &TForm1::SBPlageAddClick};
    case ecLumino:
        return {SBLumino, &TForm1::SBLuminoClick};
    case ecSoustractif:
        return {SBSoustractif, &TForm1::SBSoustractifClick};
    case ecPlageSous:
        return {SBPlageSous, &TForm1::SBPlageSousClick};
    case ecPeindre:
        return {SBPeindre, &TForm1::SBPeindreClick};
    default:
        return {SBNuancier, &TForm1::SBNuancierClick};
    }
}

void TForm1::enterScreen(int code)
{
    // A button pressed down enters its screen; one already down is entered again.
    const auto [button, enter] = screenEntry(code);
    if (button->isChecked())
        (this->*enter)();
    else
        button->setChecked(true);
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
