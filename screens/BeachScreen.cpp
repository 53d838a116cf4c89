/*
 * Recolours the areas of a picture by flood fills as three sliders move, or shows a photo split
 * into layers in its place. A slider's change goes through sliderMoved, which turns the slider
 * into a bit mask, to recolour, which refills the groups that follow it; a paint draws the
 * picture, then recolours with all three bits. Opening or dropping a photo changes m_photo and
 * invalidates the panel, so that the next paint shows it. The constructor leaves the paint and
 * slider handlers empty: a derived class must call attachHandlers.
 */
#include "screens/BeachScreen.h"

#include "components/PixelTag.h"
#include "core/ColourRules.h"
#include "platform/Handler.h"
#include "platform/PhotoFile.h"
#include "platform/Resources.h"
#include "screens/SidePage.h"

#include <QDir>
#include <QShortcut>

namespace prismela {

BeachScreen::BeachScreen(QWidget* drawingPage, QWidget* sidePage, const BeachRecipe& recipe, ScreenContext context,
                         const QString& explanation)
    : Screen(recipe.code, recipe.pages), m_recipe(recipe), m_context(std::move(context)),
      m_explanation(explanation), m_panel(new TMyPanel(drawingPage)), m_sliders(sidePage, recipe.side.sliders)
{
    m_panel->setObjectName(recipe.panel.name);
    m_panel->setGeometry(recipe.panel.design);
    m_panel->SetCaption(recipe.panel.name);
    m_panel->setAccessibleName(recipe.panel.description);
    m_memo = explanationMemo(sidePage, recipe.side.memoName);
    QWidget* marker = nullptr;
    if (!recipe.side.markerName.isEmpty()) {
        // Never shown nor moved: it stood for the whole picture, and keeps its place in the tab order.
        marker = new QScrollBar(Qt::Horizontal, sidePage);
        marker->setObjectName(recipe.side.markerName);
        marker->setGeometry(112, 192, 9, 9);
        marker->hide();
    }
    m_sliders.setNames(recipe.side.sliderNames);
    m_sliders.chainTabOrder(nullptr, {m_sliders.coupling(), m_memo});
    if (marker)
        QWidget::setTabOrder(m_memo, marker);
    new PixelTag(
        m_panel, [this] { return m_panel->surfaceImage(); }, [this] { return m_recipe.mixing == Mixing::Subtract; });
    // On the drawing page: active while this screen is shown.
    auto* open = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_O), drawingPage);
    QObject::connect(open, &QShortcut::activated, drawingPage, asHandler([this] { openPhoto(); }));
}

void BeachScreen::reset()
{
    m_photo.reset();
    m_sliders.startAgain();
    m_panel->Invalidate();
    enter();
}

void BeachScreen::openPhoto()
{
    const QString path = m_context.services.files.getOpenFileName(
        m_panel->window(), QDir::homePath(), QStringLiteral("Photos (*.png *.jpg *.jpeg *.PNG *.JPG *.JPEG)"));
    if (path.isEmpty())
        return;
    // The old photo is replaced only once the new one has been read, so a cancelled dialog or an
    // unreadable file leaves the screen as it was.
    std::optional<Picture> photo = readPhoto(path, m_recipe.photo.paper);
    if (!photo) {
        m_context.services.messages.show(QStringLiteral("Une photo PNG ou JPEG s'il vous plait..."));
        return;
    }
    m_photo = std::make_unique<BeachPhoto>(std::move(*photo), m_recipe.photo);
    m_panel->Invalidate();
}

void BeachScreen::enter()
{
    showExplanation(m_memo, m_explanation);
}

Capture BeachScreen::capture()
{
    return {m_panel->surfaceImage(), 17, 20};
}

void BeachScreen::fillPage()
{
    prismela::fillPage(m_panel);
}

void BeachScreen::attachHandlers(TMyPaint paint, std::function<void(QScrollBar*)> sliderChange)
{
    m_panel->OnPaint = std::move(paint);
    m_sliders.onChange = std::move(sliderChange);
}

void BeachScreen::paint()
{
    // The picture must come before the fills, which stop at its black outlines.
    Resources::drawBitmap(m_panel->canvas(), 0, 0, m_recipe.panel.picture);
    recolour(kFollowsAll);
}

TColor BeachScreen::colourOf(const FillGroup& group) const
{
    // The followed positions, each in its own channel: r + g x 256 + b x 65536.
    TColor amounts = 0;
    for (int channel = 0; channel < 3; ++channel)
        if (group.sliders & (1u << channel))
            amounts += inChannel(channel, m_sliders.position(channel));
    // Positions red 200 and blue 16 give 200 + 16 x 65536 = 0x1000C8. Added to black that is the
    // colour itself; taken from white it leaves 0xEFFF37, red 55, green 255, blue 239. Amounts up
    // to 255 never borrow from the next channel of white.
    return m_recipe.mixing == Mixing::Add ? group.base + amounts : group.base - amounts;
}

std::array<int, 3> BeachScreen::positions() const
{
    return {m_sliders.position(kChannelRed), m_sliders.position(kChannelGreen), m_sliders.position(kChannelBlue)};
}

void BeachScreen::recolour(unsigned followed)
{
    Canvas& canvas = m_panel->canvas();
    if (m_photo) {
        // Every pane is drawn again: a photo's pixels each follow all three sliders.
        if (followed)
            m_photo->drawOn(canvas, positions());
        m_panel->flush();
        return;
    }
    for (const FillGroup& group : m_recipe.groups) {
        if (!(group.sliders & followed))
            continue;
        canvas.brush.setColor(colourOf(group));
        // The colour must not be pure black: the area would then count as border and its seed
        // could not refill it.
        for (const Point seed : group.seeds)
            canvas.FloodFill(seed.x, seed.y, clBlack, FillStyle::Border);
    }
    m_panel->flush();
}

void BeachScreen::sliderMoved(QScrollBar* sender)
{
    const int channel = m_sliders.couple(sender);
    m_sliders.writeLabel(sender);
    // Channel 2 gives the mask 4, kFollowsBlue. A negative channel gives 0, which redraws nothing
    // but still flushes the panel.
    recolour(channel < 0 ? 0u : 1u << channel);
}

}  // namespace prismela
