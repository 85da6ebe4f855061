#include "analysis/critical_power.h"

#include <array>
#include <cmath>

#include "analysis/line_fit.h"
#include "trip/message_text.h"

namespace vx {

namespace {

std::string TooFewPoints(int found, int needed, CpRange range) {
    return FillMessage("The range %1-%2 s holds %3 points of the curve; the model needs %4.",
                       {std::to_string(range.from_s), std::to_string(range.to_s),
                        std::to_string(found), std::to_string(needed)});
}

double Rmse(const CpModel& m, const std::vector<MeanMaxPoint>& points) {
    double sum = 0;
    for (const MeanMaxPoint& p : points) {
        const double e = m.PowerAt(static_cast<double>(p.duration_s)) - p.best_w;
        sum += e * e;
    }
    return points.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(points.size()));
}

// Model parameters as the fit moves them: CP, W' and tau = W' / (Pmax - CP), so that
// P(t) = W' / (t + tau) + CP.
using Params = std::array<double, 3>;

double SquaredError(const Params& q, const std::vector<MeanMaxPoint>& points) {
    double sum = 0;
    for (const MeanMaxPoint& p : points) {
        const double e = q[1] / (static_cast<double>(p.duration_s) + q[2]) + q[0] - p.best_w;
        sum += e * e;
    }
    return sum;
}

// Solves a x = b for a 3 x 3 system by elimination with pivoting; false when singular.
bool Solve3(std::array<std::array<double, 3>, 3> a, Params b, Params& x) {
    for (int c = 0; c < 3; ++c) {
        int pivot = c;
        for (int r = c + 1; r < 3; ++r)
            if (std::fabs(a[r][c]) > std::fabs(a[pivot][c])) pivot = r;
        if (!(std::fabs(a[pivot][c]) > 0)) return false;
        std::swap(a[c], a[pivot]);
        std::swap(b[c], b[pivot]);
        for (int r = c + 1; r < 3; ++r) {
            const double f = a[r][c] / a[c][c];
            for (int k = c; k < 3; ++k) a[r][k] -= f * a[c][k];
            b[r] -= f * b[c];
        }
    }
    for (int c = 2; c >= 0; --c) {
        double s = b[c];
        for (int k = c + 1; k < 3; ++k) s -= a[c][k] * x[k];
        x[c] = s / a[c][c];
    }
    return std::isfinite(x[0]) && std::isfinite(x[1]) && std::isfinite(x[2]);
}

}  // namespace

double CpModel::PowerAt(double t_s) const {
    if (pmax_w > cp_w && w_prime_j > 0)
        return w_prime_j / (t_s + w_prime_j / (pmax_w - cp_w)) + cp_w;
    return t_s > 0 ? cp_w + w_prime_j / t_s : 0.0;
}

std::vector<MeanMaxPoint> CurvePoints(const std::vector<SeasonPoint>& season) {
    std::vector<MeanMaxPoint> points;
    points.reserve(season.size());
    for (const SeasonPoint& p : season) points.push_back({p.duration_s, p.best_w});
    return points;
}

CpModel FitCp2(const std::vector<MeanMaxPoint>& curve, CpRange range) {
    CpModel m;
    std::vector<MeanMaxPoint> taken;
    LineSums sums;
    for (const MeanMaxPoint& p : curve) {
        if (p.duration_s < range.from_s || p.duration_s > range.to_s) continue;
        if ((p.duration_s - range.from_s) % kCp2Step_s != 0) continue;
        taken.push_back(p);
        const double t = static_cast<double>(p.duration_s);
        sums.Add(t, p.best_w * t);
    }
    m.points = static_cast<int>(taken.size());
    const std::optional<LineFit> line = sums.Fit();
    if (m.points < 2 || !line) {
        m.refusal = TooFewPoints(m.points, 2, range);
        return m;
    }
    m.cp_w = line->b;
    m.w_prime_j = line->a;
    m.fitted = true;
    m.rmse_w = Rmse(m, taken);
    return m;
}

CpModel FitCp3(const std::vector<MeanMaxPoint>& curve, CpRange range) {
    CpModel m;
    std::vector<MeanMaxPoint> taken;
    for (const MeanMaxPoint& p : curve)
        if (p.duration_s >= range.from_s && p.duration_s <= range.to_s && p.duration_s > 0)
            taken.push_back(p);
    m.points = static_cast<int>(taken.size());
    if (m.points < 3) {
        m.refusal = TooFewPoints(m.points, 3, range);
        return m;
    }
    // the start: the two-parameter model of the curve, else a line of power on 1 / t over
    // the points taken; tau from the shortest point's power
    CpModel start = FitCp2(curve);
    if (!start.fitted || start.cp_w <= 0 || start.w_prime_j <= 0) {
        LineSums inverse;
        for (const MeanMaxPoint& p : taken)
            inverse.Add(1.0 / static_cast<double>(p.duration_s), p.best_w);
        const std::optional<LineFit> line = inverse.Fit();
        start.cp_w = line ? line->a : taken.back().best_w;
        start.w_prime_j = line && line->b > 0 ? line->b : 10000.0;
    }
    const double top = taken.front().best_w - start.cp_w;
    const double t0 = static_cast<double>(taken.front().duration_s);
    Params q = {start.cp_w, start.w_prime_j,
                top > 0 ? std::max(start.w_prime_j / top - t0, 0.1) : 1.0};

    double error = SquaredError(q, taken);
    double lambda = 1e-3;
    for (int iteration = 0; iteration < 500 && lambda < 1e12; ++iteration) {
        std::array<std::array<double, 3>, 3> jtj{};
        Params jte{};
        for (const MeanMaxPoint& p : taken) {
            const double u = 1.0 / (static_cast<double>(p.duration_s) + q[2]);
            const Params j = {1.0, u, -q[1] * u * u};
            const double e = p.best_w - (q[1] * u + q[0]);
            for (int r = 0; r < 3; ++r) {
                jte[r] += j[r] * e;
                for (int c = 0; c < 3; ++c) jtj[r][c] += j[r] * j[c];
            }
        }
        auto damped = jtj;
        for (int r = 0; r < 3; ++r) damped[r][r] += lambda * jtj[r][r];
        Params step{};
        if (!Solve3(damped, jte, step)) {
            lambda *= 10;
            continue;
        }
        const Params next = {q[0] + step[0], q[1] + step[1], q[2] + step[2]};
        const double next_error = next[2] > 0 ? SquaredError(next, taken) : INFINITY;
        if (next_error < error) {
            const bool settled = error - next_error <= 1e-15 * error + 1e-300;
            q = next;
            error = next_error;
            lambda = std::max(lambda / 10, 1e-12);
            if (settled) break;
        } else {
            lambda *= 10;
        }
    }
    if (!(q[1] > 0) || !(q[2] > 0) || !std::isfinite(error)) {
        m.refusal = FillMessage("The three-parameter model does not fit the curve.", {});
        return m;
    }
    m.cp_w = q[0];
    m.w_prime_j = q[1];
    m.pmax_w = q[0] + q[1] / q[2];
    m.fitted = true;
    m.rmse_w = Rmse(m, taken);
    return m;
}

}  // namespace vx
