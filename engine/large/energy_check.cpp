#include "engine/large/energy_check.h"

#include <Eigen/SparseCholesky>
#include <Eigen/SparseCore>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace orbex {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kGrading = 0.75;

// Per node: w, dw/dr, u, du/dr; w along a positive load (down), u outwards.
constexpr int kW = 0, kDw = 1, kU = 2, kDu = 3, kPerNode = 4;

// Six-point Gauss-Legendre on [0, 1]: exact for the polynomial energy density of degree up to 11.
constexpr std::array<double, 6> kGaussX{0.033765242898423987, 0.16939530676686776, 0.38069040695840156,
                                        0.61930959304159845,  0.83060469323313224, 0.96623475710157603};
constexpr std::array<double, 6> kGaussW{0.085662246189585173, 0.18038078652406930, 0.23395696728634552,
                                        0.23395696728634552,  0.18038078652406930, 0.085662246189585173};

// The cubic Hermite shapes on an element of length h at xi in [0, 1] and their first and second
// derivatives along r: value and slope at the start, value and slope at the end.
struct Shapes {
    std::array<double, 4> N, dN, d2N;
};
Shapes HermiteAt(double xi, double h) {
    const double x2 = xi * xi, x3 = x2 * xi;
    return {{1 - 3 * x2 + 2 * x3, h * (xi - 2 * x2 + x3), 3 * x2 - 2 * x3, h * (x3 - x2)},
            {(-6 * xi + 6 * x2) / h, 1 - 4 * xi + 3 * x2, (6 * xi - 6 * x2) / h, 3 * x2 - 2 * xi},
            {(-6 + 12 * xi) / (h * h), (-4 + 6 * xi) / h, (6 - 12 * xi) / (h * h), (6 * xi - 2) / h}};
}

struct Plate {
    double b = 0, a = 0, D = 0, C = 0, nu = 0;
    std::vector<double> r;         // nodes
    std::vector<LargeLoad> loads;  // as given
    std::vector<int> freeIndex;    // per dof: its place among the unknowns, -1 where a support holds it
    int unknowns = 0;
};

