/*
 * Decides whether the colouring may be given up. A close event of the window, or a caller about to
 * open a picture, goes through mayLeave, which asks only while asking is on and there are unsaved
 * changes. The answer comes from the replaceable `ask`, by default the message box below, and Save
 * lets the caller go on only if the save callback returns true. After stopAsking both paths pass
 * at once.
 */
#include "shell/QuitGuard.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>

namespace prismela {

QuitChoice askBeforeQuitting(QWidget* parent, bool savingAllowed, Leaving leaving)
{
    const bool quitting = leaving == Leaving::Quitting;
    QMessageBox box(QMessageBox::Question, QStringLiteral("Prismela"),
                    QStringLiteral("Le coloriage a changé depuis qu'il a été chargé ou enregistré."),
                    QMessageBox::NoButton, parent);
    // Stays null when saving is off, which also moves the default button to Rester.
    QPushButton* save = nullptr;
    if (savingAllowed) {
        box.setInformativeText(quitting ? QStringLiteral("Voulez-vous l'enregistrer avant de quitter ?")
                                        : QStringLiteral("Voulez-vous l'enregistrer avant d'ouvrir l'image ?"));
        save = box.addButton(QStringLiteral("&Enregistrer"), QMessageBox::AcceptRole);
    } else {
        box.setInformativeText(quitting ? QStringLiteral("Si vous quittez, il sera perdu.")
                                        : QStringLiteral("Si vous ouvrez l'image, elle le remplacera."));
    }
    const QString going = quitting ? QStringLiteral("&Quitter") : QStringLiteral("&Ouvrir");
    QPushButton* go =
        box.addButton(savingAllowed ? going + QStringLiteral(" sans enregistrer") : going, QMessageBox::DestructiveRole);
    QPushButton* stay = box.addButton(QStringLiteral("&Rester"), QMessageBox::RejectRole);
    // Enter never loses the colouring; Escape stays.
    box.setDefaultButton(save ? save : stay);
    box.setEscapeButton(stay);
    box.exec();
    // clickedButton() can be null, so a null `save` must not be compared with it: the two would
    // match and read as Save.
    if (save && box.clickedButton() == save)
        return QuitChoice::Save;
    // Whatever is not the go button, Escape included, counts as staying.
    return box.clickedButton() == go ? QuitChoice::QuitWithoutSaving : QuitChoice::Stay;
}

// The guard is the window's child and goes with it, so holding the window by reference in `ask`
// and m_window is sound.
QuitGuard::QuitGuard(QWidget& window, std::function<bool()> hasUnsavedChanges, std::function<bool()> save)
    : QObject(&window), ask([&window](bool savingAllowed, Leaving leaving) {
          return askBeforeQuitting(&window, savingAllowed, leaving);
      }),
      m_window(window), m_hasUnsavedChanges(std::move(hasUnsavedChanges)), m_save(std::move(save))
{
    window.installEventFilter(this);
    // The session manager asks the program to keep its data before a logout:
    // nothing is asked then, and the logout goes on.
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(app, &QGuiApplication::commitDataRequest, this, [this] { stopAsking(); });
}

bool QuitGuard::mayLeave(Leaving leaving)
{
    if (!m_asking || !m_hasUnsavedChanges())
        return true;
    switch (ask(m_savingAllowed, leaving)) {
    // Checked again because a replaced `ask` may answer Save even when it was told that saving is
    // off.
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
    // mayClose() stands last because it can open the dialog: no other event may reach it.
    if (watched == &m_window && event->type() == QEvent::Close && !mayClose()) {
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace prismela
