// Opens a text file of the project (report, input text, run notes, driveability file) in
// the text editor the user chose in Control Options, or else in the desktop's default
// application for the file.
#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

namespace vantu {

class TEditorLauncher {
public:
    TEditorLauncher();

    // Starts the editor on `file` without waiting for it. `editorPath` is a program file,
    // or a command with its own arguments ("kate -n"); empty means the desktop's default
    // application. False when nothing could be started.
    bool open(const QString& editorPath, const QString& file) const;

    // The program and its arguments for an editor path and a file.
    static QStringList command(const QString& editorPath, const QString& file);

    // How a program is started and a file handed to the desktop (tests replace them).
    std::function<bool(const QString& program, const QStringList& arguments)> startDetached;
    std::function<bool(const QUrl& url)> openUrl;
};

// Where the user sets the text editor; every word about a missing editor ends with it.
inline constexpr const char* kEditorSettingHint =
    "Set the text editor in Options > Control Options, under \"Text Editor\".";

}  // namespace vantu