// The gradient and the Hessian of the total potential energy per radian at the dofs x, the loads times
// lambda; only the unknowns' rows and columns.
void Derivatives(const Plate& p, const Eigen::VectorXd& x, double lambda, Eigen::VectorXd& g,
                 Eigen::SparseMatrix<double>& H) {
    g.setZero(p.unknowns);
    std::vector<Eigen::Triplet<double>> entries;
    const int elements = static_cast<int>(p.r.size()) - 1;
    entries.reserve(static_cast<std::size_t>(elements) * 64);
    const double D = p.D, C = p.C, nu = p.nu;
    for (int e = 0; e < elements; ++e) {
        const double r0 = p.r[e], h = p.r[e + 1] - r0;
        // The element's w dofs and u dofs, globally.
        const std::array<int, 4> wDof{kPerNode * e + kW, kPerNode * e + kDw, kPerNode * (e + 1) + kW,
                                      kPerNode * (e + 1) + kDw};
        const std::array<int, 4> uDof{kPerNode * e + kU, kPerNode * e + kDu, kPerNode * (e + 1) + kU,
                                      kPerNode * (e + 1) + kDu};
        std::array<double, 4> wl{}, ul{};
        for (int k = 0; k < 4; ++k) wl[k] = x[wDof[k]], ul[k] = x[uDof[k]];
        double pressure = 0;
        for (const LargeLoad& load : p.loads)
            if (load.kind == LargeLoad::Kind::Pressure && r0 + h / 2 > load.ro) pressure += load.value;
        std::array<double, 8> ge{};
        std::array<std::array<double, 8>, 8> he{};
        for (std::size_t gp = 0; gp < kGaussX.size(); ++gp) {
            const double r = r0 + h * kGaussX[gp], weight = kGaussW[gp] * h * r;
            const Shapes s = HermiteAt(kGaussX[gp], h);
            double slope = 0, curvature = 0, u = 0, du = 0;
            for (int k = 0; k < 4; ++k) {
                slope += wl[k] * s.dN[k];
                curvature += wl[k] * s.d2N[k];
                u += ul[k] * s.N[k];
                du += ul[k] * s.dN[k];
            }
            const double kr = curvature, kt = slope / r;
            const double er = du + slope * slope / 2, et = u / r;
            const double mr = D * (kr + nu * kt), mt = D * (kt + nu * kr);
            const double nr = C * (er + nu * et), nt = C * (et + nu * er);
            for (int k = 0; k < 4; ++k) {
                ge[k] +=
                    weight * (mr * s.d2N[k] + mt * s.dN[k] / r + nr * slope * s.dN[k] - lambda * pressure * s.N[k]);
                ge[4 + k] += weight * (nr * s.dN[k] + nt * s.N[k] / r);
                for (int l = 0; l < 4; ++l) {
                    const double bend = D * (s.d2N[k] * s.d2N[l] + nu * (s.d2N[k] * s.dN[l] + s.dN[k] * s.d2N[l]) / r +
                                             s.dN[k] * s.dN[l] / (r * r));
                    he[k][l] += weight * (bend + (C * slope * slope + nr) * s.dN[k] * s.dN[l]);
                    const double coupling = weight * C * (s.dN[l] + nu * s.N[l] / r) * slope * s.dN[k];
                    he[k][4 + l] += coupling;
                    he[4 + l][k] += coupling;
                    he[4 + k][4 + l] += weight * C *
                                        (s.dN[k] * s.dN[l] + nu * (s.dN[k] * s.N[l] + s.N[k] * s.dN[l]) / r +
                                         s.N[k] * s.N[l] / (r * r));
                }
            }
        }
        const auto global = [&](int k) { return k < 4 ? wDof[k] : uDof[k - 4]; };
        for (int k = 0; k < 8; ++k) {
            const int row = p.freeIndex[global(k)];
            if (row < 0) continue;
            g[row] += ge[k];
            for (int l = 0; l < 8; ++l) {
                const int col = p.freeIndex[global(l)];
                if (col >= 0 && col <= row) entries.emplace_back(row, col, he[k][l]);
            }
        }
    }
    for (const LargeLoad& load : p.loads) {
        if (load.kind != LargeLoad::Kind::LineLoad) continue;
        const auto node = std::min_element(p.r.begin(), p.r.end(), [&](double l, double r) {
            return std::fabs(l - load.ro) < std::fabs(r - load.ro);
        });
        const int row = p.freeIndex[kPerNode * static_cast<int>(node - p.r.begin()) + kW];
        if (row >= 0) g[row] -= lambda * load.value * load.ro;
    }
    H.resize(p.unknowns, p.unknowns);
    H.setFromTriplets(entries.begin(), entries.end());
}

Eigen::VectorXd Expand(const Plate& p, const Eigen::VectorXd& unknowns) {
    Eigen::VectorXd x = Eigen::VectorXd::Zero(static_cast<Eigen::Index>(p.freeIndex.size()));
    for (std::size_t d = 0; d < p.freeIndex.size(); ++d)
        if (p.freeIndex[d] >= 0) x[static_cast<Eigen::Index>(d)] = unknowns[p.freeIndex[d]];
    return x;
}

// Newton from v (the unknowns) at lambda. Each kind of dof is judged against its own size.
bool Minimise(const Plate& p, Eigen::VectorXd& v, double lambda, int& iterations) {
    Eigen::VectorXd g;
    Eigen::SparseMatrix<double> H;
    Eigen::SimplicialLDLT<Eigen::SparseMatrix<double>, Eigen::Lower> solver;
    double previous = std::numeric_limits<double>::infinity();
    for (int it = 0; it < 30; ++it) {
        Derivatives(p, Expand(p, v), lambda, g, H);
        solver.compute(H);
        if (solver.info() != Eigen::Success) return false;
        const Eigen::VectorXd step = solver.solve(-g);
        v += step;
        ++iterations;
        const Eigen::VectorXd x = Expand(p, v), dx = Expand(p, step);
        double change = 0;
        for (int kind = 0; kind < kPerNode; ++kind) {
            double size = 0, moved = 0;
            for (Eigen::Index d = kind; d < x.size(); d += kPerNode) {
                size = std::max(size, std::fabs(x[d]));
                moved = std::max(moved, std::fabs(dx[d]));
            }
            if (size > 0) change = std::max(change, moved / size);
        }
        if (!std::isfinite(change) || change > 1e3) return false;
        if (change <= 1e-12 || (change <= 1e-8 && change > previous / 2)) return true;
        previous = change;
    }
    return false;
}

}  // namespace

