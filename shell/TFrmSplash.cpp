#include "shell/TFrmSplash.h"

#include "components/Accessible.h"
#include "components/Faces.h"
#include "components/TLabel3D.h"
#include "platform/Resources.h"

#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

namespace prismela {

const QString TFrmSplash::kVersion = QStringLiteral("Version 2.4 pour Win9.x, NT - 06/2001");

namespace {

constexpr int kFrameLine = 1;

// Sized to its text at once, in the font inherited from the parent, so the box's font must be set
// before any label is made.
QLabel* addLabel(QWidget* parent, const char* name, const QString& text, QPoint at)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->adjustSize();
    label->move(at);
    return label;
}

// A block of lines read as one text, where its frame lies.
AccessiblePart textBlock(const QFrame* frame, std::initializer_list<const QLabel*> lines)
{
    QStringList texts;
    for (const QLabel* line : lines)
        texts << line->text();
    return {texts.join(QStringLiteral(", ")), frame->geometry(), QAccessible::StaticText};
}

QFrame* addLoweredFrame(QWidget* parent, const char* name, const QRect& geometry)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(name));
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    frame->setGeometry(geometry);
    return frame;
}

}  // namespace

TFrmSplash::TFrmSplash(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    // The line takes one pixel on each side: 482 + 2 = 484 wide and 178 + 2 = 180 high. The
    // margins then bring contentsRect back to 482 x 178, starting at (1, 1).
    setFixedSize(kClientWidth + 2 * kFrameLine, kClientHeight + 2 * kFrameLine);
    setContentsMargins(kFrameLine, kFrameLine, kFrameLine, kFrameLine);
    setFont(faceOf(QStringLiteral("Times New Roman"), 13));
    QPalette black = palette();
    black.setColor(QPalette::WindowText, Qt::black);
    setPalette(black);
    buildControls();
    FormCreate();
    centreOnScreen();
}

void TFrmSplash::buildControls()
{
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setLineWidth(2);
    Panel1->setGeometry(contentsRect());

    Label3D1 = new TLabel3D(Panel1);
    Label3D1->setObjectName(QStringLiteral("Label3D1"));
    Label3D1->setFont(faceOf(QStringLiteral("Arial"), 37, true));
    Label3D1->SetCaption(QStringLiteral("Prismela"));
    // The title keeps its place whatever the installed font measures.
    Label3D1->SetAutoSize(false);
    Label3D1->setGeometry(82, 2, 182, 44);

    LabelVersion = new QLabel(Panel1);
    LabelVersion->setObjectName(QStringLiteral("LabelVersion"));
    LabelVersion->setFont(faceOf(QStringLiteral("Small Fonts"), 8));
    LabelVersion->setAlignment(Qt::AlignRight | Qt::AlignTop);

    auto* icon = new QLabel(Panel1);
    icon->setObjectName(QStringLiteral("Image1"));
    icon->setPixmap(Resources::pixmap(QStringLiteral("ICON")));
    icon->setGeometry(15, 10, 32, 32);
    icon->setAccessibleName(QStringLiteral("Icône de Prismela"));

    // The frames first, so that the lines of text lie over them.
    const QFrame* address = addLoweredFrame(Panel1, "Bevel2", QRect(8, 56, 290, 54));
    const QFrame* contact = addLoweredFrame(Panel1, "Bevel3", QRect(154, 61, 139, 44));
    const QLabel* publisher = addLabel(Panel1, "Label2", QStringLiteral("Éditions Chromatis"), {13, 58});
    const QLabel* street = addLabel(Panel1, "Label1", QStringLiteral("12, rue des Tilleuls"), {13, 74});
    const QLabel* town = addLabel(Panel1, "Label3", QStringLiteral("77720 Fontaine-sur-Orge"), {10, 91});
    const QLabel* phone = addLabel(Panel1, "Label4", QStringLiteral("Tél. : 01 99 00 12 40"), {165, 66});
    const QLabel* fax = addLabel(Panel1, "Label5", QStringLiteral("Fax : 01 99 00 12 41"), {165, 85});

    BBClose = new QPushButton(Panel1);
    BBClose->setObjectName(QStringLiteral("BBClose"));
    BBClose->setGeometry(307, 10, 169, 159);
    BBClose->setAccessibleName(QStringLiteral("Fermer"));
    BBClose->setIcon(Resources::icon(QStringLiteral("ABOUT")));
    BBClose->setIconSize(QSize(151, 124));
    BBClose->setDefault(true);
    connect(BBClose, &QPushButton::clicked, this, &TFrmSplash::BBCloseClick);
    BBClose->setFocus();

    // A screen reader reads a dialog titled with the program's name, its
    // texts in reading order, each framed block as one, then the button.
    setAccessibleName(QStringLiteral("Prismela"));
    giveReadingOrder(Panel1, {{.widget = Label3D1},
                              {.widget = LabelVersion},
                              textBlock(address, {publisher, street, town}),
                              textBlock(contact, {phone, fax}),
                              {.widget = icon},
                              {.widget = BBClose}});
}

void TFrmSplash::FormCreate()
{
    setWindowTitle(QString());
    LabelVersion->setText(kVersion);
    // The move below uses the width, so the label must be fitted to its text first. A text 150
    // pixels wide starts at x = 110 and ends at 260.
    LabelVersion->adjustSize();
    // Right-aligned on the title's right edge, whatever the text's width.
    LabelVersion->move(260 - LabelVersion->width(), 43);
}

// Ends the modal display with OK; as the banner it only hides the box.
void TFrmSplash::BBCloseClick()
{
    accept();
}

// Placed by hand rather than left to a window manager, which may be absent.
void TFrmSplash::centreOnScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    // The screen's own origin is added because a primary screen need not start at (0, 0). On a
    // 1920 x 1080 screen at the origin the box lands at (718, 450).
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
}

// The box has no cancel button: Escape leaves it open.
void TFrmSplash::keyPressEvent(QKeyEvent* e)
{
    // QDialog would answer Escape with reject; accepting the event and returning keeps it from
    // getting there.
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void TFrmSplash::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(Qt::black);
    // A one-pixel pen draws a rectangle one pixel wider and higher than its size, so without the
    // -1 the right and bottom lines would fall outside the box.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace prismela
