#pragma once
// The exact thin-plate field of a solid plate under its off-centre pressure, alone or with axisymmetric
// loads beside it. The theory is linear, so with other loads the field is the off-centre solution plus the
// other loads' exact radial solution (their closed forms, a central pressure's exact solution in place of
// its lines), turned into the plate's polar frame at each point. A plate with an off-centre pressure takes
// its moments, stresses, reactions and design figures from here.

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/exact/exact_eccentric.h"
#include "engine/classical/plate_state.h"

namespace orbex {

class Combination;

class EccentricField {
public:
    // s: the off-centre load's solved plate; others: the axisymmetric loads on the same plate, or nullptr.
    explicit EccentricField(const PlateState& s, std::shared_ptr<const Combination> others = nullptr);

    // The off-centre solution applies (the whole loaded circle on the plate).
    bool Available() const { return solution_.Available(); }
    const std::string& reason() const { return solution_.reason(); }
    const PlateState& plate() const { return s_; }  // the off-centre load's
    const ExactEccentricSolution& offCentre() const { return solution_; }
    const std::shared_ptr<const Combination>& others() const { return others_; }

    // The field of every load at (X, Y), X towards the load; meaningful only when Available().
    ExactField At(double X, double Y) const;
    ExactShear ShearAt(double X, double Y) const;
    // The total of every load, each from its own integral.
    double AppliedLoad() const;

private:
    // The other loads' exact radial solution at r, and its curvature d theta / dr.
    struct Radial {
        double y = 0, theta = 0, Mr = 0, Mt = 0, Q = 0, curvature = 0;
    };
    Radial RadialAt(double r) const;

    PlateState s_;
    ExactEccentricSolution solution_;
    std::shared_ptr<const Combination> others_;
};

// The largest deflection and the extreme principal moments of the field, with their places (as
// ExactEccentricSolution's: for the off-centre load alone they are its own searches).
struct FieldExtremes {
    ExactDeflectionAt largestDeflection;
    ExactMomentAt largestMoment;   // the largest M1 on the plate
    ExactMomentAt smallestMoment;  // the most negative M2 on the plate
};
FieldExtremes ExtremesOf(const EccentricField& field);

// The field on the classical mesh's places, with its extremes (SolveExactMesh of the load alone).
ExactMeshResults SolveExactMesh(const EccentricField& field);

// The largest value of a function of the field over the plate: the field on rings about the plate centre
// and, widening from an eighth of the load radius, about the load centre (Y >= 0: the field is symmetric
// about the load axis), then a simplex search from the best point of each, kept on the plate.
struct PlacePeak {
    double X = 0, Y = 0, value = -std::numeric_limits<double>::infinity();
};
class PlateSearch {
public:
    explicit PlateSearch(const EccentricField& field);
    PlacePeak Largest(const std::function<double(const ExactField&)>& f) const;
    struct Point {
        double X = 0, Y = 0;
    };
    std::vector<Point> Points() const;  // the grid's

private:
    struct GridPoint {
        double X, Y;
        bool aboutLoad;
        ExactField field;
    };
    const EccentricField& field_;
    std::vector<GridPoint> grid_;
};

}  // namespace orbex
