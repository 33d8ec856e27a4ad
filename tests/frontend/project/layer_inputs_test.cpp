// Which layer inputs the selected capacity methods read, as the engine's methods read
// them: Ko and Nq in sand, the offshore clay inputs, the remolded strength and the clay
// drainage switch.
#include "project/layer_inputs.h"

#include <gtest/gtest.h>

#include "project/pile_section.h"

namespace vantu {
namespace {

using namespace method;

MethodSelection ticked(std::initializer_list<int> codes) {
    MethodSelection s{};
    for (int code : codes) s[static_cast<size_t>(code)] = 1;
    return s;
}

TEST(LayerInputs, WhatTheSelectedMethodsRead) {
    struct Case {
        const char* what;
        std::initializer_list<int> methods;
        int pileType;
        bool offshore;
        LayerInputUse use;  // ko, nq, user, qc, PI, YSR, Sr, Sr as sensitivity
    };
    const int pipe = pile::kSteelPipe, timber = pile::kTimber, hPile = pile::kHPile;
    const Case cases[] = {
        {"nothing ticked, closed section", {}, timber, false, {}},
        {"FHWA takes its own K and Nq", {kFhwa}, timber, false, {}},
        {"an open pipe's clay plug always takes Sr", {kFhwa}, pipe, false, {.remolded = true}},
        {"API: Ko and Nq", {kApi}, timber, false, {.ko = true, .nq = true}},
        {"USACE side friction: Ko", {kUsace}, timber, false, {.ko = true}},
        {"Revised Lambda: Ko in its strength, Nq at the tip", {kLambda}, timber, false, {.ko = true, .nq = true}},
        {"user method: its values", {kUser}, timber, false, {.userValues = true}},
        {"user method, open pipe: Ko for the sand plug", {kUser}, pipe, false,
         {.ko = true, .userValues = true, .remolded = true}},
        {"offshore methods are off outside the offshore edition", {kIcp, kFugro, kUwa, kNgi}, timber, false, {}},
        {"NGI: qc and PI", {kNgi}, timber, true, {.qc = true, .plasticityIndex = true}},
        {"ICP/MTD: Sr for any pile", {kIcp}, hPile, true,
         {.qc = true, .plasticityIndex = true, .yieldStressRatio = true, .remolded = true, .remoldedSetsSensitivity = true}},
        {"Fugro alike", {kFugro}, timber, true,
         {.qc = true, .plasticityIndex = true, .yieldStressRatio = true, .remolded = true, .remoldedSetsSensitivity = true}},
        {"UWA on a pipe", {kUwa}, pipe, true,
         {.qc = true, .plasticityIndex = true, .yieldStressRatio = true, .remolded = true, .remoldedSetsSensitivity = true}},
    };
    for (const Case& c : cases) {
        const LayerInputUse u = LayerInputsInUse(ticked(c.methods), c.pileType, c.offshore);
        EXPECT_EQ(u.ko, c.use.ko) << c.what;
        EXPECT_EQ(u.nq, c.use.nq) << c.what;
        EXPECT_EQ(u.userValues, c.use.userValues) << c.what;
        EXPECT_EQ(u.qc, c.use.qc) << c.what;
        EXPECT_EQ(u.plasticityIndex, c.use.plasticityIndex) << c.what;
        EXPECT_EQ(u.yieldStressRatio, c.use.yieldStressRatio) << c.what;
        EXPECT_EQ(u.remolded, c.use.remolded) << c.what;
        EXPECT_EQ(u.remoldedSetsSensitivity, c.use.remoldedSetsSensitivity) << c.what;
    }
}

TEST(LayerInputs, ClayDrainageSetsTheConeMethodsClayTip) {
    struct Case {
        std::initializer_list<int> methods;
        bool offshore, used;
    };
    const Case cases[] = {
        {{kIcp}, true, true},  {{kFugro}, true, true}, {{kUwa}, true, true},
        {{kNgi}, true, false},  // NGI's clay tip is 9 Su
        {{kApi, kFhwa, kUsace, kLambda, kUser}, true, false},
        {{kIcp, kFugro, kUwa}, false, false},
    };
    for (const Case& c : cases) EXPECT_EQ(ClayDrainageUsed(ticked(c.methods), c.offshore), c.used);
}

TEST(LayerInputs, RemoldedNoteSaysWhatSrDoes) {
    const std::vector<std::string> plug = RemoldedStrengthNote(false);
    const std::vector<std::string> both = RemoldedStrengthNote(true);
    ASSERT_FALSE(plug.empty());
    EXPECT_EQ(plug.front().rfind("(Only used for open-ended pipe piles", 0), 0u);
    std::string text;
    for (const std::string& line : both) text += line + " ";
    for (const char* part : {"sensitivity Su/Sr", "ICP/MTD, Fugro and UWA", "every pile type", "Sr = 0", "soil plug"})
        EXPECT_NE(text.find(part), std::string::npos) << part;
}

}  // namespace
}  // namespace vantu
