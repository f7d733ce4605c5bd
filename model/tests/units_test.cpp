// The two systems of units: the same plate solved in each agrees once converted, SI against the textbook,
// the box texts carried across and back without drift.
#include "model/units.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/number_format.h"
#include "model/input_model.h"
#include "model/input_selection.h"
#include "model/plate_words.h"
#include "model/unit_switch.h"

namespace orbex {
namespace {

// The definitions, written out here rather than taken from the program: 1 in = 25.4 mm, 1 lbf =
// 4.4482216152605 N. Pressure, line load and moment per length follow from them.
constexpr double kMm = 25.4;
constexpr double kN = 4.4482216152605;
constexpr double kMPa = kN / (kMm * kMm);
constexpr double kNPerMm = kN / kMm;
constexpr double kNmmPerMm = kN;  // in-lb/in is a force, and so is N·mm/mm
// A kelvin is 1.8 degrees Fahrenheit: a temperature difference shrinks by it, a coefficient per degree grows.
constexpr double kKelvin = 1 / 1.8, kPerKelvin = 1.8;

// Reference values of the conversions, as the tables give them (to their digits).
TEST(Units, ConvertAsTheTablesSay) {
    struct Row {
        Dimension d;
        double siPerInchPound;  // seven digits, so to half a unit of the last: 5e-7 at most
    };
    for (const Row& r :
         {Row{Dimension::Length, 25.4}, Row{Dimension::Force, 4.448222}, Row{Dimension::Pressure, 6.894757e-3},
          Row{Dimension::LineLoad, 0.1751268}, Row{Dimension::Moment, 4.448222}, Row{Dimension::Rigidity, 112.9848},
          Row{Dimension::Angle, 1}, Row{Dimension::Ratio, 1}, Row{Dimension::AddedMass, 703.0696},
          Row{Dimension::MassPerArea, 2.714471e-4}}) {
        const double si = Convert(1, r.d, UnitSystem::InchPound, UnitSystem::SI);
        EXPECT_NEAR(si / r.siPerInchPound, 1, 5e-7) << static_cast<int>(r.d);
        EXPECT_DOUBLE_EQ(Convert(si, r.d, UnitSystem::SI, UnitSystem::InchPound), 1);
        EXPECT_EQ(Convert(7, r.d, UnitSystem::SI, UnitSystem::SI), 7);
    }
    // The absolute constants are the same length, and the same magnification of a deflection, in both.
    EXPECT_EQ(CentreRadius(UnitSystem::InchPound), 1e-5f);
    EXPECT_FLOAT_EQ(CentreRadius(UnitSystem::SI), 2.54e-4f);
    EXPECT_EQ(OpeningViewScale(UnitSystem::InchPound), 10000.0f);
    EXPECT_FLOAT_EQ(OpeningViewScale(UnitSystem::SI) * 25.4f, 10000.0f);
}

TEST(Units, LoadUnitFollowsTheLoadTypeInEachSystem) {
    struct Row {
        LoadCode load;
        const char *inchPound, *si;
    };
    for (const Row& r :
         {Row{LINELOAD, "lb/in", "N/mm"}, Row{UNIFORM, "psi", "MPa"}, Row{LINEAR, "psi", "MPa"},
          Row{PARABOLIC, "psi", "MPa"}, Row{LINEMOMENT, "in-lb/in", "N\u00b7mm/mm"}, Row{SLOPE, "rad.", "rad."},
          Row{DEFORMATION, "in", "mm"}, Row{CENTRAL, "psi", "MPa"}, Row{ECCENTRIC, "psi", "MPa"}}) {
        EXPECT_EQ(LoadCaptionFor(r.load).unit, r.inchPound) << Word(r.load);
        EXPECT_EQ(LoadCaptionFor(r.load, UnitSystem::SI).unit, r.si) << Word(r.load);
        // Only the unit changes: the caption, its font and size stay those of the load type.
        LoadCaption si = LoadCaptionFor(r.load, UnitSystem::SI);
        si.unit = r.inchPound;
        EXPECT_EQ(si, LoadCaptionFor(r.load));
    }
}

TEST(Units, WordsOfTheCommandLineAndFiles) {
    EXPECT_EQ(UnitsFromWord("in-lb"), UnitSystem::InchPound);
    EXPECT_EQ(UnitsFromWord("si"), UnitSystem::SI);
    EXPECT_EQ(UnitsFromWord("SI"), std::nullopt);
    EXPECT_EQ(UnitsFromWord("metric"), std::nullopt);
    EXPECT_EQ(UnitWords(), "in-lb|si");
}

// --- Box texts -----------------------------------------------------------------------------------------

float Stored(const std::string& text) { return AsStored(ReadNumber(text)); }

struct TextCase {
    const char* name;
    std::string InputTexts::*box;
    LoadCode load;
    const char* typed;
    const char* converted;  // in SI
    double factor;          // SI per inch-pound of the box, 0 where the text must stay as typed
};
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class ConvertedText : public ::testing::TestWithParam<TextCase> {};

// The converted text holds the float nearest the exact conversion of the stored value, in the box's
// pattern: the same plate, to the last bit a float can tell.
TEST_P(ConvertedText, CarriesTheDigitsTheValueNeeds) {
    const TextCase& c = GetParam();
    InputTexts texts;
    texts.*c.box = c.typed;
    const InputTexts si = ConvertTexts(texts, c.load, UnitSystem::InchPound, UnitSystem::SI);
    EXPECT_EQ(si.*c.box, c.converted);
    if (c.factor != 0) {
        EXPECT_EQ(Stored(si.*c.box), AsStored(Stored(c.typed) * c.factor));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, ConvertedText,
    ::testing::Values(
        TextCase{"radius_exact_in_mm", &InputTexts::txtOD, LINELOAD, "10", "254.0", kMm},
        TextCase{"inner_radius", &InputTexts::txtID, LINELOAD, "5", "127.0", kMm},
        TextCase{"thickness", &InputTexts::txtThick, LINELOAD, "0.5", "12.7", kMm},
        TextCase{"pressure_keeps_its_digits", &InputTexts::txtLoad, UNIFORM, "5", "0.034473788", kMPa},
        TextCase{"line_load", &InputTexts::txtLoad, LINELOAD, "10", "1.7512684", kNPerMm},
        TextCase{"line_moment", &InputTexts::txtLoad, LINEMOMENT, "100", "444.82217", kNmmPerMm},
        TextCase{"deformation_in_its_pattern", &InputTexts::txtLoad, DEFORMATION, "0.01", "0.254", kMm},
        TextCase{"negative_load", &InputTexts::txtLoad, ECCENTRIC, "-100", "-0.6894757", kMPa},
        TextCase{"words_after_the_number_go", &InputTexts::txtro, LINELOAD, "2.5 in", "63.5", kMm},
        TextCase{"modulus_typed", &InputTexts::txtE, LINELOAD, "29e6", "1.9994797e+5", kMPa},
        TextCase{"start_modulus_becomes_the_SI_start", &InputTexts::txtE, LINELOAD, "30.0e+06", "2.0684272e+5", kMPa},
        TextCase{"slope_has_one_unit", &InputTexts::txtLoad, SLOPE, "0.001", "0.001", 0},
        TextCase{"poisson_ratio", &InputTexts::txtv, LINELOAD, "0.3", "0.3", 0},
        TextCase{"empty_box", &InputTexts::txtpVal, ECCENTRIC, "", "", 0},
        TextCase{"no_number", &InputTexts::txtOD, LINELOAD, "ten", "ten", 0},
        TextCase{"decimal_comma", &InputTexts::txtOD, LINELOAD, "5,5", "5,5", 0},
        TextCase{"beyond_the_float_range", &InputTexts::txtLoad, UNIFORM, "1e39", "1e39", 0},
        TextCase{"temperature_difference", &InputTexts::txtLoad, THERMAL, "18", "10.0", kKelvin},
        TextCase{"alpha_in_the_modulus_pattern", &InputTexts::txtAlpha, LINELOAD, "6.5e-6", "1.17e-5", kPerKelvin},
        TextCase{"no_alpha", &InputTexts::txtAlpha, LINELOAD, "", "", 0},
        TextCase{"edge_spring_as_a_moment", &InputTexts::txtKOuter, LINELOAD, "1e6", "4.4482215e+6", kNmmPerMm},
        TextCase{"foundation_pressure_per_length", &InputTexts::txtFoundation, LINELOAD, "100", "2.7144713e-2",
                 kMPa / kMm},
        TextCase{"no_spring", &InputTexts::txtKInner, LINELOAD, "", "", 0}));

// The further loads' ro and value, each value in its own kind's unit, and back as typed through the switch.
TEST(UnitSwitch, FurtherLoadsAreConvertedByTheirKindsAndComeBackAsTyped) {
    InputTexts texts;
    texts.txtAlpha = "6.5e-6";
    texts.furtherLoads = {{UNIFORM, "2", "5", ""}, {THERMAL, "", "18", ""}, {SLOPE, "3", "0.001", ""}};
    const InputTexts typed = texts;
    const InputTexts si = ConvertTexts(texts, LINELOAD, UnitSystem::InchPound, UnitSystem::SI);
    ASSERT_EQ(si.furtherLoads.size(), 3u);
    EXPECT_EQ(si.furtherLoads[0].ro, "50.8");
    EXPECT_EQ(Stored(si.furtherLoads[0].value), AsStored(5 * kMPa));
    EXPECT_EQ(si.furtherLoads[1].value, "10.0");  // K
    EXPECT_EQ(si.furtherLoads[1].ro, "");
    EXPECT_EQ(si.furtherLoads[2].value, "0.001");  // rad in both
    EXPECT_EQ(si.furtherLoads[2].kind, SLOPE);

    UnitSwitch units;
    units.Switch(texts, LINELOAD, UnitSystem::SI);
    EXPECT_EQ(texts.furtherLoads, si.furtherLoads);
    EXPECT_EQ(texts.txtAlpha, "1.17e-5");
    texts.furtherLoads.push_back({LINELOAD, "100", "2", ""});  // added in SI: converted on the way back
    units.Switch(texts, LINELOAD, UnitSystem::InchPound);
    EXPECT_EQ(texts.txtAlpha, typed.txtAlpha);
    EXPECT_EQ(std::vector(texts.furtherLoads.begin(), texts.furtherLoads.begin() + 3), typed.furtherLoads);
    EXPECT_EQ(Stored(texts.furtherLoads[3].ro), AsStored(100 / kMm));
    EXPECT_EQ(Stored(texts.furtherLoads[3].value), AsStored(2 / kNPerMm));
}

TEST(ConvertTexts, TheStartModulusAndItsSIStartAreOneValue) {
    EXPECT_EQ(StartTextOfE(UnitSystem::InchPound), "30.0e+06");
    EXPECT_EQ(Stored(StartTextOfE(UnitSystem::SI)), AsStored(30e6 * kMPa));
    EXPECT_EQ(StartTexts(UnitSystem::SI).txtE, StartTextOfE(UnitSystem::SI));
    EXPECT_EQ(StartTexts(UnitSystem::SI).txtv, "0.3");
    const InputTexts back = ConvertTexts(StartTexts(UnitSystem::SI), LINELOAD, UnitSystem::SI, UnitSystem::InchPound);
    EXPECT_EQ(back.txtE, "30.0e+06");
    // Typed in SI, a length comes back in inches with the digits its float needs.
    InputTexts typed;
    typed.txtOD = "250";
    EXPECT_EQ(Stored(ConvertTexts(typed, LINELOAD, UnitSystem::SI, UnitSystem::InchPound).txtOD), AsStored(250 / kMm));
}

InputTexts TypedPlate() {
    InputTexts t;
    t.txtOD = "10";
    t.txtID = "5";
    t.txtThick = "0.126";
    t.txtE = "3e7";
    t.txtv = "0.3";
    t.txtro = "7.5 in";
    t.txtLoad = "10";
    t.txtpVal = "";
    t.txtKOuter = "5e5";
    t.txtFoundation = "250";
    return t;
}

std::vector<std::string> All(const InputTexts& t) {
    return {t.txtOD,   t.txtID,   t.txtThick, t.txtE,      t.txtv,      t.txtro,
            t.txtLoad, t.txtpVal, t.txtAlpha, t.txtKInner, t.txtKOuter, t.txtFoundation};
}

TEST(UnitSwitch, BackAndForthTenTimesGivesTheTypedTextsBack) {
    const InputTexts typed = TypedPlate();
    InputTexts texts = typed;
    UnitSwitch units;
    units.Switch(texts, LINELOAD, UnitSystem::SI);
    const InputTexts firstSI = texts;
    EXPECT_EQ(firstSI.txtOD, "254.0");
    for (int i = 0; i < 10; ++i) {
        units.Switch(texts, LINELOAD, UnitSystem::InchPound);
        ASSERT_EQ(All(texts), All(typed)) << "switch " << i;
        units.Switch(texts, LINELOAD, UnitSystem::SI);
        ASSERT_EQ(All(texts), All(firstSI)) << "switch " << i;
    }
    EXPECT_EQ(units.units(), UnitSystem::SI);
    units.Switch(texts, LINELOAD, UnitSystem::SI);  // already there: nothing happens
    EXPECT_EQ(All(texts), All(firstSI));
}

TEST(UnitSwitch, AnEditedBoxIsConvertedFromWhatItHolds) {
    InputTexts texts = TypedPlate();
    UnitSwitch units;
    units.Switch(texts, LINELOAD, UnitSystem::SI);
    texts.txtOD = "300";                                  // typed in mm
    units.Switch(texts, UNIFORM, UnitSystem::InchPound);  // and the load type changed meanwhile
    EXPECT_EQ(Stored(texts.txtOD), AsStored(300 / kMm));
    EXPECT_EQ(texts.txtThick, "0.126");  // untouched: as typed
    // The load box was written as a line load; read as a pressure now, it is converted, not given back.
    EXPECT_EQ(Stored(texts.txtLoad), AsStored(Stored("1.7512684") / kMPa));
    units.Switch(texts, UNIFORM, UnitSystem::SI);
    EXPECT_EQ(texts.txtOD, "300");  // the SI text comes back as typed in turn
    EXPECT_EQ(texts.txtLoad, "1.7512684");

    units.Reset(UnitSystem::InchPound);  // a file of inch-pound texts: nothing to give back
    texts.txtOD = "300";
    units.Switch(texts, UNIFORM, UnitSystem::SI);
    EXPECT_EQ(texts.txtOD, "7620.0");
}

// --- The same plate in both systems -------------------------------------------------------------------

struct PlateCase {
    const char* name;
    PlateCode plate;
    EdgeCode inner, outer;
    LoadCode load;
    double a, b, t, ro, value, p = 0;  // inch-pound
    double kInner = -1, kOuter = -1;   // edge springs, in-lb/in/rad; < 0: none
    double foundation = 0;             // psi/in; 0: none
};
void PrintTo(const PlateCase& c, std::ostream* os) { *os << c.name; }

double LoadFactor(LoadCode load) {
    switch (load) {
        case LINELOAD: return kNPerMm;
        case LINEMOMENT: return kNmmPerMm;
        case SLOPE: return 1;
        case DEFORMATION: return kMm;
        case THERMAL: return 5.0 / 9.0;
        case UNIFORM:
        case LINEAR:
        case PARABOLIC:
        case CENTRAL:
        case ECCENTRIC: break;
    }
    return kMPa;
}

std::string Text(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", v);
    return text;
}

// The plate's boxes in either system, each SI text the inch-pound value times the defined factor.
InputTexts TextsOf(const PlateCase& c, UnitSystem u) {
    const bool si = u == UnitSystem::SI;
    const double mm = si ? kMm : 1;
    InputTexts t;
    t.txtOD = Text(c.a * mm);
    t.txtID = Text(c.b * mm);
    t.txtThick = Text(c.t * mm);
    t.txtE = Text(si ? 30e6 * kMPa : 30e6);
    t.txtv = "0.3";
    t.txtro = Text(c.ro * mm);
    t.txtLoad = Text(c.value * (si ? LoadFactor(c.load) : 1));
    t.txtpVal = Text(c.p * mm);
    if (c.kInner >= 0) t.txtKInner = Text(c.kInner * (si ? kNmmPerMm : 1));
    if (c.kOuter >= 0) t.txtKOuter = Text(c.kOuter * (si ? kNmmPerMm : 1));
    if (c.foundation > 0) t.txtFoundation = Text(c.foundation * (si ? kMPa / kMm : 1));
    return t;
}

struct Solution {
    PlateState plate;
    CalcResult calc;
};
Solution SolveIn(const PlateCase& c, UnitSystem u) {
    Solution s;
    s.plate.PlateType = c.plate;
    s.plate.InnerEdge = c.plate == SOLID ? FREE : c.inner;
    s.plate.OuterEdge = c.outer;
    s.plate.LoadType = c.load;
    InputTexts texts = TextsOf(c, u);
    MessageLog log;
    s.calc = Calculate(s.plate, texts, log, u);
    return s;
}

// Compares inch-pound values with SI ones brought back by the factor, against the quantity's scale.
class Agreement {
public:
    Agreement(const char* quantity, double factor) : quantity_(quantity), factor_(factor) {}
    double factor() const { return factor_; }
    void Add(double inchPound, double si) {
        pairs_.push_back({inchPound, si / factor_});
        scale_ = std::max(scale_, std::fabs(inchPound));
    }
    void Expect() const {
        double worst = 0;
        for (const auto& [inchPound, back] : pairs_) worst = std::max(worst, std::fabs(back - inchPound));
        EXPECT_LE(worst, 1e-6 * scale_) << quantity_ << ": " << worst / scale_ << " of scale " << scale_;
    }

private:
    const char* quantity_;
    double factor_, scale_ = 0;
    std::vector<std::pair<double, double>> pairs_;
};

class SamePlate : public ::testing::TestWithParam<PlateCase> {};

TEST_P(SamePlate, AgreesInBothSystemsOnceConverted) {
    const PlateCase& c = GetParam();
    const Solution inchPound = SolveIn(c, UnitSystem::InchPound), si = SolveIn(c, UnitSystem::SI);
    ASSERT_EQ(inchPound.calc.outcome, si.calc.outcome);
    ASSERT_NE(inchPound.calc.outcome, CalcOutcome::Rejected);

    if (inchPound.calc.radial) {
        const RadialResults &ip = *inchPound.calc.radial, &s = *si.calc.radial;
        Agreement r("r", kMm), y("y", kMm), theta("theta", 1), Mr("Mr", kNmmPerMm), Mt("Mt", kNmmPerMm),
            Q("Q", kNPerMm);
        for (int i = 0; i < kSampleCount; ++i) {
            r.Add(ip.samples[i].r, s.samples[i].r);
            y.Add(ip.samples[i].y, s.samples[i].y);
            theta.Add(ip.samples[i].theta, s.samples[i].theta);
            Mr.Add(ip.samples[i].Mr, s.samples[i].Mr);
            Mt.Add(ip.samples[i].Mt, s.samples[i].Mt);
            Q.Add(ip.samples[i].Q, s.samples[i].Q);
        }
        // Where a value is reached more than once (a plateau, both edges), rounding picks the place, so a
        // place is checked by what the inch-pound plate has there: its own extreme.
        PlateState plate = inchPound.plate;
        const auto extremes = [&](Agreement& value, double ResultPoint::*q, const TrueRange& a, const TrueRange& b) {
            value.Add(a.Max, b.Max);
            value.Add(a.Min, b.Min);
            if (ip.foundation) return;  // the closed forms below know no foundation
            for (const auto& [extreme, where] : {std::pair{a.Max, b.rMax}, std::pair{a.Min, b.rMin}}) {
                // The plate's own radii are the same radii, whichever way their floats round.
                float at = AsStored(where / kMm);
                for (auto radius : {&PlateState::a, &PlateState::b, &PlateState::ro})
                    if (where == si.plate.*radius) at = plate.*radius;
                if (at <= 0) continue;  // the whole-plate pressure's centre, stood in for at sample 1
                const double inside = EvaluateAtRadius(plate, at).*q, outside = EvaluateFromOutside(plate, at).*q;
                value.Add(extreme, std::fabs(inside - extreme) < std::fabs(outside - extreme)
                                       ? inside * value.factor()
                                       : outside * value.factor());
            }
        };
        extremes(y, &ResultPoint::y, ip.trueExtremes.y, s.trueExtremes.y);
        extremes(theta, &ResultPoint::theta, ip.trueExtremes.theta, s.trueExtremes.theta);
        extremes(Mr, &ResultPoint::Mr, ip.trueExtremes.Mr, s.trueExtremes.Mr);
        extremes(Mt, &ResultPoint::Mt, ip.trueExtremes.Mt, s.trueExtremes.Mt);
        extremes(Q, &ResultPoint::Q, ip.trueExtremes.Q, s.trueExtremes.Q);
        // The inner-edge (or centre) values the distributions start from.
        y.Add(inchPound.plate.edge.yb, si.plate.edge.yb);
        theta.Add(inchPound.plate.edge.thetab, si.plate.edge.thetab);
        Mr.Add(inchPound.plate.edge.Mrb, si.plate.edge.Mrb);
        Q.Add(inchPound.plate.edge.Qb, si.plate.edge.Qb);
        r.Add(inchPound.plate.edge.rpo, si.plate.edge.rpo);
        for (const Agreement* q : {&r, &y, &theta, &Mr, &Mt, &Q}) q->Expect();
        EXPECT_EQ(ip.deflectionWarningDue, s.deflectionWarningDue);
        // The central pressure's exact solution beside its classical lines.
        ASSERT_EQ(ip.exact.has_value(), s.exact.has_value());
        if (ip.exact) {
            Agreement exactY("exact y", kMm), exactMr("exact Mr", kNmmPerMm), exactQ("exact Q", kNPerMm);
            for (int i = 0; i < kSampleCount; ++i) {
                exactY.Add(ip.exact->samples[i].y, s.exact->samples[i].y);
                exactMr.Add(ip.exact->samples[i].Mr, s.exact->samples[i].Mr);
                exactQ.Add(ip.exact->samples[i].Q, s.exact->samples[i].Q);
            }
            exactY.Add(ip.exact->trueExtremes.y.Min, s.exact->trueExtremes.y.Min);
            exactMr.Add(ip.exact->trueExtremes.Mr.Max, s.exact->trueExtremes.Mr.Max);
            for (const Agreement* q : {&exactY, &exactMr, &exactQ}) q->Expect();
        }
    } else {
        const MeshResults &ip = *inchPound.calc.mesh, &s = *si.calc.mesh;
        Agreement R("R", kMm), Xn("Xn", 1), defl("Defl", kMm), M("M", kNmmPerMm), exactDefl("exact Defl", kMm),
            exactM("exact M", kNmmPerMm), at("X, Y", kMm);
        for (int k = 0; k < kMeshPoints; ++k) {
            const MeshPoint &a = ip.mesh.Mesh[k], &b = s.mesh.Mesh[k];
            R.Add(a.R, b.R);
            Xn.Add(a.Xn, b.Xn);
            Xn.Add(a.Yn, b.Yn);
            defl.Add(a.Defl, b.Defl);
            M.Add(a.Mr, b.Mr);
            M.Add(a.Mt, b.Mt);
            const ExactMeshPoint &ea = ip.exact.points[k], &eb = s.exact.points[k];
            exactDefl.Add(ea.Defl, eb.Defl);
            for (auto m : {&ExactMeshPoint::Mr, &ExactMeshPoint::Mt, &ExactMeshPoint::Mrt}) exactM.Add(ea.*m, eb.*m);
        }
        defl.Add(ip.mesh.DeflMax, s.mesh.DeflMax);
        M.Add(ip.mesh.Mp, s.mesh.Mp);
        M.Add(ip.mesh.Mn, s.mesh.Mn);
        exactDefl.Add(ip.exact.largestDeflection.Defl, s.exact.largestDeflection.Defl);
        exactM.Add(ip.exact.largestMoment.M, s.exact.largestMoment.M);
        exactM.Add(ip.exact.smallestMoment.M, s.exact.smallestMoment.M);
        for (auto place : {&ExactMomentAt::X, &ExactMomentAt::Y}) {
            at.Add(ip.exact.largestMoment.*place, s.exact.largestMoment.*place);
            at.Add(ip.exact.smallestMoment.*place, s.exact.smallestMoment.*place);
        }
        at.Add(ip.exact.largestDeflection.X, s.exact.largestDeflection.X);
        at.Add(c.a, c.a * kMm);  // a place is measured against the plate's size
        ASSERT_EQ(ip.exact.available, s.exact.available);
        for (const Agreement* q : {&R, &Xn, &defl, &M, &exactDefl, &exactM, &at}) q->Expect();
        EXPECT_NEAR(s.fitScale * kMm / ip.fitScale, 1, 1e-6);  // the picture fits alike
        EXPECT_EQ(ip.deflectionWarningDue, s.deflectionWarningDue);
    }
}

// Every load type on both plate types, with every edge that carries one.
INSTANTIATE_TEST_SUITE_P(
    EveryLoad, SamePlate,
    ::testing::Values(PlateCase{"annular_line_load", ANNULAR, FREE, SIMPLE, LINELOAD, 10, 5, 0.5, 7.5, 10},
                      PlateCase{"solid_line_load", SOLID, FREE, FIXED, LINELOAD, 10, 0, 0.5, 4, 25},
                      PlateCase{"annular_uniform", ANNULAR, SIMPLE, FIXED, UNIFORM, 10, 2, 0.25, 4, 50},
                      PlateCase{"solid_uniform_whole_plate", SOLID, FREE, SIMPLE, UNIFORM, 10, 0, 0.4, 0, 15},
                      PlateCase{"annular_linear", ANNULAR, GUIDED, SIMPLE, LINEAR, 12, 3, 0.5, 3, 20},
                      PlateCase{"solid_linear", SOLID, FREE, FIXED, LINEAR, 8, 0, 0.4, 1, -15},
                      PlateCase{"annular_parabolic", ANNULAR, FIXED, FREE, PARABOLIC, 10, 4, 0.5, 6, 30},
                      PlateCase{"solid_parabolic", SOLID, FREE, FIXED, PARABOLIC, 8, 0, 0.4, 2, 30},
                      PlateCase{"annular_line_moment", ANNULAR, FIXED, SIMPLE, LINEMOMENT, 10, 4, 0.5, 7, 100},
                      PlateCase{"solid_line_moment", SOLID, FREE, SIMPLE, LINEMOMENT, 10, 0, 0.5, 5, 100},
                      PlateCase{"annular_slope", ANNULAR, GUIDED, FIXED, SLOPE, 10, 2, 0.5, 6, 0.001},
                      PlateCase{"solid_slope", SOLID, FREE, SIMPLE, SLOPE, 10, 0, 0.5, 5, 0.001},
                      PlateCase{"annular_deformation", ANNULAR, SIMPLE, FIXED, DEFORMATION, 10, 2, 0.5, 6, 0.01},
                      PlateCase{"central_small_circle", SOLID, FREE, SIMPLE, CENTRAL, 10, 0, 0.5, 0.1, 100},
                      PlateCase{"central_fixed", SOLID, FREE, FIXED, CENTRAL, 10, 0, 0.5, 1.5, 100},
                      PlateCase{"eccentric_simple", SOLID, FREE, SIMPLE, ECCENTRIC, 10, 0, 0.5, 0.5, 100, 3},
                      PlateCase{"eccentric_fixed", SOLID, FREE, FIXED, ECCENTRIC, 10, 0, 0.5, 0.5, 100, 6},
                      PlateCase{"annular_springs", ANNULAR, SIMPLE, SIMPLE, UNIFORM, 10, 2, 0.25, 4, 50, 0, 3e4, 2e5},
                      PlateCase{"solid_spring", SOLID, FREE, SIMPLE, LINEMOMENT, 10, 0, 0.5, 5, 100, 0, -1, 1e6},
                      PlateCase{"solid_on_a_foundation", SOLID, FREE, FREE, UNIFORM, 10, 0, 0.5, 4, 15, 0, -1, -1, 50},
                      PlateCase{"annular_on_a_foundation", ANNULAR, GUIDED, SIMPLE, LINELOAD, 10, 2, 0.5, 6, 10, 0, -1,
                                -1, 2000}));

// Simply supported steel plate under a uniform pressure, solved in SI and checked against the textbook's
// closed forms: centre deflection q a^4 (5 + nu) / (64 D (1 + nu)), largest stress 3 (3 + nu) q a^2 / (8 t^2)
// (the centre moment (3 + nu) q a^2 / 16 over the section modulus t^2 / 6).
TEST(SIPlate, MatchesTheTextbookSimplySupportedPlate) {
    PlateState s;
    s.PlateType = SOLID;
    s.InnerEdge = FREE;
    s.OuterEdge = SIMPLE;
    s.LoadType = UNIFORM;
    InputTexts texts = StartTexts(UnitSystem::SI);  // steel, as the window starts in SI
    texts.txtOD = "250";
    texts.txtThick = "10";
    texts.txtro = "0";
    texts.txtLoad = "0.1";
    MessageLog log;
    const CalcResult result = Calculate(s, texts, log, UnitSystem::SI);
    ASSERT_EQ(result.outcome, CalcOutcome::OpenResults);
    EXPECT_THAT(log.entries, ::testing::IsEmpty());

    const double a = 250, t = 10, q = 0.1f, nu = 0.3f, E = 30e6 * kMPa;
    const double D = E * t * t * t / (12 * (1 - nu * nu));
    const double centreDeflection = q * a * a * a * a * (5 + nu) / (64 * D * (1 + nu));  // 1.3137 mm
    const double stress = 3 * (3 + nu) * q * a * a / (8 * t * t);                        // 77.34 MPa
    const TrueExtremes& e = result.radial->trueExtremes;
    EXPECT_NEAR(e.y.Min / -centreDeflection, 1, 1e-6);
    EXPECT_NEAR(e.y.rMin, 0, 1e-3);
    EXPECT_NEAR(6 * e.Mr.Max / (t * t) / stress, 1, 1e-6);
    EXPECT_NEAR(1.3137, centreDeflection, 1e-4);
    EXPECT_NEAR(77.344, stress, 1e-3);
    // The first sample stands in for the centre at 1e-5 in, as it does in inch-pound.
    EXPECT_FLOAT_EQ(result.radial->samples.front().r, 2.54e-4f);
}

}  // namespace
}  // namespace orbex
