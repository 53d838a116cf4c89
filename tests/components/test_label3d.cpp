/*
 * Checks a label that writes its caption in blue over a white and a black copy shifted towards
 * opposite corners. The drawing tests build a LabelFixture, change the label, render it to an
 * image and compare the rectangles that boundsOf finds for the three colours. The mouse tests take
 * a bare label of 100 x 40, feed it made-up events through send, and read back its style and
 * offset or count its signals. Many rows carry their steps as short texts, parsed by apply or by
 * asButton, so a new case is often just a new row. No label is shared between tests.
 */
#include "components/TLabel3D.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QTest>

using namespace prismela;

namespace {

// Must differ from white, black and blue, or boundsOf would count the background as part of the
// text or of a copy.
const QColor kBackground(128, 128, 128);

// Where the pixels of one colour lie on a rendering.
QRect boundsOf(const QImage& image, QRgb colour)
{
    // Starts null, and uniting a null rectangle with a pixel gives that pixel, so a colour that is
    // absent comes back null, which callers test with isNull. Pixels at (3, 4) and (7, 9) give a
    // rectangle 5 wide and 6 high from (3, 4). The match is exact apart from alpha, which the mask
    // drops.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// A label whose letters have hard edges, so each pixel is white, black, blue
// or background, set well inside a grey picture.
struct LabelFixture {
    // Owns the label: as its QObject parent it deletes it, so the fixture needs no destructor.
    QWidget parent;
    TLabel3D* label;
    explicit LabelFixture(const QString& caption = QStringLiteral("HI"))
    {
        parent.resize(300, 200);
        label = new TLabel3D(&parent);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(24);
        font.setBold(true);
        font.setStyleStrategy(QFont::NoAntialias);
        label->setFont(font);
        label->SetCaption(caption);
        // AutoSize starts on, as defaults() checks, and would fit the label to its caption. It
        // goes off before the geometry is set so that the 200 x 60 holds, leaving room around the
        // text for the alignment tests.
        label->SetAutoSize(false);
        label->setGeometry(20, 20, 200, 60);
    }
    QImage render() const
    {
        QImage image(label->size(), QImage::Format_RGB32);
        // A new QImage holds undefined pixels, so it is filled before the label draws on it.
        image.fill(kBackground);
        label->render(&image);
        return image;
    }
};

// "offset=-3 style=lowered button=on": what a row does to a fresh label.
void apply(TLabel3D& label, const QString& steps)
{
    // Steps run from left to right and their order counts: a style change flips the offset written
    // before it. An empty text gives no step at all, which is how a row asks for the defaults.
    for (const QString& step : steps.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString key = step.section(QLatin1Char('='), 0, 0);
        // A value other than "lowered" means raised and one other than "on" means off, so a
        // misspelt value passes unnoticed, while a misspelt key fails.
        const QString value = step.section(QLatin1Char('='), 1);
        if (key == QLatin1String("offset"))
            label.SetOffset(value.toInt());
        else if (key == QLatin1String("style"))
            label.SetLabelStyle(value == QLatin1String("lowered") ? lsLowered : lsRaised);
        else if (key == QLatin1String("button"))
            label.SetAsButton(value == QLatin1String("on"));
        else
            QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
    }
}

// The button is the one that changed and held is the state after the change: a press includes its
// button in held, a release leaves it out, and a move has Qt::NoButton with whatever is still
// down. The point is in the widget's own coordinates.
void send(QWidget* widget, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held, QPoint at,
          Qt::KeyboardModifiers keys = Qt::NoModifier)
{
    // sendEvent delivers before it returns and does not take the event over, so it can live on the
    // stack and the caller can check the label at once.
    QMouseEvent event(type, QPointF(at), widget->mapToGlobal(QPointF(at)), button, held, keys);
    QApplication::sendEvent(widget, &event);
}

}  // namespace

// QTest runs the private slots as tests, and a slot whose name ends in _data fills the table for
// the one named without it, which then runs once a row.
class TestLabel3D : public QObject {
    Q_OBJECT
private slots:
    // Uses a bare label, since LabelFixture replaces the font and turns AutoSize off.
    void defaults()
    {
        TLabel3D label;
        QCOMPARE(label.Offset(), 1);
        QCOMPARE(label.LabelStyle(), lsRaised);
        QVERIFY(!label.AsButton());
        QVERIFY(label.AutoSize());
        QVERIFY(!label.autoFillBackground());
        // QFont::family gives the family asked for, not the one found, so this holds on a machine
        // without Arial.
        QCOMPARE(label.font().family(), QStringLiteral("Arial"));
        QCOMPARE(label.font().pointSize(), 12);
        QVERIFY(label.font().bold());
        // The drawing tests look for the text by this very blue.
        QCOMPARE(label.palette().color(QPalette::WindowText), QColor(Qt::blue));
        QCOMPARE(label.focusPolicy(), Qt::NoFocus);
    }

