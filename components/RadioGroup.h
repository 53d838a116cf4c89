#pragma once
#include <QButtonGroup>
#include <QGroupBox>
#include <QStringList>

namespace prismela {

// A titled frame of radio buttons, one column, of which one at most is chosen.
class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    RadioGroup(const QString& caption, const QStringList& items, QWidget* parent = nullptr);

    // -1 when no item is chosen.
    int ItemIndex() const { return m_buttons.checkedId(); }
    void SetItemIndex(int index);
    QAbstractButton* item(int index) const { return m_buttons.button(index); }
    int count() const { return int(m_buttons.buttons().size()); }

protected:
    void resizeEvent(QResizeEvent*) override;

private:
    void arrangeItems();

    QButtonGroup m_buttons;
};

}  // namespace prismela
