#include "components/RadioGroup.h"

#include <QRadioButton>

#include <algorithm>

namespace prismela {

RadioGroup::RadioGroup(const QString& caption, const QStringList& items, QWidget* parent)
    : QGroupBox(caption, parent)
{
    for (int i = 0; i < items.size(); ++i)
        m_buttons.addButton(new QRadioButton(items[i], this), i);
    arrangeItems();
}

void RadioGroup::SetItemIndex(int index)
{
    if (QAbstractButton* button = m_buttons.button(index)) {
        button->setChecked(true);
        return;
    }
    // An exclusive group refuses to clear its last checked button by itself.
    m_buttons.setExclusive(false);
    if (QAbstractButton* checked = m_buttons.checkedButton())
        checked->setChecked(false);
    m_buttons.setExclusive(true);
}

void RadioGroup::resizeEvent(QResizeEvent* e)
{
    QGroupBox::resizeEvent(e);
    arrangeItems();
}

// The items share the height below the title in equal rows; the odd pixels
// left over go half above the first row.
void RadioGroup::arrangeItems()
{
    const QList<QAbstractButton*> buttons = m_buttons.buttons();
    if (buttons.isEmpty())
        return;
    const int n = int(buttons.size());
    const int textHeight = fontMetrics().height();
    const int free = std::max(height() - textHeight - 5, 0);
    const int rowHeight = free / n;
    const int top = textHeight + 1 + (free % n) / 2;
    for (int i = 0; i < n; ++i)
        m_buttons.button(i)->setGeometry(8, top + i * rowHeight, width() - 10, rowHeight);
}

}  // namespace prismela
