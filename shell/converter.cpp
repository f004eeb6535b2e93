#include "shell/converter.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>

bool StartConverter() {
    // A relative or empty entry of PATH would run whatever lies in the current folder.
    QStringList folders{QCoreApplication::applicationDirPath()};
    for (const QString& folder : qEnvironmentVariable("PATH").split(QDir::listSeparator())) {
        if (QDir::isAbsolutePath(folder)) {
            folders.append(folder);
        }
    }
    const QString program = QStandardPaths::findExecutable(kConverterFile, folders);
    return !program.isEmpty() && QProcess::startDetached(program, {});
}
