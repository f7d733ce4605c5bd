#include "engine/large/chebyshev.h"

#include <cmath>

namespace orbex {

namespace {

constexpr double kPi = 3.14159265358979323846;

// cos(pi m / n), with m reduced first so that large products keep their digits.
double CosPi(long m, int n) { return std::cos(kPi * static_cast<double>(m % (2L * n)) / n); }

}  // namespace

ChebyshevSegment::ChebyshevSegment(double r0, double r1, int n) : r0_(r0), r1_(r1), n_(n) {
    const int size = n + 1;
    const double half = (r1 - r0) / 2;
    // -cos(pi j / n) written as a sine: the nodes come out symmetric to the last bit.
    std::vector<double> xi(size);
    for (int j = 0; j < size; ++j) xi[j] = std::sin(kPi * (2.0 * j - n) / (2.0 * n));
    x_.resize(size);
    for (int j = 0; j < size; ++j) x_[j] = r0 + half * (1 + xi[j]);
    x_.front() = r0;
    x_.back() = r1;

    barycentric_.resize(size);
    for (int j = 0; j < size; ++j) barycentric_[j] = (j % 2 == 0 ? 1.0 : -1.0) * (j == 0 || j == n ? 0.5 : 1.0);

    // The differences of the nodes from the product form, which keeps their digits where the nodes crowd
    // at the ends; the diagonal as the negative sum of its row, so that constants differentiate to 0.
    D_.setZero(size, size);
    for (int i = 0; i < size; ++i) {
        double sum = 0;
        for (int j = 0; j < size; ++j) {
            if (j == i) continue;
            const double ti = kPi * i / n, tj = kPi * j / n;
            const double diff = 2 * std::sin((ti + tj) / 2) * std::sin((ti - tj) / 2);  // xi_i - xi_j
            D_(i, j) = barycentric_[j] / barycentric_[i] / (diff * half);
            sum += D_(i, j);
        }
        D_(i, i) = -sum;
    }
    D2_ = D_ * D_;

    quadrature_.assign(size, 0.0);
    for (int j = 0; j < size; ++j) {
        const double endHalf = j == 0 || j == n ? 0.5 : 1.0;
        double w = 0;
        for (int k = 0; k <= n; k += 2) {
            const double kHalf = k == 0 || k == n ? 0.5 : 1.0;
            // T_k(xi_j) = (-1)^k cos(k pi j / n); k is even here
            w += kHalf * (2.0 / n) * endHalf * CosPi(static_cast<long>(k) * j, n) * 2.0 / (1.0 - double(k) * k);
        }
        quadrature_[j] = w * half;
    }
}

std::vector<double> ChebyshevSegment::Coefficients(const double* values) const {
    std::vector<double> a(size(), 0.0);
    for (int k = 0; k <= n_; ++k) {
        double sum = 0;
        for (int j = 0; j <= n_; ++j) {
            const double endHalf = j == 0 || j == n_ ? 0.5 : 1.0;
            sum += endHalf * values[j] * CosPi(static_cast<long>(k) * j, n_);
        }
        const double sign = k % 2 == 0 ? 1.0 : -1.0;
        a[k] = sign * sum * 2.0 / n_ * (k == 0 || k == n_ ? 0.5 : 1.0);
    }
    return a;
}

std::vector<double> ChebyshevSegment::IntegralToEnd(const double* values) const {
    const std::vector<double> a = Coefficients(values);
    const auto coefficient = [&](int k) { return k <= n_ ? a[k] : 0.0; };
    // The antiderivative's coefficients; its constant cancels in the differences below.
    std::vector<double> A(n_ + 2, 0.0);
    A[1] = coefficient(0) - coefficient(2) / 2;
    for (int k = 2; k <= n_ + 1; ++k) A[k] = (coefficient(k - 1) - coefficient(k + 1)) / (2.0 * k);
    double atEnd = 0;
    for (int k = 1; k <= n_ + 1; ++k) atEnd += A[k];
    const double half = (r1_ - r0_) / 2;
    std::vector<double> out(size());
    for (int j = 0; j <= n_; ++j) {
        double f = 0;
        for (int k = 1; k <= n_ + 1; ++k) f += A[k] * (k % 2 == 0 ? 1.0 : -1.0) * CosPi(static_cast<long>(k) * j, n_);
        out[j] = (atEnd - f) * half;
    }
    out.back() = 0;
    return out;
}

void ChebyshevSegment::InterpolationWeights(double r, std::vector<double>& weights) const {
    weights.assign(size(), 0.0);
    double sum = 0;
    for (int j = 0; j <= n_; ++j) {
        const double d = r - x_[j];
        if (d == 0) {
            weights.assign(size(), 0.0);
            weights[j] = 1;
            return;
        }
        weights[j] = barycentric_[j] / d;
        sum += weights[j];
    }
    for (double& w : weights) w /= sum;
}

double ChebyshevSegment::Interpolate(const double* values, double r) const {
    std::vector<double> weights;
    InterpolationWeights(r, weights);
    double v = 0;
    for (int j = 0; j <= n_; ++j) v += weights[j] * values[j];
    return v;
}

}  // namespace orbex
