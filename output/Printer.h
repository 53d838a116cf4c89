#pragma once
// What printing asks of a printer, so that the tests can stand in for one.
#include <QString>

#include <functional>
#include <memory>

class QPainter;
class QPrinter;

namespace prismela {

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
};

// A printer of Qt's printing support, in the high resolution.
std::unique_ptr<Printer> openPrinter();

}  // namespace prismela
