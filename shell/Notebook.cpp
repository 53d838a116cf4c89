#include "shell/Notebook.h"

#include <QCoreApplication>

namespace prismela {

Notebook::Notebook(QWidget* parent) : QStackedWidget(parent) {}

QWidget* Notebook::addPage(const QString& name)
{
    auto* page = new QWidget;
    page->setObjectName(name);
    // The window's face shows through the page. An opaque page would be
    // painted with all its controls on its own, then again beneath each
    // control that asks for a repaint as the page is shown: twice a switch.
    addWidget(page);
    // The screens place their controls against the page's final size.
    page->setGeometry(contentsRect());
    return page;
}

QWidget* Notebook::page(const QString& name) const
{
    for (int i = 0; i < count(); ++i) {
        if (widget(i)->objectName() == name)
            return widget(i);
    }
    return nullptr;
}

void Notebook::setActivePage(const QString& name)
{
    QWidget* p = page(name);
    if (!p)
        return;
    setCurrentWidget(p);
    // Each control shown asks for its repaint through a posted event. Taken
    // now, those requests join the repaint that the hidden page asked for,
    // instead of repainting the whole page a second time after it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
}

QString Notebook::activePage() const
{
    return currentWidget() ? currentWidget()->objectName() : QString();
}

}  // namespace prismela
