#pragma once
#include "components/Mouse.h"

#include <QLabel>

namespace prismela {

enum TLabelStyle { lsRaised, lsLowered };

// A label in relief: a white copy and a black copy of the caption, shifted
// diagonally in opposite directions, under the text itself. A positive offset
// puts the white copy up and to the left (raised), a negative one down and to
// the right (lowered). As a button the label sinks while the left button
// holds it down. It is always transparent.
class TLabel3D : public QLabel {
    Q_OBJECT
public:
    explicit TLabel3D(QWidget* parent = nullptr);

    int Offset() const { return m_offset; }
    void SetOffset(int offset);
    // Choosing the other style flips the sign of the offset.
    TLabelStyle LabelStyle() const { return m_style; }
    void SetLabelStyle(TLabelStyle style);
    bool AsButton() const { return m_asButton; }
    void SetAsButton(bool asButton);

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption);
    // On, the label takes the size of its text whenever caption or font change.
    bool AutoSize() const { return m_autoSize; }
    void SetAutoSize(bool on);
    // On, "&" marks the next letter as the accelerator, in the copies too.
    bool ShowAccelChar() const { return m_showAccelChar; }
    void SetShowAccelChar(bool on);

    // The copies never show more of the caption than this.
    static constexpr int kMaxCopyLength = 255;

signals:
    // Raised by the mouse like any label's, except the first three while the
    // label behaves as a button.
    void mouseDown(const MouseEvent& m);
    void mouseMove(const MouseEvent& m);
    void mouseUp(const MouseEvent& m);
    void clicked();
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent*) override;
    void changeEvent(QEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;

private:
    int horizontalFlags() const;
    int mnemonicFlag() const;
    bool isInside(const MouseEvent& m) const;
    void press(const MouseEvent& m);
    void buttonDown(const MouseEvent& m);
    void buttonMove(const MouseEvent& m);
    void buttonUp(const MouseEvent& m);
    void fitToText();

    int m_offset = 1;
    TLabelStyle m_style = lsRaised;
    bool m_asButton = false;
    bool m_autoSize = true;
    bool m_showAccelChar = true;
    bool m_clickPending = false;
};

}  // namespace prismela