    void lookFollowsOffset_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("asButton");

        QTest::newRow("defaults raise by one") << "" << 1 << int(lsRaised) << false;
        QTest::newRow("lowered flips the sign") << "style=lowered" << -1 << int(lsLowered) << false;
        QTest::newRow("raised again flips it back") << "style=lowered style=raised" << 1 << int(lsRaised) << false;
        QTest::newRow("same style changes nothing") << "style=raised" << 1 << int(lsRaised) << false;
        // Writing an offset leaves the style alone, so the label looks lowered while its style
        // still says raised.
        QTest::newRow("negative offset looks lowered") << "offset=-3" << -3 << int(lsRaised) << false;
        QTest::newRow("style flips a written offset") << "offset=3 style=lowered" << -3 << int(lsLowered) << false;
        QTest::newRow("zero puts the copies under the text") << "offset=0" << 0 << int(lsRaised) << false;
        // Lowering turns 1 into -1; button mode then goes back to raised, which flips it to 1
        // again.
        QTest::newRow("a button starts raised") << "style=lowered button=on" << 1 << int(lsRaised) << true;
        // The style is already raised here, so entering button mode has no change of style to make
        // and the -3 stays.
        QTest::newRow("a button keeps a raised style's offset") << "offset=-3 button=on" << -3 << int(lsRaised) << true;
        QTest::newRow("leaving button mode keeps the look") << "button=on style=lowered button=off" << -1
                                                            << int(lsLowered) << false;
    }
    // Checks the properties first, then the picture, so that a wrong offset is told apart from a
    // wrong drawing.
    void lookFollowsOffset()
    {
        QFETCH(QString, steps);
        QFETCH(int, offset);
        QFETCH(int, style);
        QFETCH(bool, asButton);

        LabelFixture f;
        // Centred, so that a copy shifted left is not cut by the label's edge.
        f.label->setAlignment(Qt::AlignHCenter);
        apply(*f.label, steps);
        QCOMPARE(f.label->Offset(), offset);
        QCOMPARE(int(f.label->LabelStyle()), style);
        QCOMPARE(f.label->AsButton(), asButton);

        const QImage image = f.render();
        // The text covers most of both copies, so their rectangles tell only where they stick out
        // beyond it. That is why one outer corner of each is compared and not the whole rectangle.
        const QRect text = boundsOf(image, qRgb(0, 0, 255));
        const QRect white = boundsOf(image, qRgb(255, 255, 255));
        const QRect black = boundsOf(image, qRgb(0, 0, 0));
        // Without any blue the corners below would be taken from a null rectangle and mean
        // nothing.
        QVERIFY(!text.isNull());
        const QPoint shift(offset, offset);
        if (offset > 0) {
            // White reaches out up and to the left, black down and to the right.
            QCOMPARE(white.topLeft(), text.topLeft() - shift);
            QCOMPARE(black.bottomRight(), text.bottomRight() + shift);
        } else if (offset < 0) {
            // The shift is negative here, so the signs look reversed: with -3, white ends 3 pixels
            // right of and below the text, and black starts 3 pixels left of and above it.
            QCOMPARE(white.bottomRight(), text.bottomRight() - shift);
            QCOMPARE(black.topLeft(), text.topLeft() + shift);
        } else {
            // Drawn at the same place with hard edges, the letters of the text hide those of the
            // copies pixel for pixel.
            QVERIFY(white.isNull());
            QVERIFY(black.isNull());
        }
    }

