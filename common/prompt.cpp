#include "common/prompt.h"

#include <QEventLoop>
#include <QInputDialog>
#include <QLabel>
#include <QPointer>

#include "common/fonts.h"

std::optional<QString> AskMissingValue(QWidget& screen, const QString& prompt) {
    // On the heap, because the screen takes its children with it if it goes first.
    const QPointer<QInputDialog> dialog = new QInputDialog(&screen);
    dialog->setFont(SansFont());
    dialog->setWindowTitle("Bilgi Girişi");
    dialog->setLabelText(prompt);
    dialog->setOkButtonText("Tamam");
    dialog->setCancelButtonText("İptal");
    // One width for every question, with room for the title.
    dialog->findChild<QLabel*>()->setMinimumWidth(300);

    // QDialog::exec would report the end of the program as one more cancel.
    std::optional<QString> answer;
    QEventLoop loop;
    QObject::connect(dialog, &QObject::destroyed, &loop, &QEventLoop::quit);
    QObject::connect(dialog, &QDialog::finished, &loop, [&](int result) {
        answer = result == QDialog::Accepted ? dialog->textValue() : QString();
        loop.quit();
    });
    dialog->setModal(true);
    dialog->show();
    loop.exec(QEventLoop::DialogExec);

    const bool screenIsOpen = !dialog.isNull() && screen.isVisible();
    delete dialog.data();
    return screenIsOpen ? answer : std::nullopt;
}
