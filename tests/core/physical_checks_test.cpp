// SPDX-License-Identifier: MIT
// Cross-checks from the physics and geometry of the parts, not from the formulas
// the calculations are written with: what must hold whatever the exact formula,
// and what two different calculations must agree on.

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

#include "bending.h"
#include "drawing.h"
#include "flanging.h"
#include "neutral_layer.h"

namespace tavrisk {
namespace {

// Distance between two values in steps of the single-precision grid.
double SingleSteps(double a, double b)
{
    const float scale = static_cast<float>(std::max(std::fabs(a), std::fabs(b)));
    const double ulp = std::nextafter(scale, FLT_MAX) - scale;
    return std::fabs(a - b) / ulp;
}

// ---- Springback ------------------------------------------------------------

struct SpringbackInput {
    double radius, angle, thickness, modulus, yieldStress;
};

const SpringbackInput kSpringbackInputs[] = {
    {9, 33.8, 0.8, 211000, 400},      // the screen's example
    {50, 90, 2, 200000, 250},         // mild steel, large radius
    {3, 120, 1.5, 70000, 120},        // aluminium
    {100, 15, 0.5, 110000, 350},      // brass, thin
    {0.5, 179.9, 3, 211000, 1200},    // tight bend in spring steel
    {1e-3, 45, 1e-3, 2e5, 1e3},       // very small part
    {1e4, 1e-3, 10, 2e5, 300},        // very shallow, very large
    {7.25, 62.5, 0.3, 1.95e5, 1e-6},  // almost no yield stress
    {12.5, 90, 1, 2.1e5, 4e3},        // radius springs back a lot
};

TEST(PhysicalSpringback, BentArcKeepsItsLength)
{
    for (const SpringbackInput& in : kSpringbackInputs) {
        const auto punch =
            BendSpringback(in.radius, in.angle, in.thickness, in.modulus, in.yieldStress);
        ASSERT_TRUE(punch.ok()) << "R " << in.radius << " a " << in.angle;
        const double arcOnPunch = punch->punchRadius * punch->punchAngle;
        const double arcOfPart = in.radius * in.angle;
        EXPECT_NEAR(arcOnPunch / arcOfPart, 1.0, 1e-12) << "R " << in.radius << " a " << in.angle;
        // The part opens up on release, so the punch is tighter and bends further.
        EXPECT_LT(punch->punchRadius, in.radius) << "R " << in.radius;
        EXPECT_GT(punch->punchAngle, in.angle) << "R " << in.radius;
    }
}

TEST(PhysicalSpringback, NoYieldStressNoSpringback)
{
    for (const SpringbackInput& in : kSpringbackInputs) {
        const auto punch = BendSpringback(in.radius, in.angle, in.thickness, in.modulus, 0.0);
        ASSERT_TRUE(punch.ok());
        EXPECT_DOUBLE_EQ(punch->punchRadius, in.radius);
        EXPECT_DOUBLE_EQ(punch->punchAngle, in.angle);
    }
}

// ---- Neutral layer -----------------------------------------------------------

float K(float ratio) { return NeutralLayerCoefficient(ratio).coefficient; }

// The steepest the coefficient may climb near `ratio`: the steepest table segment
// touching [from, to], read from the table's own points.
double SteepestSlopeAround(float from, float to)
{
    double steepest = 0;
    for (std::size_t i = 1; i < NeutralLayerTable.size(); ++i) {
        const NeutralLayerPoint& low = NeutralLayerTable[i - 1];
        const NeutralLayerPoint& high = NeutralLayerTable[i];
        if (high.ratio < from || low.ratio > to)
            continue;
        steepest = std::max(steepest, (double(high.coefficient) - low.coefficient) /
                                          (double(high.ratio) - low.ratio));
    }
    return steepest;
}

// Each value of K is rounded once to single precision.
constexpr double kRoundingOfK = 2 * FLT_EPSILON * 0.5;

::testing::AssertionResult SmoothStep(float from, float to)
{
    const float kFrom = K(from);
    const float kTo = K(to);
    if (kTo < kFrom)
        return ::testing::AssertionFailure() << "K falls from " << kFrom << " to " << kTo
                                             << " between R/t " << from << " and " << to;
    const double allowed = SteepestSlopeAround(from, to) * (double(to) - from) + kRoundingOfK;
    if (double(kTo) - kFrom > allowed)
        return ::testing::AssertionFailure() << "K jumps from " << kFrom << " to " << kTo
                                             << " between R/t " << from << " and " << to;
    return ::testing::AssertionSuccess();
}

TEST(PhysicalNeutralLayer, RisesWithoutJumpsAcrossTheWholeTable)
{
    // Dense even sampling, plus every single-precision ratio around each table point.
    std::vector<float> ratios;
    constexpr int kSamples = 200000;
    for (int i = 0; i <= kSamples; ++i)
        ratios.push_back(static_cast<float>(0.1 + (6.5 - 0.1) * i / kSamples));
    for (const NeutralLayerPoint& point : NeutralLayerTable) {
        float below = point.ratio, above = point.ratio;
        for (int step = 0; step < 2000; ++step) {
            below = std::nextafter(below, 0.0f);
            above = std::nextafter(above, 10.0f);
            ratios.push_back(below);
            ratios.push_back(above);
        }
    }
    std::sort(ratios.begin(), ratios.end());
    ratios.erase(std::unique(ratios.begin(), ratios.end()), ratios.end());
    ratios.erase(std::remove_if(ratios.begin(), ratios.end(),
                                [](float r) { return r < NeutralLayerLowerLimit; }),
                 ratios.end());

    int failures = 0;
    for (std::size_t i = 1; i < ratios.size() && failures < 10; ++i) {
        const ::testing::AssertionResult step = SmoothStep(ratios[i - 1], ratios[i]);
        if (!step) {
            ADD_FAILURE() << step.message();
            ++failures;
        }
    }
    // The layer always lies between the inner surface and mid-thickness.
    for (float ratio : ratios) {
        const float k = K(ratio);
        ASSERT_GE(k, NeutralLayerTable.front().coefficient) << "R/t " << ratio;
        ASSERT_LE(k, 0.5f) << "R/t " << ratio;
    }
}

TEST(PhysicalNeutralLayer, ContinuousAtEveryTablePoint)
{
    for (std::size_t i = 0; i < NeutralLayerTable.size(); ++i) {
        const NeutralLayerPoint& point = NeutralLayerTable[i];
        const float justBelow = std::nextafter(point.ratio, 0.0f);
        const float justAbove = std::nextafter(point.ratio, 10.0f);
        EXPECT_NEAR(K(point.ratio), point.coefficient, kRoundingOfK) << "point " << i + 1;
        if (i > 0) {  // below the first point the table does not apply
            EXPECT_NEAR(K(justBelow), point.coefficient, 2 * kRoundingOfK)
                << "from the left at point " << i + 1;
        }
        EXPECT_NEAR(K(justAbove), point.coefficient, 2 * kRoundingOfK)
            << "from the right at point " << i + 1;
    }
}

TEST(PhysicalNeutralLayer, MidThicknessAtAndBeyondTheLastPoint)
{
    for (float ratio :
         {6.5f, std::nextafter(6.5f, 10.0f), 6.75f, 7.0f, 10.0f, 100.0f, 1e6f, FLT_MAX}) {
        EXPECT_EQ(NeutralLayerCoefficient(ratio).regime, NeutralLayerRegime::BeyondTable)
            << "R/t " << ratio;
        EXPECT_EQ(K(ratio), 0.5f) << "R/t " << ratio;
    }
}

// ---- L-bend and U-bend -----------------------------------------------------

struct Strip {
    float l1, l2, thickness, radius;
};

const Strip kStrips[] = {
    {10, 10, 0.5f, 0.5f},         // the screen's example, ratio 1
    {25, 40, 1.2f, 0.15f},        // ratio 0.125, steepest part of the table
    {100, 3, 2, 5},               // ratio 2.5
    {0, 0, 0.5f, 3.25f},          // ratio exactly 6.5, legs of nothing
    {1000, 2500, 3, 60},          // beyond the table, long legs
    {0.25f, 0.75f, 0.5f, 0.05f},  // ratio exactly 0.1, small part
};

TEST(PhysicalBend, StraightStripIsJustItsLegs)
{
    for (const Strip& s : kStrips) {
        const auto flat = LBendDevelopment(s.l1, s.l2, s.thickness, s.radius, 0);
        ASSERT_TRUE(flat.ok());
        ASSERT_NE(flat->regime, NeutralLayerRegime::BelowTable);
        EXPECT_EQ(flat->length, double(s.l1) + s.l2) << "R " << s.radius;
    }
}

TEST(PhysicalBend, LengthGrowsLinearlyWithTheAngle)
{
    for (const Strip& s : kStrips) {
        auto length = [&](float angle) {
            const auto bend = LBendDevelopment(s.l1, s.l2, s.thickness, s.radius, angle);
            EXPECT_TRUE(bend.ok());
            return bend->length;
        };
        const double flat = length(0);
        const double right = length(90) - flat;
        // Each length is one rounding of a sum; the difference carries that rounding.
        const double rounding = 4 * DBL_EPSILON * length(180);
        EXPECT_NEAR(right, 2 * (length(45) - flat), rounding) << "R " << s.radius;
        for (float angle : {1.0f, 30.0f, 60.0f, 120.0f, 135.0f, 180.0f, 0.5f, 359.0f})
            EXPECT_NEAR(length(angle) - flat, right * angle / 90, 2 * rounding + 1e-15 * right)
                << "R " << s.radius << " a " << angle;
        // The neutral layer does not depend on how far the strip is bent.
        const float k = LBendDevelopment(s.l1, s.l2, s.thickness, s.radius, 90)->coefficient;
        EXPECT_EQ(LBendDevelopment(s.l1, s.l2, s.thickness, s.radius, 17)->coefficient, k);
    }
}

TEST(PhysicalBend, ChannelWithOneStraightCornerIsAnLBend)
{
    // No second bend and no third leg: the channel is the L-bend, to single precision.
    for (const Strip& s : kStrips) {
        for (float angle : {0.0f, 45.0f, 90.0f, 150.0f}) {
            const auto l = LBendDevelopment(s.l1, s.l2, s.thickness, s.radius, angle);
            const auto u =
                UBendDevelopment(s.l1, s.l2, 0, s.thickness, s.radius, s.radius, angle, 0);
            ASSERT_TRUE(l.ok() && u.ok() && u->length.ok());
            EXPECT_EQ(u->coefficient1, l->coefficient);
            EXPECT_LE(SingleSteps(*u->length, l->length), 1.0)
                << "R " << s.radius << " a " << angle;
        }
    }
}

// ---- Drawn cups --------------------------------------------------------------

struct FlangedCup {
    float flangeDiameter, cupDiameter, radius, height;
};

const FlangedCup kFlangedCups[] = {
    {22, 14, 2, 12},  // the screen's example with one radius
    {60, 40, 3, 25},        {150, 100, 8, 80},   {12.5f, 8.4f, 0.6f, 3.3f},
    {4.2f, 3, 0.25f, 0.7f}, {800, 500, 25, 300},
};

TEST(PhysicalCup, EqualCornerRadiiCancelTheirSquares)
{
    for (const FlangedCup& c : kFlangedCups) {
        const double d1 = c.flangeDiameter, d2 = c.cupDiameter, r = c.radius, h = c.height;
        const double closedForm = std::sqrt(d1 * d1 - 3.44 * d2 * r + 4 * d2 * h);
        const auto blank =
            FlangedCupBlankDiameter(c.flangeDiameter, c.cupDiameter, c.radius, c.radius, c.height);
        ASSERT_TRUE(blank.ok()) << "D1 " << c.flangeDiameter;
        EXPECT_LE(SingleSteps(*blank, closedForm), 1.0)
            << "D1 " << c.flangeDiameter << ": " << *blank << " vs " << closedForm;
    }
}

TEST(PhysicalCup, FlangeOfNoWidthIsACupWithoutFlange)
{
    // Flange as wide as the cup and without a corner: the same blank as the plain cup.
    for (const FlangedCup& c : kFlangedCups) {
        const auto flanged =
            FlangedCupBlankDiameter(c.cupDiameter, c.cupDiameter, 0, c.radius, c.height);
        const auto plain = CupBlankDiameter(c.cupDiameter, c.radius, c.height);
        ASSERT_TRUE(flanged.ok() && plain.ok()) << "d " << c.cupDiameter;
        EXPECT_LE(SingleSteps(*flanged, *plain), 1.0)
            << "d " << c.cupDiameter << ": " << *flanged << " vs " << *plain;
    }
}

// ---- Hole flanging -----------------------------------------------------------

struct Collar {
    float diameter, radius, thickness, minCoefficient;
    NeutralLayerRegime regime;
};

const Collar kCollars[] = {
    {3.45f, 0.2f, 0.4f, 0.65f, NeutralLayerRegime::InTable},  // the screen's example
    {20, 1, 1, 0.72f, NeutralLayerRegime::InTable},
    {48, 0.3f, 2.5f, 0.55f, NeutralLayerRegime::InTable},
    {100, 2, 0.5f, 0.8f, NeutralLayerRegime::InTable},
    {50, 3.25f, 0.5f, 0.65f, NeutralLayerRegime::BeyondTable},
    {36, 4, 0.5f, 0.68f, NeutralLayerRegime::BeyondTable},
    {250, 12, 1.5f, 0.45f, NeutralLayerRegime::BeyondTable},
};

TEST(PhysicalFlanging, HoleAtTheLargestHeightIsStretchedToTheLimit)
{
    // Flanging to the largest height stretches the hole edge by exactly the
    // limiting coefficient: d0 = Kmin·D.
    for (const Collar& c : kCollars) {
        const auto any = PreHoleFlanging(c.diameter, 1, c.radius, c.thickness, c.minCoefficient);
        ASSERT_TRUE(any.ok() && any->maxHeight.ok()) << "D " << c.diameter;
        ASSERT_EQ(any->regime, c.regime) << "D " << c.diameter;
        const float hmax = *any->maxHeight;
        const auto atMax =
            PreHoleFlanging(c.diameter, hmax, c.radius, c.thickness, c.minCoefficient);
        ASSERT_TRUE(atMax.ok() && atMax->holeDiameter.ok());
        const double limit = double(c.minCoefficient) * c.diameter;
        // d0 moves by 2 for each step of the stored Hmax; allow those steps of D's size.
        EXPECT_LE(SingleSteps(*atMax->holeDiameter, limit), 2.0)
            << "D " << c.diameter << ": d0 " << *atMax->holeDiameter << " vs " << limit;
        EXPECT_FALSE(atMax->heightExceedsMax) << "D " << c.diameter;
    }
}

}  // namespace
}  // namespace tavrisk
