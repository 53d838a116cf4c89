/*
 * Draws a colour chart as a hexagon of small diamonds and reads colours back from the drawn
 * picture. The gamma slider feeds CalculeNuancier, which fills TableNuancier; InitNuancier then
 * paints cell k of CellulesNuancier in colour k of the table, so both must keep the same order.
 * Hovering sends the pixel under the pointer to six gauges, and a click stores it in SCselected,
 * where couleurChoisie finds it. The constructor only builds the widgets: reset draws the first
 * chart.
 */
#include "TNuancierScreen.h"

#include "Accessible.h"
#include "ChartKeys.h"
#include "ColourRules.h"
#include "Handler.h"
#include "Rounding.h"
#include "QtSurface.h"
#include "TGauge.h"
#include "TSlider.h"

#include <QLocale>
#include <QSignalBlocker>


namespace prismela {

namespace {

using Cellule = std::array<Point, 4>;

// The gamma slider's start, and its label's caption until it first moves.
constexpr int kGammaStart = 200;
const QString kGammaCaption = QStringLiteral("Correction Gamma");

// Along a direction the first step is half the later ones, so that the cells
// of index 0 show only their half along the sector's edge.
struct Pas {
    Point demi;
    Point entier;
    // The index is that of the cell being left, so cells 0, 1, 2 and 3 lie 0, 0.5, 1.5 and 2.5
    // whole steps from the start.
    Point apres(int index) const { return index == 0 ? demi : entier; }
};

void deplace(Cellule& cellule, Point pas)
{
    for (Point& coin : cellule) {
        coin.x += pas.x;
        coin.y += pas.y;
    }
}

// Every length comes from the picture's height, each rounded on its own: the
// cells are slightly irregular, and that is how the chart is drawn.
struct GeometrieNuancier {
    // The lengths 4, 7 and 8 approximate a 60-degree slant: a side of 4 across and 7 down measures
    // about 8.06, close to the flat side of 8. The height is shared out as 7 units per level above
    // and below the centre, plus 8 spare. With u = 1.1 the rounded values are a = 4, b = 8, c = 9,
    // so c is not always twice a.
    explicit GeometrieNuancier(int hauteur)
    {
        const double u = hauteur / double(14 * NbNiveaux + 8);
        const int a = int(roundHalfEven(4 * u));
        const int b = int(roundHalfEven(7 * u));
        const int c = int(roundHalfEven(8 * u));
        const int demiA = int(roundHalfEven(4 * u * 0.5));
        const int demiB = int(roundHalfEven(7 * u * 0.5));
        // The three diamonds share the corner (0, 0) and spread around it, one for each sector of
        // the hexagon; they are moved to the picture's centre later.
        LosangeBleu = {Point{0, 0}, {a, b}, {-a, b}, {-c, 0}};
        LosangeRouge = {Point{0, 0}, {a, -b}, {c, 0}, {a, b}};
        LosangeVert = {Point{0, 0}, {-c, 0}, {-a, -b}, {a, -b}};
        // Half of the flat side is 4 units, which is what a already holds, so no further halved
        // length is needed.
        Gauche = {{-a, 0}, {-c, 0}};
        BasDroite = {{demiA, demiB}, {a, b}};
        HautDroite = {{demiA, -demiB}, {a, -b}};
    }

