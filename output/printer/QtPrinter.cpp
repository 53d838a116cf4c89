// A printer of Qt's printing support, in the high resolution, behind the
// program's interface.
#include "Printer.h"

#include <QApplication>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

namespace prismela {

namespace {

class QtPrinter final : public Printer {
public:
    bool choose(const PrintDialog& dialog) override
    {
        if (dialog)
            return dialog(m_printer);
        QPrintDialog platformDialog(&m_printer, QApplication::activeWindow());
        return platformDialog.exec() == QDialog::Accepted;
    }

    bool isValid() const override { return m_printer.isValid(); }

    QString name() const override
    {
        return m_printer.outputFileName().isEmpty() ? m_printer.printerName() : m_printer.outputFileName();
    }

    // A printer draws from the corner of its printable area, and that area's
    // width is what the margins and the picture are shares of.
    int usablePageWidth() const override
    {
        return m_printer.pageLayout().paintRectPixels(m_printer.resolution()).width();
    }

    QPainter* beginDocument() override { return m_painter.begin(&m_printer) ? &m_painter : nullptr; }

    bool endDocument() override { return m_painter.end() && m_printer.printerState() != QPrinter::Error; }

private:
    QPrinter m_printer{QPrinter::HighResolution};
    QPainter m_painter;
};

}  // namespace

std::unique_ptr<Printer> openPrinter()
{
    return std::make_unique<QtPrinter>();
}

}  // namespace prismela