EnergySolution SolveLargeDeflectionByEnergy(const LargeDeflectionInput& input, int elements) {
    // Long: the elements, the energy's Newton iteration and the read-outs share one discretisation.
    EnergySolution out;
    Plate p;
    p.a = input.a;
    p.b = input.b;
    p.nu = input.nu;
    p.D = input.E * std::pow(input.t, 3) / (12 * (1 - input.nu * input.nu));
    p.C = input.E * input.t / (1 - input.nu * input.nu);
    const bool solid = input.b == 0;

    // Nodes at the edges and at every load radius within; a pressure starting inside the hole acts from
    // the inner edge.
    std::vector<double> breaks{p.b, p.a};
    for (LargeLoad load : input.loads) {
        load.ro = std::max(load.ro, p.b);
        p.loads.push_back(load);
        if (load.ro > p.b && load.ro < p.a) breaks.push_back(load.ro);
    }
    std::sort(breaks.begin(), breaks.end());
    breaks.erase(std::unique(breaks.begin(), breaks.end()), breaks.end());
    // The elements shrink towards the ends of each stretch, where the bending layers of the edges sit and
    // the membrane forces converge slowest (as h^3): four times smaller there than in the middle.
    p.r.push_back(breaks.front());
    for (std::size_t s = 0; s + 1 < breaks.size(); ++s) {
        const double length = breaks[s + 1] - breaks[s];
        const int count = std::max(2, static_cast<int>(std::lround(elements * length / (p.a - p.b))));
        for (int k = 1; k < count; ++k) {
            const double xi = static_cast<double>(k) / count;
            p.r.push_back(breaks[s] + length * (xi - kGrading * std::sin(2 * kPi * xi) / (2 * kPi)));
        }
        p.r.push_back(breaks[s + 1]);
    }

    // The supports: the outer edge holds w (and the slope when fixed, u when immovable); the centre of a
    // solid plate keeps its slope and u at 0; an inner edge holds what its support holds.
    const int last = static_cast<int>(p.r.size()) - 1;
    std::vector<int> held{kPerNode * last + kW};
    if (input.outer == FIXED) held.push_back(kPerNode * last + kDw);
    if (input.outerInPlane == OuterInPlane::Immovable) held.push_back(kPerNode * last + kU);
    if (solid) {
        held.push_back(kDw);
        held.push_back(kU);
    } else {
        if (input.inner == GUIDED || input.inner == FIXED) held.push_back(kDw);
        if (input.inner == SIMPLE || input.inner == FIXED) held.push_back(kW);
        if (input.innerInPlane == InnerInPlane::Held) held.push_back(kU);
    }
    p.freeIndex.assign(static_cast<std::size_t>(kPerNode) * p.r.size(), 0);
    for (int d : held) p.freeIndex[d] = -1;
    for (int& index : p.freeIndex)
        if (index == 0) index = p.unknowns++;

    // The continuation: the linear solution sets the first step, the secant through the last two minima
    // predicts the next, the step doubles after an easy convergence and halves on a failure.
    Eigen::VectorXd linear = Eigen::VectorXd::Zero(p.unknowns);
    {
        Eigen::VectorXd g;
        Eigen::SparseMatrix<double> H;
        Derivatives(p, Expand(p, linear), 1.0, g, H);
        Eigen::SimplicialLDLT<Eigen::SparseMatrix<double>, Eigen::Lower> solver(H);
        linear = solver.solve(-g);
    }
    double wLinear = 0;
    const Eigen::VectorXd xLinear = Expand(p, linear);
    for (Eigen::Index d = kW; d < xLinear.size(); d += kPerNode) wLinear = std::max(wLinear, std::fabs(xLinear[d]));
    double step = wLinear > 0 ? std::min(1.0, 0.3 * input.t / wLinear) : 1.0;
    double lambda = 0, previousStep = 0;
    Eigen::VectorXd v = Eigen::VectorXd::Zero(p.unknowns), before = v;
    while (lambda < 1) {
        if (out.steps > 200 || step < 1e-9) {
            out.failure = "the energy minimum could not be followed to the full load";
            return out;
        }
        const double next = std::min(1.0, lambda + step);
        Eigen::VectorXd trial = previousStep > 0 ? Eigen::VectorXd(v + (v - before) * ((next - lambda) / previousStep))
                                                 : Eigen::VectorXd(linear * next);
        const int start = out.iterations;
        if (!Minimise(p, trial, next, out.iterations)) {
            step /= 2;
            continue;
        }
        ++out.steps;
        before = v;
        v = trial;
        previousStep = next - lambda;
        lambda = next;
        if (out.iterations - start <= 5) step *= 2;
    }
    out.converged = true;

    // The nodal values; the second derivative of w from both elements at a node, averaged.
    const Eigen::VectorXd x = Expand(p, v);
    const auto dof = [&](int node, int kind) { return x[kPerNode * node + kind]; };
    const auto curvature = [&](int e, double xi) {
        const double h = p.r[e + 1] - p.r[e];
        const Shapes s = HermiteAt(xi, h);
        return dof(e, kW) * s.d2N[0] + dof(e, kDw) * s.d2N[1] + dof(e + 1, kW) * s.d2N[2] + dof(e + 1, kDw) * s.d2N[3];
    };
    for (int i = 0; i <= last; ++i) {
        const double r = p.r[i];
        double w2 = 0;
        if (i == 0)
            w2 = curvature(0, 0);
        else if (i == last)
            w2 = curvature(last - 1, 1);
        else
            w2 = (curvature(i - 1, 1) + curvature(i, 0)) / 2;
        const double slope = dof(i, kDw), u = dof(i, kU), du = dof(i, kDu);
        const double slopeOverR = r > 0 ? slope / r : w2, uOverR = r > 0 ? u / r : du;
        const double er = du + slope * slope / 2;
        EnergyNode node;
        node.r = r;
        node.y = -dof(i, kW);
        node.theta = -slope;
        node.Mr = -p.D * (w2 + p.nu * slopeOverR);
        node.Mt = -p.D * (slopeOverR + p.nu * w2);
        node.Nr = p.C * (er + p.nu * uOverR);
        node.Nt = p.C * (uOverR + p.nu * er);
        node.u = u;
        out.nodes.push_back(node);
    }
    // The peak of each element's cubic: at an end or where its slope, a quadratic in xi, vanishes.
    const auto take = [&](double y, double r) {
        if (std::fabs(y) > std::fabs(out.yPeak)) out.yPeak = y, out.rPeak = r;
    };
    for (int e = 0; e < last; ++e) {
        const double h = p.r[e + 1] - p.r[e];
        const auto deflection = [&](double xi) {
            const Shapes s = HermiteAt(xi, h);
            return -(dof(e, kW) * s.N[0] + dof(e, kDw) * s.N[1] + dof(e + 1, kW) * s.N[2] + dof(e + 1, kDw) * s.N[3]);
        };
        take(deflection(0), p.r[e]);
        take(deflection(1), p.r[e + 1]);
        // w(xi) = c0 + c1 xi + c2 xi^2 + c3 xi^3 from the Hermite shapes
        const double w0 = dof(e, kW), s0 = dof(e, kDw) * h, w1 = dof(e + 1, kW), s1 = dof(e + 1, kDw) * h;
        const double c1 = s0, c2 = 3 * (w1 - w0) - 2 * s0 - s1, c3 = 2 * (w0 - w1) + s0 + s1;
        // w' = c1 + 2 c2 xi + 3 c3 xi^2
        const double A = 3 * c3, B = 2 * c2, Cq = c1;
        std::vector<double> roots;
        if (std::fabs(A) > 1e-300) {
            const double disc = B * B - 4 * A * Cq;
            if (disc >= 0) {
                const double q = -(B + std::copysign(std::sqrt(disc), B)) / 2;
                if (q != 0) roots.push_back(Cq / q);
                roots.push_back(q / A);
            }
        } else if (B != 0) {
            roots.push_back(-Cq / B);
        }
        for (double xi : roots)
            if (xi > 0 && xi < 1) take(deflection(xi), p.r[e] + h * xi);
    }
    return out;
}

}  // namespace orbex