    Cellule LosangeBleu;
    Cellule LosangeRouge;
    Cellule LosangeVert;
    Pas Gauche;
    Pas BasDroite;
    Pas HautDroite;
};

// One sector's cells in the order of its colours: rows along the outer
// direction, cells along the inner one.
void cellulesDuSecteur(std::vector<Cellule>& cellules, Cellule cellule, Point centre, const Pas& interieur,
                       const Pas& exterieur)
{
    // The cell arrives by value, so the geometry's own diamond stays at the origin for other uses.
    deplace(cellule, centre);
    for (int i = 0; i < NbNiveaux; ++i) {
        // The inner loop walks the cell to the end of its row; the next row has to step from the
        // row's first cell. Cell j of row i thus lands at i * NbNiveaux + j within its sector.
        const Cellule debutDeRangee = cellule;
        for (int j = 0; j < NbNiveaux; ++j) {
            cellules.push_back(cellule);
            deplace(cellule, interieur.apres(j));
        }
        cellule = debutDeRangee;
        deplace(cellule, exterieur.apres(i));
    }
}

TGauge* makeGauge(QWidget* box, const QString& name, const QString& spoken, const QRect& geometry, TColor bar)
{
    auto* gauge = new TGauge(box);
    gauge->setObjectName(name);
    gauge->setAccessibleName(spoken);
    gauge->setGeometry(geometry);
    gauge->SetForeColor(bar);
    return gauge;
}

QGroupBox* makeGroupBox(QWidget* page, const QString& name, const QString& caption, const QRect& geometry)
{
    auto* box = new QGroupBox(caption, page);
    box->setObjectName(name);
    box->setGeometry(geometry);
    return box;
}

}  // namespace

TNuancierScreen::TNuancierScreen(QWidget* drawingPage, QWidget* sidePage)
    : Screen(ecNuancier, kPages), ImageNuancier(new TImage(drawingPage))
{
    ImageNuancier->setObjectName(QStringLiteral("ImageNuancier"));
    ImageNuancier->setGeometry(0, 0, 480, 385);
    ImageNuancier->setCursor(Qt::PointingHandCursor);
    ImageNuancier->setAccessibleName(
        QStringLiteral("Nuancier : le cube des couleurs vu depuis son coin blanc, blanc au centre"));
    QObject::connect(ImageNuancier, &TImage::mouseMove, ImageNuancier,
                     [this](const TMouse& m) { ImageNuancierMouseMove(m); });
    QObject::connect(ImageNuancier, &TImage::mouseDown, ImageNuancier,
                     [this](const TMouse& m) { ImageNuancierMouseDown(m); });
    new ChartKeys(*this);

    GroupBox1 = makeGroupBox(sidePage, QStringLiteral("GroupBox1"), QStringLiteral("Additif"), QRect(8, 8, 137, 98));
    GRed = makeGauge(GroupBox1, QStringLiteral("GRed"), QStringLiteral("Rouge"), QRect(16, 19, 105, 16), clRed);
    GGreen = makeGauge(GroupBox1, QStringLiteral("GGreen"), QStringLiteral("Vert"), QRect(16, 46, 105, 16), clLime);
    GBlue = makeGauge(GroupBox1, QStringLiteral("GBlue"), QStringLiteral("Bleu"), QRect(17, 75, 105, 16), clBlue);

    GroupBox2 =
        makeGroupBox(sidePage, QStringLiteral("GroupBox2"), QStringLiteral("Soustractif"), QRect(8, 109, 137, 98));
    GCyan = makeGauge(GroupBox2, QStringLiteral("GCyan"), QStringLiteral("Cyan"), QRect(16, 18, 105, 16), clAqua);
    GMagenta = makeGauge(GroupBox2, QStringLiteral("GMagenta"), QStringLiteral("Magenta"), QRect(17, 46, 105, 16), clFuchsia);
    GYellow = makeGauge(GroupBox2, QStringLiteral("GYellow"), QStringLiteral("Jaune"), QRect(16, 75, 105, 16), clYellow);

    LblGamma = new QLabel(kGammaCaption, sidePage);
    LblGamma->setObjectName(QStringLiteral("LblGamma"));
    LblGamma->move(11, 222);
    LblGamma->adjustSize();

    auto* gamma = new TSlider(Qt::Horizontal, sidePage);
    gamma->valueText = [this] { return gammaText(); };
    gamma->shownRange = {gammaOfPosition(1), gammaOfPosition(300)};
    // Set before the range and value, because gamma() and so the slider's valueText callback read
    // through SbGamma.
    SbGamma = gamma;
    SbGamma->setObjectName(QStringLiteral("SbGamma"));
    SbGamma->setGeometry(12, 239, 129, 13);
    SbGamma->setRange(1, 300);
    SbGamma->setSingleStep(1);
    SbGamma->setPageStep(10);
    SbGamma->setValue(kGammaStart);
    // A tab stop in the page's order, moved by the keys like every slider.
    SbGamma->setFocusPolicy(Qt::StrongFocus);
    SbGamma->setAccessibleName(QStringLiteral("Correction gamma"));
    // Connected after the starting value is set, so building the page neither draws the chart nor
    // adds a number to the caption.
    QObject::connect(SbGamma, &QScrollBar::valueChanged, SbGamma, asHandler([this] { SbGammaChange(); }));

    Bevel1 = new QFrame(sidePage);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setGeometry(8, 267, 137, 113);
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);

    Label2 = new QLabel(
        QStringLiteral("En cliquant sur le nuancier on sélectionne une couleur  importable dans \"Peindre image\""),
        sidePage);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(18, 273, 119, 56);
    Label2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label2->setWordWrap(true);

    SCselected = new TShape(sidePage);
    SCselected->setObjectName(QStringLiteral("SCselected"));
    SCselected->setGeometry(18, 329, 118, 45);
    SCselected->setAccessibleName(QStringLiteral("Couleur choisie"));
}

