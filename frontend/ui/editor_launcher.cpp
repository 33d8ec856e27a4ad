/*
 * Builds and runs the command that opens a file in the chosen editor, through two replaceable
 * hooks that default to QProcess::startDetached and QDesktopServices::openUrl.
 */
#include "ui/editor_launcher.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>

namespace vantu {

TEditorLauncher::TEditorLauncher()
    : startDetached([](const QString& program, const QStringList& arguments) {
          return QProcess::startDetached(program, arguments);
      }),
      openUrl([](const QUrl& url) { return QDesktopServices::openUrl(url); }) {}

QStringList TEditorLauncher::command(const QString& editorPath, const QString& file) {
    const QString path = editorPath.trimmed();
    // A program path may hold blanks; only what is no file is read as a command line.
    QStringList words = QFileInfo(path).isFile() ? QStringList{path} : QProcess::splitCommand(path);
    if (words.isEmpty()) return {};
    words << file;
    return words;
}

bool TEditorLauncher::open(const QString& editorPath, const QString& file) const {
    if (editorPath.trimmed().isEmpty()) return openUrl(QUrl::fromLocalFile(file));
    QStringList words = command(editorPath, file);
    if (words.isEmpty()) return false;
    // The first word is the program, and the remaining words are its arguments.
    const QString program = words.takeFirst();
    return startDetached(program, words);
}

}  // namespace vantu
