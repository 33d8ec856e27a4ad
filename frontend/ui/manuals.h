// The manuals the program ships: Markdown files found beside the program and shown in
// a window of the program.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

namespace vantu {

inline constexpr const char* kUsersManualFile = "users-manual.md";
inline constexpr const char* kTechnicalManualFile = "technical-manual.md";
inline constexpr const char* kVerificationManualFile = "verification.md";
inline constexpr const char* kHelpContentsFile = "contents.md";

// The folders searched for a manual, in order: "docs" beside the program, the installed
// documentation folder (the program lives in PREFIX/lib/vantu, the manuals in
// PREFIX/share/doc/vantu), and the source tree's "docs" when the program runs from a
// build folder inside it.
QStringList manualFolders(const QString& programFolder);

// The path of the first manual file of that name in those folders; empty when none.
QString findManual(const QString& fileName, const QString& programFolder);

// The message for a manual that is not there, naming the folders searched.
QString missingManualMessage(const QString& fileName, const QString& programFolder);


}  // namespace vantu
