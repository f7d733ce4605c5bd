#include "engine/analysis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "testing/test_plates.h"

namespace orbex {
namespace {

using testing::TestPlate;

Analysis Of(const TestPlate& wanted, const AnalysisRequest& request = {}) {
    return Analyse(Described(testing::Described(wanted)), request);
}

// A read-out off the plate is a point of NaNs in its place, never a value of the formulas beyond the edge.
TEST(Analyse, ReadsOutOnlyRadiiOnThePlate) {
    AnalysisRequest request;
    request.radii = {7.5f, 4.0f, 10.5f, 0, std::numeric_limits<float>::quiet_NaN(), 10};
    const Analysis a = Of({}, request);
    ASSERT_TRUE(a.finite);
    ASSERT_EQ(a.at.size(), request.radii.size());
    for (std::size_t i = 0; i < a.at.size(); ++i) {
        const bool on = i == 0 || i == 5;
        EXPECT_EQ(std::isfinite(a.at[i].y), on) << "radius " << request.radii[i];
    }
    EXPECT_EQ(a.at[0].y, EvaluateAtRadius(a.plate, 7.5f).y);
    EXPECT_NEAR(a.at[5].y, 0, 1e-12 * a.radial->extremes.y.GraphScale);  // the simply supported edge
}

// The extras are computed only for a plate whose solution fits the numbers: one near the ends of the float
// range overflows even the doubles it is solved in, and the analysis is not finite and holds nothing more.
TEST(Analyse, ComputesNothingMoreForAPlateThatDoesNotFit) {
    AnalysisRequest request;
    request.radii = {7.5f};
    request.stresses = request.size = request.check = true;
    request.design.strength = 36000;
    const Analysis a = Of({.a = 3e38f, .b = 1, .t = 1e-45f, .E = 1e-45f, .ro = 2e38f, .value = 3e38f}, request);
    EXPECT_FALSE(a.finite);
    EXPECT_TRUE(a.at.empty());
    EXPECT_FALSE(a.design);
    EXPECT_FALSE(a.check);
}

// What the design chain sizes a plate from: the central pressure's exact solution, which the classical
// lines understate under the load; the classical lines of every other load.
TEST(AnalyseDesign, SizesTheCentralPressureFromItsExactSolution) {
    AnalysisRequest request;
    request.stresses = true;
    const Analysis central = Of({.type = SOLID, .outer = FIXED, .load = CENTRAL, .ro = 0.5f}, request);
    ASSERT_TRUE(central.design && central.design->exactCentralStresses);
    EXPECT_EQ(central.design->sizedFrom(), &*central.design->exactCentralStresses);
    EXPECT_EQ(central.design->figures.stress, central.design->exactCentralStresses->svm.value);
    EXPECT_GT(central.design->exactCentralStresses->svm.value, central.design->radialStresses->svm.value);

    const Analysis line = Of({}, request);
    ASSERT_TRUE(line.design && !line.design->exactCentralStresses);
    EXPECT_EQ(line.design->sizedFrom(), &*line.design->radialStresses);
    EXPECT_FALSE(line.design->sizing);  // not asked for
}

}  // namespace
}  // namespace orbex
