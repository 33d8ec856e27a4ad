// The help window with the manuals the program ships: every page opens, links between the
// manuals are followed inside the window (to their anchors), web links go to the desktop,
// and every link in the manuals points at a file and an anchor that exist.
#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QFile>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <map>
#include <set>

#include "ui/help_window.h"
#include "ui/manuals.h"

namespace vantu {
namespace {

const QString kDocs = QStringLiteral(VANTU_DOCS);
const QStringList kPages = {kHelpContentsFile, kUsersManualFile, kTechnicalManualFile, kVerificationManualFile};

QString pagePath(const QString& file) { return kDocs + "/" + file; }

QString readText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

// The first link of the shown document whose target starts with `prefix`.
QString firstLink(const QTextDocument& document, const QString& prefix) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isAnchor() && format.anchorHref().startsWith(prefix)) return format.anchorHref();
        }
    return {};
}

// Records the links handed to the desktop instead of starting a browser.
class UrlRecorder : public QObject {
    Q_OBJECT
public slots:
    void open(const QUrl& url) { opened.append(url); }

public:
    QList<QUrl> opened;
};

TEST(HelpWindow, OpensEveryPageAndFollowsLinksBetweenTheManuals) {
    THelpWindow window(pagePath(kHelpContentsFile));
    window.resize(700, 500);
    window.show();
    EXPECT_EQ(window.windowTitle(), "VANTU Help");

    // Contents -> user's manual.
    const QString toUsers = firstLink(*window.browser()->document(), "users-manual.md");
    ASSERT_FALSE(toUsers.isEmpty());
    emit window.browser()->anchorClicked(QUrl(toUsers));
    EXPECT_TRUE(window.page().toLocalFile().endsWith("/users-manual.md")) << window.page().toString().toStdString();
    EXPECT_EQ(window.windowTitle(), "VANTU User's Manual");

    // User's manual -> the technical manual, at the anchor the link names.
    const QString toTechnical = firstLink(*window.browser()->document(), "technical-manual.md#");
    ASSERT_FALSE(toTechnical.isEmpty()) << "the user's manual links into the technical manual";
    emit window.browser()->anchorClicked(QUrl(toTechnical));
    EXPECT_TRUE(window.page().toLocalFile().endsWith("/technical-manual.md"));
    EXPECT_EQ(window.page().fragment(), QUrl(toTechnical).fragment());
    EXPECT_EQ(window.windowTitle(), "VANTU Technical Manual");
    EXPECT_GT(window.browser()->verticalScrollBar()->value(), 0) << "scrolled to the anchor";

    // Back returns to the user's manual, Contents to the start.
    window.browser()->backward();
    EXPECT_TRUE(window.page().toLocalFile().endsWith("/users-manual.md"));
    window.showPage(QUrl::fromLocalFile(pagePath(kTechnicalManualFile)));
    EXPECT_EQ(window.windowTitle(), "VANTU Technical Manual");
}

TEST(HelpWindow, WebLinksGoToTheDesktop) {
    UrlRecorder recorder;
    QDesktopServices::setUrlHandler("https", &recorder, "open");
    THelpWindow window(pagePath(kUsersManualFile));
    const QUrl shown = window.page();
    emit window.browser()->anchorClicked(QUrl("https://example.org/standard"));
    QDesktopServices::unsetUrlHandler("https");
    EXPECT_EQ(window.page(), shown);
    ASSERT_EQ(recorder.opened.size(), 1);
    EXPECT_EQ(recorder.opened[0], QUrl("https://example.org/standard"));
}

TEST(HelpWindow, EveryLinkOfTheManualsReachesAFileAndAnAnchor) {
    // Anchors are written as <a name="..."> at the end of a heading.
    std::map<QString, std::set<QString>> anchors;
    const QRegularExpression named(R"re(<a name="([^"]+)">)re");
    for (const QString& page : kPages) {
        const QString text = readText(pagePath(page));
        ASSERT_FALSE(text.isEmpty()) << page.toStdString();
        for (auto m = named.globalMatch(text); m.hasNext();) anchors[page].insert(m.next().captured(1));
    }
    const QRegularExpression link(R"(\]\(([^)\s]*)\))");
    int checked = 0;
    for (const QString& page : kPages) {
        const QString text = readText(pagePath(page));
        for (auto m = link.globalMatch(text); m.hasNext();) {
            const QString target = m.next().captured(1);
            if (target.contains("://") || target.endsWith(".png")) continue;
            const qsizetype hash = target.indexOf('#');
            const QString file = hash < 0 ? target : target.left(hash);
            const QString fragment = hash < 0 ? QString() : target.mid(hash + 1);
            const QString targetPage = file.isEmpty() ? page : file;
            ++checked;
            ASSERT_TRUE(QFile::exists(pagePath(targetPage)))
                << page.toStdString() << " links to a missing file: " << target.toStdString();
            if (!fragment.isEmpty() && anchors.count(targetPage)) {
                EXPECT_TRUE(anchors[targetPage].count(fragment))
                    << page.toStdString() << " links to a missing anchor: " << target.toStdString();
            }
        }
    }
    EXPECT_GT(checked, 20);
}

}  // namespace
}  // namespace vantu

#include "help_window_test.moc"
