#include "run/run_driver.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <iostream>
#include <new>

#include "report/capacity_table.h"
#include "report/input_echo.h"
#include "input/input_error.h"
#include "input/list_reader.h"
#include "input/project_reader.h"
#include "report/report.h"
#include "report/output_file.h"
#include "report/plot_file.h"
#include "report/report_header.h"
#include "loadtransfer/load_settlement.h"
#include "report/load_transfer_report.h"
#include "loadtransfer/tz_curves.h"
#include "loadtransfer/verification_curves.h"
#include "methods/api.h"
#include "methods/capacity_chain.h"
#include "methods/general_method.h"
#include "methods/offshore_methods.h"
#include "methods/revised_lambda.h"
#include "methods/soil_profile.h"

namespace vantu {
namespace {

// Method index of the accumulation by method code.
constexpr int kIndexOfCode[10] = {0, kIndexFhwa, kIndexUsace, kIndexLambda, kIndexApi, kIndexUser,
                                  kIndexNgi, kIndexIcp, kIndexFugro, kIndexUwa};

}  // namespace

RunDriver::RunDriver(const RunFiles& files, Console console, std::tm clock)
    : files_(files), console_(console), clock_(clock) {}

RunDriver::RunDriver(ProjectInput project, RunOutputs outputs, const RunFiles& files, std::ostream& console,
                     std::tm clock)
    : files_(files), fromFiles_(false), outputs_(outputs), console_{noAnswers_, console}, clock_(clock),
      project_(std::move(project)) {}

int RunDriver::execute() {
    int status = kStatusInputError;
    std::string error;
    try {
        status = runFromFiles();
    } catch (const InputError& e) {
        error = e.what();
    } catch (const std::bad_alloc&) {
        error = "not enough memory for the run";
    }
    // The run closes what it opened before it returns.
    report_.reset();
    plot_.reset();
    reportFile_.close();
    plotFile_.close();
    if (!error.empty()) {
        Lines console(console_.out);
        writeInputError(console, error);
    }
    return status;
}

int RunDriver::runFromFiles() {
    if (fromFiles_) {
        if (!reportFile_.open(files_.report))
            throw InputError("cannot write the report file \"" + files_.report + "\"");
        outputs_.report = &reportFile_.stream();
    }
    if (outputs_.report) {
        report_.emplace(*outputs_.report);
        writeHeader(*report_, files_, clock_);
    }
    try {
        if (fromFiles_) readInput();
        if (outputs_.plot) plot_.emplace(*outputs_.plot);
        return analyse();
    } catch (const InputError& e) {
        if (report_) writeInputError(*report_, e.what());
        throw;
    }
}

int RunDriver::execute(RunResults& results) {
    results = RunResults{};
    pairsLeft_ = {};
    kept_ = &results;
    trace_ = RunTrace{};
    const int status = execute();
    handOverPass();
    kept_ = nullptr;
    results.status = status;
    results.projectRead = status != kStatusInputError;
    if (status == kStatusStopped)
        results.stop = segmentCount_ > kMaxSegments ? StopReason::kTooManySegments : StopReason::kProfileTooShallow;
    // The run is over: what it holds is handed over rather than copied.
    results.project = std::move(project_);
    results.segmentCount = segmentCount_;
    results.penetrations = std::move(penetrations_);
    results.loadTransfer = std::move(loadTransfer_);
    for (size_t code = 1; code < results.methods.size(); ++code) {
        std::optional<MethodRun>& kept = results.methods[code];
        if (!kept) continue;
        if (results_[code]) kept->capacity = std::move(*results_[code]);
        if (pairsLeft_[code]) {
            MethodData& method = methods_[kIndexOfCode[code]];
            kept->outside = std::move(method.outside);
            kept->endBearing = std::move(method.endBearing);
        }
    }
    return status;
}

// The project input, the plot file and the CPT file, opened in this order; the input
// files are closed once read.
void RunDriver::readInput() {
    ListReader input = ListReader::fromFile(files_.input, "project input file");
    if (!plotFile_.open(files_.plot)) throw InputError("cannot write the plot data file \"" + files_.plot + "\"");
    outputs_.plot = &plotFile_.stream();
    ListReader cpt = ListReader::fromFile(files_.cpt, "CPT file");
    project_ = readProjectInput(input);
    readCptFile(cpt, project_);
}

int RunDriver::analyse() {
    Lines console(console_.out);
    labels_ = unitLabelsFor(project_.unitSystem);

    // The soil must reach two diameters below the pile tip.
    const PileData& pile = project_.pile;
    const double perLength = project_.english() ? 12 : 1000;
    const double requiredDepth = pile.totalLength + 2 * pile.outsideDiameter / perLength;
    if (project_.soil.back().depth < requiredDepth) writeNoSoilWarning(console, requiredDepth, labels_);
    if (project_.profileBottom < requiredDepth) {
        if (report_) writeShallowProfileStop(*report_, project_.profileBottom, requiredDepth, labels_);
        return kStatusStopped;
    }

    writeProceeding(console);
    if (report_) {
        writeInputEcho(*report_, project_, labels_);
        writeResultsBanner(*report_);
    }

    segmentCount_ = vantu::segmentCount(project_.profileBottom, pile.increment);
    tidyDepths(project_.soil, pile.increment);
    if (segmentCount_ > kMaxSegments) {
        writeSegmentLimitStop(console, segmentCount_);
        if (report_) writeSegmentLimitStop(*report_, segmentCount_);
        return kStatusStopped;
    }
    if (segmentCount_ < 1) throw InputError(files_.input + ": the soil profile is shorter than one increment");
    const long long steps = penetrationCount(pile.embeddedLength, pile.increment);
    if (steps - 1 > segmentCount_)
        throw InputError(files_.input + ": the pile reaches below the bottom of the soil profile");

    for (int pass = 1; pass <= 2; ++pass) runPass(pass, static_cast<int>(steps));

    return kStatusRan;
}

void RunDriver::runPass(int pass, int steps) {
    handOverPass();
    lastPass_ = pass == 2;
    const PileData& pile = project_.pile;
    profile_ = buildSegmentProfile(project_, static_cast<int>(segmentCount_));
    soil_ = buildSoilColumn(project_, profile_.segments);
    penetrations_ = buildPenetrationList(steps, pile.increment, project_.printInterval);
    const CapacityContext ctx{project_, profile_.segments, soil_, penetrations_, kept_ ? &trace_ : nullptr};
    auto chain = [&](int index) { runCapacityChain(index, ctx, methods_[index], states_); };
    auto rebuildPenetrations = [&] {
        penetrations_ = buildPenetrationList(steps, pile.increment, project_.printInterval);
    };

    // A first accumulation for the first three methods gives the plug state that
    // their method steps read.
    for (int index : {kIndexFhwa, kIndexUsace, kIndexLambda}) chain(index);

    if (pass == 1) {
        if (plot_)
            writePlotHeader(*plot_, static_cast<int>(plotMethodOrder(project_).size()),
                            static_cast<int>(penetrations_.printedSteps.size()), project_.unitSystem,
                            project_.loadTransferMethod);
        runGeneralMethod(ctx);

        fhwa::sideFriction(ctx, methods_[kIndexFhwa], states_.adhesionCase);
        chain(kIndexFhwa);
        results_[kFhwa] = collect(kFhwa, methods_[kIndexFhwa]);
        rebuildPenetrations();
        usace::sideFriction(ctx, methods_[kIndexUsace], states_.usace);
        chain(kIndexUsace);
        results_[kUsace] = collect(kUsace, methods_[kIndexUsace]);
        rebuildPenetrations();
        lambda::sideFriction(ctx, methods_[kIndexLambda]);
        chain(kIndexLambda);
        results_[kLambda] = collect(kLambda, methods_[kIndexLambda]);
        for (int code : {kFhwa, kUsace, kLambda}) writeMethod(code);
        return;
    }

    api::sideFriction(ctx, methods_[kIndexApi]);
    api::applyFrictionLimitTable(ctx, profile_.segments);
    chain(kIndexApi);
    results_[kApi] = collect(kApi, methods_[kIndexApi]);
    writeMethod(kApi);

    if (project_.offshore == 1) {
        const std::pair<int, int> offshoreMethods[] = {
            {kNgi, kIndexNgi}, {kIcp, kIndexIcp}, {kFugro, kIndexFugro}, {kUwa, kIndexUwa}};
        for (const auto& [code, index] : offshoreMethods) {
            const int missingPlasticity = offshore::sideFriction(index, ctx, methods_[index]);
            if (report_)
                for (int i = 0; i < missingPlasticity; ++i) report_->line("ERROR - NO DATA FOUND FOR PLASTIC INDEX.");
            chain(index);
            results_[code] = collect(code, methods_[index]);
            writeMethod(code);
        }
    }

    runLoadTransfer();
}

void RunDriver::runLoadTransfer() {
    const int code = project_.loadTransferMethod;
    if (!results_[code]) {
        // An offshore method chosen for load transfer while the offshore methods are off.
        if (report_) {
            report_->blank(2);
            report_->line("          NO LOAD-SETTLEMENT ANALYSIS: THE METHOD CHOSEN FOR LOAD TRANSFER DID NOT RUN");
            report_->line("          (THE OFFSHORE METHODS ARE SWITCHED OFF).");
        }
        return;
    }
    // The method's total skin friction and its tip before the LRFD bearing factor.
    const MethodData& method = methods_[kIndexOfCode[code]];
    LoadTransferResults& lt = loadTransfer_;
    lt.ran = true;
    lt.input.penetration = results_[code]->penetration;
    lt.input.skin = results_[code]->skin;
    lt.input.tip = method.tip;
    lt.input.tip.resize(lt.input.penetration.size(), 0.0);

    const bool english = project_.english();
    const LoadTransferCurves curves(project_, lt.input);
    // The load-transfer sections go to the report and the plot data together; where only
    // one of them is wanted, the other's lines go nowhere.
    const bool writing = report_ || plot_;
    DiscardBuffer discard;
    std::ostream nowhere(&discard);
    Lines unwritten(nowhere);
    Lines& report = report_ ? *report_ : unwritten;
    Lines& plot = plot_ ? *plot_ : unwritten;
    lt.nodes = curves.buildNodes();
    if (report_) writeLoadTransferBanners(report);
    if (writing) writeTzCurves(report, plot, lt.nodes, english, labels_);
    lt.qw = curves.qwCurve(lt.nodes.empty() ? 0 : lt.nodes.back().frictionAngle);
    if (report_) writeQwCurve(report, lt.qw, english, labels_);
    lt.settlement = computeLoadSettlement(project_, curves, lt.nodes, lt.qw,
                                          static_cast<int>(penetrations_.printedSteps.size()),
                                          kept_ != nullptr && outputs_.loadSettlementCurve);
    if (writing) writeLoadSettlement(report, plot, lt.settlement, english, labels_);
    if (lt.settlement.rigidityMissing) return;  // the plot file ends here: nothing more can be drawn
    if (!project_.verificationDepths.empty()) {
        lt.verification = verificationCurves(project_, curves);
        if (writing) writeVerificationCurves(report, plot, lt.verification, english, labels_);
    }
}

void RunDriver::writeMethod(int code) {
    if (kept_ && results_[code]) keepMethod(code);
    if (!project_.selected(code) || !results_[code]) return;
    if (report_) writeCapacityTable(*report_, *results_[code], penetrations_.printedSteps, project_.isTension(), labels_);
    if (plot_) writePlotBlock(*plot_, *results_[code], penetrations_.printedSteps);
}

// A method is kept as it stands when its table is written: its segment profile and
// pairs do not change before then. Its pairs are copied in the first pass, whose
// methods' pairs the second pass computes anew for some, and handed over when the run
// ends in the last; the profile and soil column change within a pass only before the
// first method is kept (API RP-2A sets its friction limits before its own
// accumulation, and its table starts pass 2) and are handed over when the pass is
// over; the capacities do not change at all, and are handed over when the run ends.
void RunDriver::keepMethod(int code) {
    const int index = kIndexOfCode[code];
    if (!keptSegments_) keptSegments_ = std::make_shared<std::vector<Segment>>();
    if (!keptSoil_) keptSoil_ = std::make_shared<SoilColumn>();
    const MethodData& method = methods_[index];
    pairsLeft_[code] = lastPass_;
    kept_->methods[code] = MethodRun{{}, keptSegments_, keptSoil_, lastPass_ ? std::vector<Pair>{} : method.outside,
                                     lastPass_ ? std::vector<Pair>{} : method.endBearing,
                                     std::move(trace_.byIndex[index])};
}

void RunDriver::handOverPass() {
    if (keptSegments_) *keptSegments_ = std::move(profile_.segments);
    if (keptSoil_) *keptSoil_ = std::move(soil_);
    keptSegments_.reset();
    keptSoil_.reset();
}

// The general method runs once, when some segment carries a user value; its table is
// written whenever it is selected, with zero capacities when it did not run.
void RunDriver::runGeneralMethod(const CapacityContext& ctx) {
    CapacityResult r;
    r.methodCode = kUserSpecified;
    r.penetration = penetrations_.depth;
    const size_t points = r.penetration.size();
    r.skin.assign(points, 0.0);
    r.endBearing.assign(points, 0.0);
    r.ultimate.assign(points, 0.0);
    r.unitFriction.assign(points, 0.0);
    if (general::hasUserValues(profile_.segments)) {
        MethodData& method = methods_[kIndexUser];
        general::capacities(ctx, method);
        if (project_.isTension()) runCapacityChain(kIndexUser, ctx, method, states_);
        r.skin = method.skin;
        r.endBearing = method.tip;
        r.unitFriction = method.unitFriction;
        for (size_t i = 0; i < points; ++i) r.ultimate[i] = r.skin[i] + r.endBearing[i];
    }
    results_[kUserSpecified] = r;
    writeMethod(kUserSpecified);
}

namespace {

// A number in its shortest round-trip form, for messages.
std::string shortest(double value) {
    char text[32];
    const std::to_chars_result written = std::to_chars(text, text + sizeof text, value);
    return std::string(text, written.ptr);
}

}  // namespace

CapacityResult RunDriver::collect(int methodCode, const MethodData& method) const {
    const CapacityContext ctx{project_, profile_.segments, soil_, penetrations_};
    CapacityResult r;
    r.methodCode = methodCode;
    r.penetration = penetrations_.depth;
    r.skin = method.skin;
    r.unitFriction = method.unitFriction;
    r.plugState = method.plugState;
    const size_t points = r.penetration.size();
    r.endBearing.resize(points);
    r.ultimate.resize(points);
    for (size_t i = 0; i < points; ++i) {
        r.endBearing[i] = method.tip[i] * ctx.segmentAtPoint(i + 1).lrfdTip;
        r.ultimate[i] = r.endBearing[i] + r.skin[i];
        // Values so large (an absurd factor, say) that a capacity passes the largest number
        // cannot be reported: the run ends with the place named rather than print "Inf".
        if (!std::isfinite(r.ultimate[i]) || !std::isfinite(r.skin[i]))
            throw InputError(files_.input + ": the capacity at the penetration " + shortest(r.penetration[i]) +
                             (project_.english() ? " ft" : " m") +
                             " passes the largest number the computation can hold; check the soil values and the"
                             " reduction factors there");
    }
    return r;
}

int runFromNamesFile(Console console, RunResults* results) {
    try {
        const RunFiles files = readNamesFile("names.dat", console.in, console.out);
        RunDriver run(files, console, reportClock());
        return results ? run.execute(*results) : run.execute();
    } catch (const InputError& e) {
        Lines lines(console.out);
        writeInputError(lines, e.what());
        return kStatusInputError;
    } catch (const std::exception& e) {
        Lines lines(console.out);
        writeInputError(lines, std::string("unexpected failure: ") + e.what());
        return kStatusInputError;
    }
}

}  // namespace vantu
