#pragma once
// What printing asks of a printer, so that the tests can stand in for one.
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <functional>
#include <memory>

class QPainter;
class QPrinter;

namespace prismela {

// What a print queue is to print a document with, as CUPS option names and values.
using JobOptions = QList<QPair<QByteArray, QByteArray>>;

// Lets the pupil choose the printer and its settings; false when cancelled.
using PrintDialog = std::function<bool(QPrinter&)>;

// One printer, kept from one print to the next with the pupil's choice.
class Printer {
public:
    virtual ~Printer() = default;

    // Runs `dialog` on the printer, or the platform's print dialog over the
    // active window when there is none.
    virtual bool choose(const PrintDialog& dialog) = 0;
    virtual bool isValid() const = 0;
    // The file or the printer chosen, to name in a message.
    virtual QString name() const = 0;
    // The printable area's width, in the printer's pixels.
    virtual int usablePageWidth() const = 0;
    // A painter on a new document; null when the printer refuses one.
    virtual QPainter* beginDocument() = 0;
    // Sends the document; false when the printer failed it.
    virtual bool endDocument() = 0;

    // The title a queue shows for the next documents, and a file's own.
    virtual void setDocumentTitle(const QString& title) = 0;

    // The CUPS queue that documents go to; empty when they go to a file.
    virtual QString queue() const = 0;
    // From now on documents are written to `file` instead of going to the
    // queue; an empty name sends them to the queue again.
    virtual void setOutputFile(const QString& file) = 0;
    // The queue's settings for a document, as chosen in the print dialog.
    virtual JobOptions jobOptions() const = 0;
};

// A printer of Qt's printing support, in the high resolution.
std::unique_ptr<Printer> openPrinter();

}  // namespace prismela
