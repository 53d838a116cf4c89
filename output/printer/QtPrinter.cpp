// A printer of Qt's printing support, in the high resolution, behind the
// program's interface.
#include "output/Printer.h"

#include <QApplication>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintEngine>
#include <QPrinter>

namespace prismela {

namespace {

// Where Qt's CUPS support keeps the options of the print dialog's own pages.
constexpr auto kDialogCupsOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);

QByteArray sidesOf(QPrinter::DuplexMode duplex, QPageLayout::Orientation orientation)
{
    switch (duplex) {
    case QPrinter::DuplexNone:
        break;
    case QPrinter::DuplexAuto:
        return orientation == QPageLayout::Portrait ? "two-sided-long-edge" : "two-sided-short-edge";
    case QPrinter::DuplexLongSide:
        return "two-sided-long-edge";
    case QPrinter::DuplexShortSide:
        return "two-sided-short-edge";
    }
    return "one-sided";
}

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

    void setDocumentTitle(const QString& title) override { m_printer.setDocName(title); }

    QPainter* beginDocument() override { return m_painter.begin(&m_printer) ? &m_painter : nullptr; }

    bool endDocument() override { return m_painter.end() && m_printer.printerState() != QPrinter::Error; }

    QString queue() const override
    {
        const bool toQueue = m_printer.outputFormat() == QPrinter::NativeFormat && m_printer.outputFileName().isEmpty();
        return toQueue ? m_printer.printerName() : QString();
    }

    // A name without the ".pdf" ending keeps the queue's own settings.
    void setOutputFile(const QString& file) override { m_printer.setOutputFileName(file); }

    // The options Qt itself would give the queue.
    JobOptions jobOptions() const override
    {
        const QPageLayout layout = m_printer.pageLayout();
        JobOptions options{{"media", layout.pageSize().key().toLocal8Bit()}};
        if (m_printer.copyCount() > 1) {
            options.emplaceBack("copies", QByteArray::number(m_printer.copyCount()));
            if (m_printer.collateCopies())
                options.emplaceBack("Collate", "True");
        }
        options.emplaceBack("sides", sidesOf(m_printer.duplex(), layout.orientation()));
        if (layout.orientation() == QPageLayout::Landscape)
            options.emplaceBack("landscape", "");
        const QStringList fromDialog = m_printer.printEngine()->property(kDialogCupsOptions).toStringList();
        for (qsizetype i = 0; i + 1 < fromDialog.size(); i += 2)
            options.emplaceBack(fromDialog[i].toLocal8Bit(), fromDialog[i + 1].toLocal8Bit());
        return options;
    }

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
