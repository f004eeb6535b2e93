#include "shell/application.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QToolTip>
#include <QTranslator>

#include "common/fonts.h"

void PrepareApplication() {
    // The navigation ends the program. Between two screens there may be no window for a moment.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setDesktopFileName("tovmarel");

    SubstituteMissingFonts();
    QToolTip::setFont(SansFont(kSmallPoints));

    QIcon flag;
    flag.addPixmap(QPixmap(":/icon/16.png"));
    flag.addPixmap(QPixmap(":/icon/32.png"));
    QApplication::setWindowIcon(flag);

    // Qt's own texts, such as the context menu of a field, in Turkish like ours.
    auto* translator = new QTranslator(qApp);
    if (translator->load("qtbase_tr", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(translator);
    }
}
