#pragma once
#include <QStackedWidget>

namespace prismela {

// A notebook whose pages are found by their names, as the screens name them.
class Notebook : public QStackedWidget {
    Q_OBJECT
public:
    explicit Notebook(QWidget* parent = nullptr);

    // A new empty page of the notebook's size, in the face colour of its window.
    QWidget* addPage(const QString& name);
    QWidget* page(const QString& name) const;  // nullptr for an unknown name
    void setActivePage(const QString& name);
    QString activePage() const;
};

}  // namespace prismela
