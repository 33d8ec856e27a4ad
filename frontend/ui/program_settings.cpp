/*
 * Reads and writes the remembered settings through QSettings. Each function opens its own
 * SettingsGroup, so every key lands under the same organisation, application and group. Recent
 * files take one key per slot, and reading and writing both cover exactly kCapacity slots, empty
 * ones included.
 */
#include "ui/program_settings.h"

#include <QSettings>

namespace vantu {
namespace {

class SettingsGroup {
public:
    // Changing any of these three strings would make earlier stored settings unreachable.
    SettingsGroup() : settings_("Corvane", "VANTU") { settings_.beginGroup("2014.6.4"); }
    QSettings* operator->() { return &settings_; }

private:
    QSettings settings_;
};

// Keys are one-based: index 0 gives "File1" and index 9 gives "File10".
QString fileKey(int index) { return QStringLiteral("File%1").arg(index + 1); }

}  // namespace

ProgramSettings readProgramSettings() {
    SettingsGroup settings;
    ProgramSettings read;
    // A store with an error leaves every field at its default.
    if (settings->status() != QSettings::NoError) return read;
    read.editorPath = settings->value("Word Processor").toString();
    std::vector<std::string> files;
    for (int i = 0; i < TRecentFiles::kCapacity; ++i) files.push_back(settings->value(fileKey(i)).toString().toStdString());
    read.recentFiles.assign(files);
    read.windowGeometry = settings->value("Window Geometry").toByteArray();
    read.windowState = settings->value("Window State").toByteArray();
    return read;
}

void writeFileSettings(const QString& editorPath, const TRecentFiles& recentFiles) {
    SettingsGroup settings;
    settings->setValue("Word Processor", editorPath);
    const std::vector<std::string> files = recentFiles.stored();
    // stored() must give at least kCapacity entries, since each slot up to kCapacity is indexed.
    for (int i = 0; i < TRecentFiles::kCapacity; ++i)
        settings->setValue(fileKey(i), QString::fromStdString(files[static_cast<size_t>(i)]));
}

void writeWindowSettings(const QByteArray& geometry, const QByteArray& state) {
    SettingsGroup settings;
    settings->setValue("Window Geometry", geometry);
    settings->setValue("Window State", state);
}

void keepSettingsIn(const QString& folder) {
    // Both formats are redirected, so the store lands in `folder` whichever format QSettings uses.
    for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, folder);
}

}  // namespace vantu
