/*
 * Draws a hexagon of coloured lozenges for the gamma that a slider sets, shows the colour under
 * the pointer on six gauges and copies a clicked colour to a swatch. Both reset and a gamma change
 * go through InitNuancier, which computes the colour table, blackens the picture and draws the
 * cells. The mouse handlers then read the picture's pixels, not the table. A cell and its colour
 * are matched by index alone, so CellulesNuancier must keep to the order of chartTable. The
 * constructor only builds the widgets; the chart is first drawn by a later reset or gamma change.
 */
#include "screens/ChartScreen.h"

#include "components/Accessible.h"
#include "components/Slider.h"
#include "components/TGauge.h"
#include "core/ColourRules.h"
#include "core/Rounding.h"
#include "platform/Handler.h"
#include "platform/QtSurface.h"
#include "screens/ChartKeys.h"

#include <QLocale>
#include <QSignalBlocker>


namespace prismela {

namespace {

using Cell = std::array<Point, 4>;

// The gamma slider's start, and its label's caption until it first moves.
constexpr int kGammaStart = 200;
const QString kGammaCaption = QStringLiteral("Correction Gamma");

// Along a direction the first step is half the later ones, so that the cells
// of index 0 show only their half along the sector's edge.
struct Steps {
    Point half;
    Point whole;
    // The step that leads from the cell of this index to the next one.
    Point after(int index) const { return index == 0 ? half : whole; }
};

void shift(Cell& cell, Point step)
{
    for (Point& corner : cell) {
        corner.x += step.x;
        corner.y += step.y;
    }
}

// Every length comes from the picture's height, each rounded on its own: the
// cells are slightly irregular, and that is how the chart is drawn.
struct ChartGeometry {
    explicit ChartGeometry(int height)
    {
        // The height is cut into units. With 10 levels there would be 148 of them: the cells reach
        // about 66.5 units above and below the centre, out of 74, which leaves a black margin.
        const double u = height / double(14 * NbNiveaux + 8);
        // With u = 1.9, a is 8 (from 7.6), b is 13 (13.3), c is 15 (15.2), halfA is 4 (3.8) and
        // halfB is 7 (6.65): c is not twice a.
        const int a = int(roundHalfEven(4 * u));
        const int b = int(roundHalfEven(7 * u));
        const int c = int(roundHalfEven(8 * u));
        const int halfA = int(roundHalfEven(4 * u * 0.5));
        const int halfB = int(roundHalfEven(7 * u * 0.5));
        // Each lozenge starts at the hexagon's centre and lists its corners in order around the
        // outline, as Polygon needs.
        LosangeBleu = {Point{0, 0}, {a, b}, {-a, b}, {-c, 0}};
        LosangeRouge = {Point{0, 0}, {a, -b}, {c, 0}, {a, b}};
        LosangeVert = {Point{0, 0}, {-c, 0}, {-a, -b}, {a, -b}};
        Gauche = {{-a, 0}, {-c, 0}};
        BasDroite = {{halfA, halfB}, {a, b}};
        HautDroite = {{halfA, -halfB}, {a, -b}};
    }