    void copiesFollowAlignment_data()
    {
        QTest::addColumn<int>("alignment");
        QTest::newRow("left") << int(Qt::AlignLeft);
        QTest::newRow("right") << int(Qt::AlignRight);
        QTest::newRow("centre") << int(Qt::AlignHCenter);
    }
    void copiesFollowAlignment()
    {
        QFETCH(int, alignment);
        LabelFixture f;
        f.label->setAlignment(Qt::Alignment(alignment));
        const QImage image = f.render();
        const QRect text = boundsOf(image, qRgb(0, 0, 255));
        const QRect white = boundsOf(image, qRgb(255, 255, 255));
        const QRect black = boundsOf(image, qRgb(0, 0, 0));

        const int leftGap = text.left();
        // QRect::right is the last column inside, hence the 1: in a picture 200 wide, text ending
        // in column 197 leaves a gap of 2.
        const int rightGap = image.width() - 1 - text.right();
        const int slack = 4;  // the glyphs' own side bearings
        if (alignment == Qt::AlignLeft)
            QVERIFY2(leftGap <= slack, qPrintable(QString::number(leftGap)));
        else if (alignment == Qt::AlignRight)
            QVERIFY2(rightGap <= slack, qPrintable(QString::number(rightGap)));
        else
            QVERIFY2(qAbs(leftGap - rightGap) <= slack, qPrintable(QStringLiteral("%1 %2").arg(leftGap).arg(rightGap)));
        // The label keeps its default offset of 1. The copies must lie whole inside the picture,
        // as a column cut off at the edge would move their corners.
        QCOMPARE(white.topLeft(), text.topLeft() - QPoint(1, 1));
        QCOMPARE(black.bottomRight(), text.bottomRight() + QPoint(1, 1));
    }

    void copiesStopAt255Characters_data()
    {
        QTest::addColumn<QString>("caption");
        // Counted in UTF-16 units, as QString::left counts them, so a character outside the basic
        // plane takes two.
        QTest::addColumn<int>("shown");

        const QString words = QStringLiteral("I ").repeated(200);
        QTest::newRow("one more than the limit") << (words.left(255) + "W") << 255;
        QTest::newRow("well beyond it") << words << 255;
        QTest::newRow("at the limit") << words.left(255) << 255;
        QTest::newRow("short") << words.left(40) << 40;
        // A character outside the basic plane straddles the limit: the copies
        // stop before it rather than show half of it.
        QTest::newRow("pair across the limit") << (words.left(254) + QString::fromUcs4(U"\U0001F308") + "I") << 254;
    }
    // Does not try to read letters from the picture: the copies of the full caption must equal,
    // pixel for pixel, those of the caption cut by hand to the expected length.
    void copiesStopAt255Characters()
    {
        QFETCH(QString, caption);
        QFETCH(int, shown);

        // The text itself drawn invisible, so that only the copies remain.
        const auto copiesOf = [](const QString& text) {
            LabelFixture f(text);
            QPalette hidden = f.label->palette();
            // Only the text takes this colour; the copies keep their white and black, which the
            // next check relies on.
            hidden.setColor(QPalette::WindowText, Qt::transparent);
            f.label->setPalette(hidden);
            f.label->setGeometry(0, 0, 300, 400);
            return f.render();
        };
        const QImage copies = copiesOf(caption);
        // Two pictures with no copies in them would be equal too, so make sure there is something
        // to compare.
        QVERIFY(!boundsOf(copies, qRgb(255, 255, 255)).isNull());
        QCOMPARE(copies, copiesOf(caption.left(shown)));
        if (shown > 1)
            QVERIFY(copies != copiesOf(caption.left(shown - 2)));
    }

    void textItselfIsNotCut()
    {
        LabelFixture f(QStringLiteral("I ").repeated(128) + QStringLiteral("W ").repeated(60));
        f.label->setWordWrap(true);
        f.label->setGeometry(0, 0, 300, 600);
        QImage image = f.render();
        const QRect text = boundsOf(image, qRgb(0, 0, 255));
        // Were the copies not cut, black would end one row below the text. Asking for more than 10
        // rows the other way needs at least one line of text without its copies.
        const QRect black = boundsOf(image, qRgb(0, 0, 0));
        // The W lie beyond the copies' 255 characters, on lines below them.
        QVERIFY2(text.bottom() > black.bottom() + 10,
                 qPrintable(QStringLiteral("%1 %2").arg(text.bottom()).arg(black.bottom())));
    }

