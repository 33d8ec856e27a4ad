// The study window's document: its rows written as a study file that the study reader
// takes with every number in place, read back unchanged; the value names offered.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "project/study_document.h"
#include "studies/study_file.h"

namespace vantu {
namespace {

bool has(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

StudyRow row(int layer, const char* value, const char* change, const char* type, std::vector<double> numbers) {
    StudyRow r;
    r.layer = layer;
    r.value = value;
    r.change = change;
    r.distribution = type;
    r.numbers = std::move(numbers);
    return r;
}

TEST(StudyDocument, MonteCarloRowsReadAsTheStudyReaderReadsThem) {
    StudyDocument d;
    d.project = "pile.vt6d";
    d.realizations = 250;
    d.seed = 9;
    d.rows = {row(3, "friction_angle", "shift", "normal", {0, 2}), row(2, "undrained_shear_strength", "scale", "lognormal", {1, 0.3}),
              row(0, "total_length", "set", "uniform", {70, 90}), row(1, "effective_unit_weight", "scale", "triangular", {0.9, 1, 1.2}),
              row(0, "outside_diameter", "set", "values", {24, 30})};
    d.rows[0].lower = -4;
    d.rows[0].upper = 3;
    d.rows[2].upper = 85;
    d.correlation = {{1, 0.5, 0, 0, 0}, {0.5, 1, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 0, 1, 0}, {0, 0, 0, 0, 1}};
    const std::string text = StudyDocumentJson(d);
    const Study s = ParseStudy(text, "/piles");
    EXPECT_EQ(s.project, std::filesystem::path("/piles/pile.vt6d"));
    EXPECT_EQ(s.kind, Study::kMonteCarlo);
    EXPECT_EQ(s.realizations, 250);
    EXPECT_EQ(s.seed, 9u);
    ASSERT_EQ(s.parameters.size(), 5u);
    const struct {
        int layer;
        const char* value;
        Change change;
        Distribution::Type type;
        double a, b, lower, upper;
    } expected[] = {
        {3, "friction_angle", Change::kShift, Distribution::kNormal, 0, 2, -4, 3},
        {2, "undrained_shear_strength", Change::kScale, Distribution::kLognormal, std::log(1 / std::sqrt(1.09)),
         std::sqrt(std::log(1.09)), -INFINITY, INFINITY},
        {0, "total_length", Change::kSet, Distribution::kUniform, 70, 90, -INFINITY, 85},
        {1, "effective_unit_weight", Change::kScale, Distribution::kTriangular, 0.9, 1.2, -INFINITY, INFINITY},
        {0, "outside_diameter", Change::kSet, Distribution::kValues, 0, 0, -INFINITY, INFINITY},
    };
    for (size_t k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        const StudyParameter& p = s.parameters[k];
        EXPECT_EQ(p.layer, expected[k].layer);
        EXPECT_EQ(p.value, expected[k].value);
        EXPECT_EQ(p.change, expected[k].change);
        ASSERT_TRUE(p.distribution);
        EXPECT_EQ(p.distribution->type, expected[k].type);
        EXPECT_NEAR(p.distribution->a, expected[k].a, 1e-12);
        EXPECT_NEAR(p.distribution->b, expected[k].b, 1e-12);
        EXPECT_EQ(p.distribution->lower, expected[k].lower);
        EXPECT_EQ(p.distribution->upper, expected[k].upper);
    }
    EXPECT_EQ(s.parameters[3].distribution->c, 1);
    EXPECT_EQ(s.parameters[4].distribution->values, (std::vector<double>{24, 30}));
    EXPECT_EQ(s.correlation, d.correlation);
    EXPECT_EQ(StudyDocumentFromJson(text), d);
}

TEST(StudyDocument, AGridGivesEachParameterItsValues) {
    StudyDocument d;
    d.project = "pile.vt6d";
    d.grid = true;
    d.rows = {row(0, "total_length", "set", "values", {50, 60, 70}), row(2, "undrained_shear_strength", "scale", "values", {0.8, 1.2})};
    const std::string text = StudyDocumentJson(d);
    const Study s = ParseStudy(text, ".");
    EXPECT_EQ(s.kind, Study::kGrid);
    EXPECT_EQ(s.realizations, 6);
    EXPECT_EQ(s.parameters[0].values, (std::vector<double>{50, 60, 70}));
    EXPECT_EQ(s.parameters[1].values, (std::vector<double>{0.8, 1.2}));
    const StudyDocument back = StudyDocumentFromJson(text);
    EXPECT_EQ(back.rows, d.rows);
    EXPECT_TRUE(back.grid);
}

TEST(StudyDocument, AMissingNumberIsTheStudyReadersToName) {
    StudyDocument d;
    d.project = "pile.vt6d";
    d.rows = {row(1, "friction_angle", "shift", "triangular", {0, 1})};
    try {
        ParseStudy(StudyDocumentJson(d), ".");
        FAIL() << "a triangular distribution without its max was taken";
    } catch (const StudyError& e) {
        EXPECT_NE(std::string(e.what()).find("parameters[0].distribution.max"), std::string::npos) << e.what();
    }
    EXPECT_THROW(StudyDocumentFromJson("{\"project\": \"p.vt6d\", \"kind\": \"grid\", \"parameters\": [{\"layer\": \"one\"}]}"),
                 std::runtime_error);
    EXPECT_THROW(StudyDocumentFromJson("[1, 2"), std::runtime_error);
}

TEST(StudyDocument, ValueNamesFollowTheSoilType) {
    const auto sand = StudyLayerValueNames(true), clay = StudyLayerValueNames(false), pile = StudyPileValueNames();
    EXPECT_TRUE(has(sand, "friction_angle"));
    EXPECT_FALSE(has(sand, "undrained_shear_strength"));
    EXPECT_TRUE(has(clay, "undrained_shear_strength"));
    EXPECT_FALSE(has(clay, "friction_angle"));
    for (const auto* names : {&sand, &clay}) {
        EXPECT_TRUE(has(*names, "bottom_depth"));
        EXPECT_TRUE(has(*names, "effective_unit_weight"));
    }
    EXPECT_TRUE(has(pile, "total_length"));
    EXPECT_FALSE(has(pile, "friction_angle"));
    EXPECT_EQ(StudyValueUnitCode("total_length"), "L2");
}

}  // namespace
}  // namespace vantu
