// The CPT data dialog: reading field readings into the project's CPT curve.
#include <QLineEdit>
#include <QTemporaryDir>
#include <fstream>

#include "dialog_fixture.h"
#include "project/project_file_reader.h"
#include "project/project_file_writer.h"
#include "ui/cpt_data_dialog.h"

namespace vantu {
namespace {

class CptDataDialog : public DialogTest {
protected:
    QString write(const char* name, const std::string& text) {
        const QString path = dir.filePath(name);
        std::ofstream(path.toStdString()) << text;
        return path;
    }
    void fill(TCptDataDialog& dialog, const QString& file, int lines, int header, int columns, const char* ua = "1") {
        child<QLineEdit>(&dialog, "edCptFile")->setText(file);
        child<TDataEdit>(&dialog, "deDataLines")->setText(QString::number(lines));
        child<TDataEdit>(&dialog, "deHeaderLines")->setText(QString::number(header));
        child<TDataEdit>(&dialog, "deColumns")->setText(QString::number(columns));
        child<TDataEdit>(&dialog, "deStressFactor")->setText(ua);
    }
    QTemporaryDir dir;
};

TEST_F(CptDataDialog, ReadsTheCurveAndShowsEachView) {
    project.SetUnitSystem(2);
    const QString file = write("cpt.txt", "Site 4\ndepth qc fs u2\n1.0 2.8 0.1 7\n2.0\t5.6 0.2 8\n3.0 8.4 0.3 9 extra\n");
    std::vector<std::string> shown;
    DialogContext c = context();
    c.showGraph = [&](TGraphPlot& g) { shown.push_back(g.Caption); };
    TCptDataDialog dialog(c);
    dialog.activate();
    fill(dialog, file, 3, 2, 2, "1000");  // MPa readings
    struct Case {
        CptView view;
        const char* caption;
        long double firstValue;
    };
    for (const Case& k : {Case{CptView::Qc, "CPT Profile", 2800}, Case{CptView::Spt, "Converted SPT from CPT Data", 10},
                          Case{CptView::Su, "Converted Undrained Shear Strength Su from CPT Data", 2800.0L / 15}}) {
        project.clearModified();
        ASSERT_TRUE(dialog.readAndShow(k.view));
        ASSERT_EQ(project.cpt.size(), 3u);
        EXPECT_EQ(project.cpt[2].depth, 3);
        EXPECT_EQ(project.cpt[2].qc, 8400) << "the project keeps the cone resistance in every view";
        EXPECT_TRUE(project.modified());
        EXPECT_EQ(dialog.graph().Caption, k.caption);
        EXPECT_EQ(dialog.graph().YCaption, "Depth, m");
        EXPECT_NEAR(static_cast<double>(dialog.graph().point(0, 0).x), static_cast<double>(k.firstValue), 1e-9);
        EXPECT_EQ(dialog.graph().point(0, 0).y, 1);
    }
    EXPECT_EQ(shown.size(), 3u);
    EXPECT_TRUE(messages.shown.empty());
    // The settings stay with the project while the program runs.
    EXPECT_EQ(project.cptSource.dataLines, 3);
    EXPECT_EQ(project.cptSource.headerLines, 2);
    EXPECT_EQ(project.cptSource.fileName, file.toStdString());
}

// English units: the readings stay in ksf in the curve and its graph; the project's CPT
// file holds lb/ft^2, as the engine reads it, and reopening the project gives ksf again.
TEST_F(CptDataDialog, EnglishCurveInKsfSavedInPoundsPerSquareFoot) {
    const QString file = write("cpt.txt", "depth qc\n10 200\n20 350\n");
    TCptDataDialog dialog(context(true));
    dialog.activate();
    fill(dialog, file, 2, 1, 2);
    ASSERT_TRUE(dialog.readAndShow(CptView::Qc));
    EXPECT_EQ(dialog.graph().XCaption, "Qc, ksf");
    EXPECT_EQ(dialog.graph().point(0, 1).x, 350);
    ASSERT_EQ(project.cpt.size(), 2u);
    EXPECT_EQ(project.cpt[0].qc, 200);

    project.FileName = dir.filePath("pile.vt6d").toStdString();
    SaveToFile(project);
    std::ifstream in(dir.filePath("pile.cpt").toStdString(), std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, " 1 2\r\n  1.00E+01  2.00E+05\r\n  2.00E+01  3.50E+05\r\n");
    auto reopened = CreateFromFile(project.FileName, true, messages, registry, 1);
    ASSERT_NE(reopened, nullptr);
    ASSERT_EQ(reopened->cpt.size(), 2u);
    EXPECT_EQ(reopened->cpt[1].qc, 350);
}

TEST_F(CptDataDialog, MissingOrDamagedFileKeepsTheCurve) {
    project.cpt = {{1, 100}, {2, 200}};
    const QString damaged = write("bad.txt", "1 2\n2 x\n");
    struct Case {
        QString file;
        std::string message;
    };
    for (const Case& c : {Case{dir.filePath("none.txt"), "File " + dir.filePath("none.txt").toStdString() + " does not exists"},
                          Case{damaged, "There was an error reading the input CPT file."}}) {
        messages.shown.clear();
        TCptDataDialog dialog(context());
        dialog.activate();
        fill(dialog, c.file, 2, 0, 2);
        EXPECT_FALSE(dialog.readAndShow(CptView::Qc));
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].substr(0, c.message.size()), c.message);
        ASSERT_EQ(project.cpt.size(), 2u);
        EXPECT_EQ(project.cpt[1].qc, 200);
    }
}

TEST_F(CptDataDialog, EditFileOnlyWithAName) {
    QString opened;
    DialogContext c = context();
    c.openInEditor = [&](const QString& path) { opened = path; };
    TCptDataDialog dialog(c);
    dialog.activate();
    EXPECT_FALSE(dialog.editButton()->isEnabled());
    child<QLineEdit>(&dialog, "edCptFile")->setText("/data/site4.txt");
    ASSERT_TRUE(dialog.editButton()->isEnabled());
    dialog.editButton()->click();
    EXPECT_EQ(opened, "/data/site4.txt");
}

TEST_F(CptDataDialog, CountsHaveTheirLimits) {
    TCptDataDialog dialog(context());
    dialog.activate();
    showActive(&dialog);
    struct Case {
        const char* field;
        const char* typed;
        const char* message;
    };
    // the message names the field and its range
    for (const Case& c : {Case{"deDataLines", "1", "Number of data lines to be read from the file must be from 2 to 1000."},
                          // no more points than the engine and the project file take
                          Case{"deDataLines", "1001", "Number of data lines to be read from the file must be from 2 to 1000."},
                          Case{"deHeaderLines", "51", "Number of header lines in file containing cone data must be from 0 to 50."},
                          Case{"deColumns", "21",
                               "Number of data columns per line to be read from the data file must be from 2 to 20."},
                          Case{"deColumns", "2.5", "Entry must be an integer."}}) {
        messages.shown.clear();
        auto* field = child<TDataEdit>(&dialog, c.field);
        field->setFocus();
        field->setText(c.typed);
        EXPECT_FALSE(dialog.store());
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0], c.message);
        field->setText("3");
        EXPECT_TRUE(dialog.store());
    }
}

}  // namespace
}  // namespace vantu