    void asButton_data()
    {
        QTest::addColumn<QString>("events");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("style");

        // Events as "what button x y [ctrl]", on a label of 100 x 40.
        QTest::newRow("left press sinks") << "press left 5 5" << true << int(lsLowered);
        QTest::newRow("right press does not") << "press right 5 5" << true << int(lsRaised);
        QTest::newRow("disabled does not sink") << "press left 5 5" << false << int(lsRaised);
        QTest::newRow("release inside rises") << "press left 5 5; release left 5 5" << true << int(lsRaised);
        QTest::newRow("any button's release rises") << "press left 5 5; release right 5 5" << true << int(lsRaised);
        // No move comes before the release, so nothing has raised the button on the way out, and a
        // release outside does not raise it either.
        QTest::newRow("release outside stays") << "press left 5 5; release left 100 5" << true << int(lsLowered);
        QTest::newRow("drag out rises") << "press left 5 5; move left 100 5" << true << int(lsRaised);
        // The edges are not treated alike: the height itself still counts as inside, so rows 0 to
        // 40 do, while the width does not, so columns 0 to 99 do.
        QTest::newRow("row at the height is inside") << "press left 5 5; move left 5 40" << true << int(lsLowered);
        QTest::newRow("row below it is out") << "press left 5 5; move left 5 41" << true << int(lsRaised);
        QTest::newRow("last column is inside") << "press left 5 5; move left 99 0" << true << int(lsLowered);
        QTest::newRow("negative side is out") << "press left 5 5; move left -1 5" << true << int(lsRaised);
        QTest::newRow("drag back in sinks again")
            << "press left 5 5; move left 100 5; move left 50 20" << true << int(lsLowered);
        QTest::newRow("drag out then release outside")
            << "press left 5 5; move left 100 5; release left 100 5" << true << int(lsRaised);
        // The look follows a drag only with the left button alone and no Ctrl; otherwise the
        // button stays as the press left it.
        QTest::newRow("ctrl drag changes nothing") << "press left 5 5; move left 100 5 ctrl" << true << int(lsLowered);
        QTest::newRow("drag with both buttons changes nothing")
            << "press left 5 5; press right 5 5; move both 100 5" << true << int(lsLowered);
        QTest::newRow("double click sinks") << "press left 5 5; release left 5 5; double left 5 5" << true
                                            << int(lsLowered);
    }
    void asButton()
    {
        QFETCH(QString, events);
        QFETCH(bool, enabled);
        QFETCH(int, style);

        TLabel3D label;
        label.SetAutoSize(false);
        label.resize(100, 40);
        label.SetAsButton(true);
        label.setEnabled(enabled);
        // Carried from one event to the next, as the real mouse state would be, and updated before
        // the event is sent.
        Qt::MouseButtons held;
        for (const QString& event : events.split(QStringLiteral("; "))) {
            const QStringList p = event.split(QLatin1Char(' '));
            // "both" ends up as NoButton, which does no harm: a move sends NoButton anyway and
            // takes the buttons from held, filled by the presses before it.
            const Qt::MouseButton button = p[1] == QLatin1String("left")    ? Qt::LeftButton
                                           : p[1] == QLatin1String("right") ? Qt::RightButton
                                                                            : Qt::NoButton;
            const QPoint at(p[2].toInt(), p[3].toInt());
            const Qt::KeyboardModifiers keys = p.size() > 4 ? Qt::ControlModifier : Qt::NoModifier;
            if (p[0] == QLatin1String("press")) {
                held |= button;
                send(&label, QEvent::MouseButtonPress, button, held, at, keys);
            } else if (p[0] == QLatin1String("double")) {
                held |= button;
                send(&label, QEvent::MouseButtonDblClick, button, held, at, keys);
            } else if (p[0] == QLatin1String("release")) {
                // Releasing a button that was not down changes nothing: after "press left; release
                // right" the left one is still held.
                held &= ~button;
                send(&label, QEvent::MouseButtonRelease, button, held, at, keys);
            } else {
                send(&label, QEvent::MouseMove, Qt::NoButton, held, at, keys);
            }
        }
        QCOMPARE(int(label.LabelStyle()), style);
        // The offset starts at 1 and turns over with the style, so it must agree with it after any
        // row.
        QCOMPARE(label.Offset(), style == lsLowered ? -1 : 1);
    }

