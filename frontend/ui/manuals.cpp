#include "ui/manuals.h"

#include <QDir>
#include <QFileInfo>

namespace vantu {

QStringList manualFolders(const QString& programFolder) {
    const QDir program(programFolder);
    return {QDir::cleanPath(program.filePath("docs")), QDir::cleanPath(program.filePath("../../share/doc/vantu")),
            QDir::cleanPath(program.filePath("../../docs"))};
}

QString findManual(const QString& fileName, const QString& programFolder) {
    for (const QString& folder : manualFolders(programFolder)) {
        const QString path = QDir(folder).filePath(fileName);
        if (QFileInfo(path).isFile()) return path;
    }
    return {};
}

QString missingManualMessage(const QString& fileName, const QString& programFolder) {
    return QStringLiteral("The manual %1 was not found. The program looks for it in:\n%2")
        .arg(fileName, manualFolders(programFolder).join('\n'));
}

}  // namespace vantu
