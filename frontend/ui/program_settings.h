// What the program remembers between runs: the text editor, the recent project files
// and the main window's geometry and toolbar, in QSettings of organisation "Corvane",
// application "VANTU", group "2014.6.4".
#pragma once

#include <QByteArray>
#include <QString>

#include "project/recent_files.h"

namespace vantu {

struct ProgramSettings {
    QString editorPath;          // "Word Processor"
    TRecentFiles recentFiles;    // "File1" .. "File10"
    QByteArray windowGeometry;   // "Window Geometry"
    QByteArray windowState;      // "Window State": toolbar shown or hidden, and where
};

// The stored settings; a store that cannot be read gives an empty editor path and an
// empty recent list.
ProgramSettings readProgramSettings();

// Stores the editor path and the recent files (errors are ignored).
void writeFileSettings(const QString& editorPath, const TRecentFiles& recentFiles);
// Stores the window's geometry and state.
void writeWindowSettings(const QByteArray& geometry, const QByteArray& state);

// Keeps the settings in `folder` instead of the user's configuration folder (tests,
// benchmarks and the picture tool use a temporary one); call before any is read.
void keepSettingsIn(const QString& folder);

}  // namespace vantu