    void handlersAndClicks_data()
    {
        QTest::addColumn<bool>("asButton");
        QTest::addColumn<int>("releaseY");
        QTest::addColumn<int>("mouseEvents");
        QTest::addColumn<int>("clicks");

        // Three mouse events are one each of down, move and up. Button mode keeps them from the
        // handlers but still makes the click.
        QTest::newRow("label, released inside") << false << 39 << 3 << 1;
        QTest::newRow("label, released on the row below") << false << 40 << 3 << 0;
        QTest::newRow("button, released inside") << true << 39 << 0 << 1;
        // Row 40 is inside for the sunken look, as asButton_data has it, but outside for a click,
        // which needs rows 0 to 39.
        QTest::newRow("button, released on the row below") << true << 40 << 0 << 0;
    }
    void handlersAndClicks()
    {
        QFETCH(bool, asButton);
        QFETCH(int, releaseY);
        QFETCH(int, mouseEvents);
        QFETCH(int, clicks);

        TLabel3D label;
        label.SetAutoSize(false);
        label.resize(100, 40);
        label.SetAsButton(asButton);
        int seen = 0;
        int clicked = 0;
        const auto count = [&seen](const MouseEvent&) { ++seen; };
        QObject::connect(&label, &TLabel3D::mouseDown, count);
        QObject::connect(&label, &TLabel3D::mouseMove, count);
        QObject::connect(&label, &TLabel3D::mouseUp, count);
        QObject::connect(&label, &TLabel3D::clicked, [&clicked] { ++clicked; });
        send(&label, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {5, 5});
        // The move goes to the release point with the left button still held, as a real drag
        // would.
        send(&label, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, {5, releaseY});
        send(&label, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, {5, releaseY});
        QCOMPARE(seen, mouseEvents);
        QCOMPARE(clicked, clicks);
    }

    // The second press of a double click is a press for the handlers, but
    // its release makes no second click.
    void doubleClickMakesOneClick()
    {
        TLabel3D label;
        label.SetAutoSize(false);
        label.resize(100, 40);
        int presses = 0;
        int clicks = 0;
        int doubleClicks = 0;
        QObject::connect(&label, &TLabel3D::mouseDown, [&presses](const MouseEvent&) { ++presses; });
        QObject::connect(&label, &TLabel3D::clicked, [&clicks] { ++clicks; });
        QObject::connect(&label, &TLabel3D::doubleClicked, [&doubleClicks] { ++doubleClicks; });
        send(&label, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {5, 5});
        send(&label, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, {5, 5});
        // Qt sends the second press of a double click as this event in place of a
        // MouseButtonPress, so the handler's count of 2 is one of each kind.
        send(&label, QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton, {5, 5});
        send(&label, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, {5, 5});
        QCOMPARE(presses, 2);
        QCOMPARE(clicks, 1);
        QCOMPARE(doubleClicks, 1);
    }

    void autoSizeKeepsTheAlignedEdge_data()
    {
        QTest::addColumn<int>("alignment");
        QTest::newRow("left edge stays") << int(Qt::AlignLeft);
        QTest::newRow("right edge stays") << int(Qt::AlignRight);
    }
    void autoSizeKeepsTheAlignedEdge()
    {
        QFETCH(int, alignment);
        QWidget parent;
        // Declared after the parent, so it is destroyed first and takes itself off the parent's
        // children; the other way round, the parent would delete an object on the stack.
        TLabel3D label(&parent);
        // Set before the caption, as it decides which edge holds when the label changes width.
        label.setAlignment(Qt::Alignment(alignment));
        label.move(100, 10);
        label.SetCaption(QStringLiteral("Court"));
        // Taken once the first caption has sized the label, so both rectangles are fitted to a
        // text.
        const QRect before = label.geometry();
        label.SetCaption(QStringLiteral("Nettement plus long"));
        const QRect after = label.geometry();
        QVERIFY(after.width() > before.width());
        QCOMPARE(after.height(), before.height());
        // A right-aligned label must move as it grows: from 50 to 120 wide at x = 100, its left
        // goes to 30 so that its last column stays 149.
        if (alignment == Qt::AlignRight)
            QCOMPARE(after.right(), before.right());
        else
            QCOMPARE(after.left(), before.left());
    }
};

// Makes the QApplication that widgets need and runs the class. The moc file is included below
// because the Q_OBJECT class is declared in this source file, not in a header.
QTEST_MAIN(TestLabel3D)
#include "test_label3d.moc"
