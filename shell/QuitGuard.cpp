#include "shell/QuitGuard.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>

namespace prismela {

QuitChoice askBeforeQuitting(QWidget* parent, bool savingAllowed)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Prismela"),
                    QStringLiteral("Le coloriage a changé depuis qu'il a été chargé ou enregistré."),
                    QMessageBox::NoButton, parent);
    QPushButton* save = nullptr;
    if (savingAllowed) {
        box.setInformativeText(QStringLiteral("Voulez-vous l'enregistrer avant de quitter ?"));
        save = box.addButton(QStringLiteral("&Enregistrer"), QMessageBox::AcceptRole);
    } else {
        box.setInformativeText(QStringLiteral("Si vous quittez, il sera perdu."));
    }
    const QString quitting = savingAllowed ? QStringLiteral("&Quitter sans enregistrer") : QStringLiteral("&Quitter");
    QPushButton* quit = box.addButton(quitting, QMessageBox::DestructiveRole);
    QPushButton* stay = box.addButton(QStringLiteral("&Rester"), QMessageBox::RejectRole);
    // Enter never loses the colouring; Escape stays.
    box.setDefaultButton(save ? save : stay);
    box.setEscapeButton(stay);
    box.exec();
    if (save && box.clickedButton() == save)
        return QuitChoice::Save;
    return box.clickedButton() == quit ? QuitChoice::QuitWithoutSaving : QuitChoice::Stay;
}

QuitGuard::QuitGuard(QWidget& window, std::function<bool()> hasUnsavedChanges, std::function<bool()> save)
    : QObject(&window), ask([&window](bool savingAllowed) { return askBeforeQuitting(&window, savingAllowed); }),
      m_window(window), m_hasUnsavedChanges(std::move(hasUnsavedChanges)), m_save(std::move(save))
{
    window.installEventFilter(this);
    // The session manager asks the program to keep its data before a logout:
    // nothing is asked then, and the logout goes on.
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(app, &QGuiApplication::commitDataRequest, this, [this] { stopAsking(); });
}

bool QuitGuard::mayClose()
{
    if (!m_asking || !m_hasUnsavedChanges())
        return true;
    switch (ask(m_savingAllowed)) {
    case QuitChoice::Save:
        // A cancelled or failed save keeps the window.
        return m_savingAllowed && m_save();
    case QuitChoice::QuitWithoutSaving:
        return true;
    case QuitChoice::Stay:
        break;
    }
    return false;
}

bool QuitGuard::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_window && event->type() == QEvent::Close && !mayClose()) {
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace prismela