void TNuancierScreen::reset()
{
    {
        // Without the blocker, moving the slider back would run SbGammaChange, drawing the chart
        // an extra time. The inner scope ends the blocking before the rest of the reset.
        const QSignalBlocker detached(SbGamma);
        SbGamma->setValue(kGammaStart);
    }
    LblGamma->setText(kGammaCaption);
    LblGamma->adjustSize();
    for (TGauge* gauge : {GRed, GGreen, GBlue, GCyan, GMagenta, GYellow})
        gauge->SetProgress(0);
    SCselected->SetBrushColor(clWhite);
    InitNuancier();
}

// Returns the blue, red and green sectors one after the other, NbNiveaux * NbNiveaux cells in
// each. This order and count must match ChartTable, as InitNuancier uses one index for both.
std::vector<std::array<Point, 4>> TNuancierScreen::CellulesNuancier(int largeur, int hauteur)
{
    const GeometrieNuancier geo(hauteur);
    const Point centre{largeur / 2, hauteur / 2};
    std::vector<Cellule> cellules;
    cellules.reserve(std::tuple_size_v<ChartTable>);
    cellulesDuSecteur(cellules, geo.LosangeBleu, centre, geo.BasDroite, geo.Gauche);
    cellulesDuSecteur(cellules, geo.LosangeRouge, centre, geo.BasDroite, geo.HautDroite);
    cellulesDuSecteur(cellules, geo.LosangeVert, centre, geo.Gauche, geo.HautDroite);
    return cellules;
}

Capture TNuancierScreen::capture()
{
    return {imageOf(ImageNuancier->picture())};
}

void TNuancierScreen::CalculeNuancier()
{
    TableNuancier = chartTable(gamma());
}

void TNuancierScreen::InitNuancier()
{
    // The table must be current before the cells are painted from it.
    CalculeNuancier();
    Canvas& canvas = ImageNuancier->canvas();
    const int w = canvas.width();
    const int h = canvas.height();
    const GeometrieNuancier geo(h);

    // The black ground has a second role: ImageNuancierMouseDown takes a black pixel to mean
    // outside the chart.
    canvas.pen.color = clBlack;
    canvas.brush.setColor(clBlack);
    canvas.Rectangle(0, 0, w, h);

    // Each cell filled and outlined in its own colour, so that no grid shows.
    const std::vector<Cellule> cellules = CellulesNuancier(w, h);
    // The order of painting matters: cell 1 starts half a step from cell 0 and covers part of it,
    // and row 1 does the same to row 0. Painted backwards, the first cells would show whole and
    // hide part of their neighbours.
    for (std::size_t k = 0; k < cellules.size(); ++k) {
        canvas.pen.color = TableNuancier[k];
        canvas.brush.setColor(TableNuancier[k]);
        canvas.Polygon(cellules[k]);
    }
    ImageNuancier->flush();
}

void TNuancierScreen::ImageNuancierMouseMove(const TMouse& m)
{
    // A drag that leaves the picture keeps sending moves: nothing to read there.
    const TColor c = ImageNuancier->picture().pixel(m.x, m.y);
    if (c == clInvalid)
        return;
    // The three lights go to the first gauges and their ink counterparts to the others: cyan from
    // red, magenta from green, yellow from blue. The black ground is not excluded here, so over it
    // the light gauges fall to 0.
    GRed->SetProgress(redOf(c));
    GGreen->SetProgress(greenOf(c));
    GBlue->SetProgress(blueOf(c));
    GCyan->SetProgress(inkFromLight(redOf(c)));
    GMagenta->SetProgress(inkFromLight(greenOf(c)));
    GYellow->SetProgress(inkFromLight(blueOf(c)));
}

void TNuancierScreen::ImageNuancierMouseDown(const TMouse& m)
{
    // No cell is black: black is the background around the hexagon.
    const TColor c = ImageNuancier->picture().pixel(m.x, m.y);
    // A click on the ground or off the picture keeps the earlier choice.
    if (c != clBlack && c != clInvalid)
        SCselected->SetBrushColor(c);
}

// Two decimals with the system's separator: 1.8 reads "1,80" on a French system.
QString TNuancierScreen::gammaText() const
{
    return QLocale::system().toString(gamma(), 'f', 2);
}

// Runs at each change of the slider's value, and recomputes and repaints the whole chart before
// the label is rewritten.
void TNuancierScreen::SbGammaChange()
{
    InitNuancier();
    LblGamma->setText(kGammaCaption + QStringLiteral(" : ") + gammaText());
    // The label stands outside any layout and has to be resized by hand when its text changes
    // length.
    LblGamma->adjustSize();
    tellDescriptionChanged(SbGamma);
}

}  // namespace prismela
