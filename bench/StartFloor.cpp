// The floor of start-up, of Qt alone: what the program's start does, with Qt's
// own widgets and default style. Qt's French translation, the same faces, a
// window icon; a main window of the kinds and counts given as the first
// argument ("QLabel=12,QScrollBar=3", as the program's bench start prints
// them) and two small forms, all built hidden; printing linked; then a banner
// of the about box's size and kinds, shown and painted, and the main window.
#include "bench/FirstPaint.h"
#include "shell/QtFrenchAndFaces.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolButton>

#include <functional>
#include <map>

namespace {

QPixmap pictureInMemory(int size)
{
    QPixmap picture(size, size);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setBrush(Qt::red);
    painter.drawEllipse(0, 0, size / 2, size / 2);
    painter.setBrush(Qt::blue);
    painter.drawEllipse(size / 2, size / 2, size / 2, size / 2);
    return picture;
}

void prepare(QApplication& app)
{
    prismela::installQtFrenchAndFaces(app);
    // The program's face for its forms: 11 pixels, a little narrower.
    QFont face(QStringLiteral("MS Sans Serif"));
    face.setPixelSize(11);
    face.setStretch(93);
    QApplication::setFont(face);
    QApplication::setWindowIcon(QIcon(pictureInMemory(32)));
}

using Make = std::function<QWidget*(QWidget*)>;

QWidget* widgetOfKind(const QString& kind, QWidget* parent)
{
    static const std::map<QString, Make> makers = {
        {QStringLiteral("QToolButton"), [](QWidget* p) { auto* b = new QToolButton(p); b->setIcon(QIcon(pictureInMemory(16))); return b; }},
        {QStringLiteral("QPlainTextEdit"), [](QWidget* p) { return new QPlainTextEdit(QStringLiteral("Texte du mémo"), p); }},
        {QStringLiteral("QScrollBar"), [](QWidget* p) { return new QScrollBar(Qt::Horizontal, p); }},
        {QStringLiteral("QLabel"), [](QWidget* p) { return new QLabel(QStringLiteral("Texte"), p); }},
        {QStringLiteral("QCheckBox"), [](QWidget* p) { return new QCheckBox(QStringLiteral("Case"), p); }},
        {QStringLiteral("QRadioButton"), [](QWidget* p) { return new QRadioButton(QStringLiteral("Choix"), p); }},
        {QStringLiteral("QGroupBox"), [](QWidget* p) { return new QGroupBox(QStringLiteral("Groupe"), p); }},
        {QStringLiteral("QFrame"), [](QWidget* p) { auto* f = new QFrame(p); f->setFrameStyle(QFrame::Panel | QFrame::Sunken); return f; }},
    };
    const auto maker = makers.find(kind);
    return maker == makers.end() ? new QWidget(parent) : maker->second(parent);
}

// Every widget gets a cell of its own, so that all of them are painted.
std::unique_ptr<QWidget> mainWindow(const QString& kinds)
{
    auto window = std::make_unique<QWidget>();
    window->setWindowTitle(QStringLiteral("Plancher"));
    window->setFixedSize(632, 453);
    constexpr int kColumns = 12;
    constexpr int kCellWidth = 52;
    constexpr int kCellHeight = 24;
    int cell = 0;
    for (const QString& entry : kinds.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList kindAndCount = entry.split(QLatin1Char('='));
        for (int i = 0; i < kindAndCount.value(1).toInt(); ++i, ++cell) {
            QWidget* widget = widgetOfKind(kindAndCount.value(0), window.get());
            widget->setGeometry(cell % kColumns * kCellWidth, cell / kColumns * kCellHeight % 453, kCellWidth - 2,
                                kCellHeight - 2);
        }
    }
    return window;
}

// A small form beside the main window, as the program's print-size and
// patience forms are.
std::unique_ptr<QDialog> smallForm(const QString& title)
{
    auto form = std::make_unique<QDialog>();
    form->setWindowTitle(title);
    form->setFixedSize(322, 188);
    auto* group = new QGroupBox(QStringLiteral("Taille"), form.get());
    group->setGeometry(105, 24, 112, 97);
    for (int i = 0; i < 3; ++i)
        (new QRadioButton(QStringLiteral("Choix"), group))->setGeometry(8, 20 + 24 * i, 96, 20);
    (new QPushButton(QStringLiteral("OK"), form.get()))->setGeometry(48, 136, 81, 33);
    (new QPushButton(QStringLiteral("Annuler"), form.get()))->setGeometry(184, 136, 81, 33);
    return form;
}

// Of the about box's size and kinds: a panel, its texts, a picture, lines.
std::unique_ptr<QWidget> banner()
{
    auto box = std::make_unique<QWidget>(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint);
    box->setFixedSize(484, 180);
    auto* panel = new QFrame(box.get());
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setGeometry(0, 0, 484, 180);
    auto* title = new QLabel(QStringLiteral("Plancher"), panel);
    title->setFont(QFont(QStringLiteral("Times New Roman"), 28, QFont::Bold));
    title->setGeometry(140, 10, 330, 50);
    (new QLabel(QStringLiteral("Version 1.0"), panel))->setGeometry(140, 64, 200, 16);
    for (int i = 0; i < 3; ++i)
        (new QLabel(QStringLiteral("Une ligne de texte de la boîte"), panel))->setGeometry(140, 90 + 20 * i, 330, 16);
    auto* picture = new QLabel(panel);
    picture->setPixmap(pictureInMemory(96));
    picture->setGeometry(20, 40, 96, 96);
    auto* line = new QFrame(panel);
    line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    line->setGeometry(140, 84, 330, 2);
    auto* close = new QPushButton(QStringLiteral("Fermer"), panel);
    close->setGeometry(380, 140, 80, 26);
    close->hide();
    return box;
}

}  // namespace

int main(int argc, char** argv)
{
    const QString kinds = argc > 1 ? QString::fromLatin1(argv[1]) : QString();
    QApplication app(argc, argv);
    prepare(app);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto window = mainWindow(kinds);
    const auto patience = smallForm(QStringLiteral("Patience"));
    const auto printSize = smallForm(QStringLiteral("Impression"));
    // Printing loaded with the process, as the program's is, and never started
    // here: a name taken from it keeps the linker from dropping it.
    printSize->setProperty("dialogue", QPrintDialog::staticMetaObject.className());
    {
        // The program's banner stays a while: it is painted at least.
        const auto box = banner();
        if (!prismela::bench::showUntilPainted(*box, *box))
            return 1;
    }
    QApplication::restoreOverrideCursor();
    window->show();
    return QApplication::exec();
}
