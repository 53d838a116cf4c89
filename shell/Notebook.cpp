#include "shell/Notebook.h"

namespace prismela {

Notebook::Notebook(QWidget* parent) : QStackedWidget(parent) {}

QWidget* Notebook::addPage(const QString& name)
{
    auto* page = new QWidget;
    page->setObjectName(name);
    page->setAutoFillBackground(true);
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
    if (QWidget* p = page(name))
        setCurrentWidget(p);
}

QString Notebook::activePage() const
{
    return currentWidget() ? currentWidget()->objectName() : QString();
}

}  // namespace prismela
