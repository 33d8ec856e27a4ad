#include "ui_fixture.h"

#include <QSettings>

namespace vantu::test {

QString engineFolder() {
    static TempDir folder;
    static const bool linked = [] {
        std::filesystem::create_symlink(VANTU_ENGINE_LIBRARY, folder.file("VANTU2014_DLL.so"));
        return true;
    }();
    (void)linked;
    return QString::fromStdString(folder.path().string());
}

void MainFormTest::SetUp() {
    previousDirectory_ = QDir::currentPath();
    setWidgetMessages(&messages);
    QSettings("Corvane", "VANTU").clear();
}

void MainFormTest::TearDown() {
    setWidgetMessages(nullptr);
    QDir::setCurrent(previousDirectory_);
}

std::unique_ptr<TMainForm> MainFormTest::makeWindow(bool offshore) {
    MainFormOptions options;
    options.offshore = offshore;
    options.programFolder = engineFolder();
    auto window = std::make_unique<TMainForm>(options);
    window->chooseOpenFile = [this](bool& older) {
        older = openOlderFilter;
        return openAnswer;
    };
    window->chooseSaveFile = [this](const QString& suggested, const QString& title) {
        saveSuggestions << suggested;
        saveTitles << title;
        return saveAnswer;
    };
    window->editor().startDetached = [this](const QString& program, const QStringList& arguments) {
        editorCalls.push_back({program, arguments});
        return editorStarts;
    };
    window->editor().openUrl = [this](const QUrl& url) {
        editorCalls.push_back({QString(), {url.toString()}});
        return editorStarts;
    };
    return window;
}

std::string MainFormTest::copyExample(const std::string& example, const std::string& name) {
    for (const char* extension : {".vt6d", ".cpt"})
        std::filesystem::copy_file(std::string(VANTU_EXAMPLES) + "/" + example + extension,
                                   dir.file(name + extension), std::filesystem::copy_options::overwrite_existing);
    return dir.file(name + ".vt6d");
}

std::string MainFormTest::writeVariant(const std::string& example, const std::string& name, const std::string& from,
                                       const std::string& to) {
    const std::string path = copyExample(example, name);
    std::string text = readFile(path);
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    writeFile(path, text);
    return path;
}

}  // namespace vantu::test