    Cell LosangeBleu;
    Cell LosangeRouge;
    Cell LosangeVert;
    Steps Gauche;
    Steps BasDroite;
    Steps HautDroite;
};

// One sector's cells in the order of its colours: rows along the outer
// direction, cells along the inner one.
void cellulesDuSecteur(std::vector<Cell>& cellules, Cell cell, Point centre, const Steps& inner,
                       const Steps& outer)
{
    shift(cell, centre);
    for (int i = 0; i < NbNiveaux; ++i) {
        // The next row starts from this row's first cell, so the inner steps, with the one taken
        // after the last cell, are dropped. Cell j of row i therefore gets the index i x NbNiveaux
        // + j within its sector.
        const Cell rowStart = cell;
        for (int j = 0; j < NbNiveaux; ++j) {
            cellules.push_back(cell);
            shift(cell, inner.after(j));
        }
        cell = rowStart;
        shift(cell, outer.after(i));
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

ChartScreen::ChartScreen(QWidget* drawingPage, QWidget* sidePage)
    : Screen(ecNuancier, kPages), ImageNuancier(new ImageControl(drawingPage))
{
    ImageNuancier->setObjectName(QStringLiteral("ImageNuancier"));
    ImageNuancier->setGeometry(0, 0, 480, 385);
    ImageNuancier->setCursor(Qt::PointingHandCursor);
    ImageNuancier->setAccessibleName(
        QStringLiteral("Nuancier : le cube des couleurs vu depuis son coin blanc, blanc au centre"));
    QObject::connect(ImageNuancier, &ImageControl::mouseMove, ImageNuancier,
                     [this](const MouseEvent& m) { ImageNuancierMouseMove(m); });
    QObject::connect(ImageNuancier, &ImageControl::mouseDown, ImageNuancier,
                     [this](const MouseEvent& m) { ImageNuancierMouseDown(m); });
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

    auto* gamma = new Slider(Qt::Horizontal, sidePage);
    gamma->valueText = [this] { return gammaText(); };
    // These two ends must stay those of setRange below.
    gamma->shownRange = {gammaOfPosition(1), gammaOfPosition(300)};
    SbGamma = gamma;
    SbGamma->setObjectName(QStringLiteral("SbGamma"));
    SbGamma->setGeometry(12, 239, 129, 13);
    // The range must be set before the value: a new scroll bar stops at 99 and would cut the start
    // of 200 down to that.
    SbGamma->setRange(1, 300);
    SbGamma->setSingleStep(1);
    SbGamma->setPageStep(10);
    SbGamma->setValue(kGammaStart);
    // A tab stop in the page's order, moved by the keys like every slider.
    SbGamma->setFocusPolicy(Qt::StrongFocus);
    SbGamma->setAccessibleName(QStringLiteral("Correction gamma"));
    // Connected after the start value is set, so that building the page does not draw the chart.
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

void ChartScreen::reset()
{
    {
        // If the signal went out, SbGammaChange would draw the chart here and InitNuancier would
        // draw it again below. The braces end the blocking, so that later moves are heard.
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

std::vector<std::array<Point, 4>> ChartScreen::CellulesNuancier(int largeur, int height)
{
    const ChartGeometry geo(height);
    // Whole division: a picture of 480 x 385 has its centre at (240, 192).
    const Point centre{largeur / 2, height / 2};
    std::vector<Cell> cellules;
    cellules.reserve(std::tuple_size_v<ChartTable>);
    // Three sectors of NbNiveaux x NbNiveaux cells each. Changing their order, or swapping inner
    // and outer directions, would give cells the colours of others.
    cellulesDuSecteur(cellules, geo.LosangeBleu, centre, geo.BasDroite, geo.Gauche);
    cellulesDuSecteur(cellules, geo.LosangeRouge, centre, geo.BasDroite, geo.HautDroite);
    cellulesDuSecteur(cellules, geo.LosangeVert, centre, geo.Gauche, geo.HautDroite);
    return cellules;
}

Capture ChartScreen::capture()
{
    return {imageOf(ImageNuancier->picture())};
}

void ChartScreen::CalculeNuancier()
{
    TableNuancier = chartTable(gamma());
}

void ChartScreen::InitNuancier()
{
    CalculeNuancier();
    Canvas& canvas = ImageNuancier->canvas();
    const int w = canvas.width();
    const int h = canvas.height();
    const ChartGeometry geo(h);

    canvas.pen.color = clBlack;
    canvas.brush.setColor(clBlack);
    // Wipes the previous chart and lays the black that ImageNuancierMouseDown takes for the
    // outside of the hexagon.
    canvas.Rectangle(0, 0, w, h);

    // Each cell filled and outlined in its own colour, so that no grid shows.
    const std::vector<Cell> cellules = CellulesNuancier(w, h);
    // The order matters here too: the first step being a half one, the second cell overlaps the
    // first and must be painted over it.
    for (std::size_t k = 0; k < cellules.size(); ++k) {
        canvas.pen.color = TableNuancier[k];
        canvas.brush.setColor(TableNuancier[k]);
        canvas.Polygon(cellules[k]);
    }
    ImageNuancier->flush();
}

void ChartScreen::ImageNuancierMouseMove(const MouseEvent& m)
{
    // A drag that leaves the picture keeps sending moves: nothing to read there.
    const TColor c = ImageNuancier->picture().pixel(m.x, m.y);
    // The gauges keep the last colour read.
    if (c == clInvalid)
        return;
    GRed->SetProgress(redOf(c));
    GGreen->SetProgress(greenOf(c));
    GBlue->SetProgress(blueOf(c));
    // Each ink's gauge is worked out from the light that the ink absorbs: cyan from red, magenta
    // from green, yellow from blue.
    GCyan->SetProgress(inkFromLight(redOf(c)));
    GMagenta->SetProgress(inkFromLight(greenOf(c)));
    GYellow->SetProgress(inkFromLight(blueOf(c)));
}

void ChartScreen::ImageNuancierMouseDown(const MouseEvent& m)
{
    // No cell is black: black is the background around the hexagon.
    const TColor c = ImageNuancier->picture().pixel(m.x, m.y);
    // A click on the background or outside the picture keeps the colour chosen before.
    if (c != clBlack && c != clInvalid)
        SCselected->SetBrushColor(c);
}

QString ChartScreen::gammaText() const
{
    // Two decimals with the system's own separator: 1.5 reads "1,50" on a French system.
    return QLocale::system().toString(gamma(), 'f', 2);
}

void ChartScreen::SbGammaChange()
{
    InitNuancier();
    LblGamma->setText(kGammaCaption + QStringLiteral(" : ") + gammaText());
    // The label was placed by hand, so it must be resized to its new text or the end of the number
    // could be cut off.
    LblGamma->adjustSize();
    tellDescriptionChanged(SbGamma);
}

}  // namespace prismela
