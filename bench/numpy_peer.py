#!/usr/bin/python3
"""A NumPy peer of orbex-cli's batch: the closed-form thin-plate solution of each plate, vectorised over
the plates of one plate type, edge pair and load, as an engineer who outgrows the calculator would write
it. It measures how fast that goes on the same plates, and checks that it finds the same figures.

  numpy_peer.py PLATES.jsonl                      solve every plate; reading time, solve time, plates/s
  numpy_peer.py PLATES.jsonl --check ORBEX_CLI    also solve a random subset with orbex-cli --summary and
                                                  compare the sample extremes; exit 1 on disagreement
  numpy_peer.py --make N SEED > PLATES.jsonl      N random plates orbex-cli accepts

The lines are orbex-cli's batch lines with the options' names as keys (plate, inner, outer, load, a, b,
t, E, nu, ro, value, id), in inch-pound units. Lines with other keys (a plate file's object, units,
design or large-deflection keys) and the loads this peer has no closed form for (central, eccentric,
thermal) are counted and left out.

Theory, with y the deflection (up), theta = y', Mr = D (y'' + nu y'/r), Mt = D (y'/r + nu y''),
Q = D (y'' + y'/r)' and D lap lap y = -q (a positive pressure pushes down):
  y = C1 + C2 rho^2 + C3 ln rho + C4 rho^2 ln rho + H(r - ro) yL(r),  rho = r / a,
where yL is the load's part beyond ro: a pressure's particular solution (r^4, r^5, r^6 terms) less the
homogeneous solution that takes its y, theta, Mr and Q at ro away, plus the homogeneous solution that
starts at ro with the load's own jumps (line load: Q by -w; line moment: Mr by Mo; slope: theta by thetao;
deformation: y by yo). Each edge gives two conditions (simple: y, Mr; fixed: y, theta; guided: theta, Q;
free: Mr, Q); a solid plate's centre gives C3 = C4 = 0. Within 20 % beyond ro the closed form's terms
cancel (to a few digits when the pressure covers a thin ring at the edge), so there yL is summed from its
power series in r/ro - 1. The values are taken at the engine's 100 sample radii, from the numbers as the
engine stores them (single precision); the extremes compared are max |y|, |theta|, |Mr|, |Mt| and |Q| over
those samples, which is what orbex-cli's extremes.<q>.scale holds. A figure agrees when it lies within the
tolerance of its own size, or of a thousandth of the plate's largest figure carried to its units (D/a^2 y,
D/a theta, Mr, Mt, a Q) where it is smaller: a quantity zero all over the plate is round-off on both sides.
"""

import argparse
import json
import os
import random
import subprocess
import sys
import tempfile
import time
from collections import Counter, defaultdict

import numpy as np

SAMPLES = 100
CENTRE_RADIUS = np.float32(1e-5)  # in: the radius that stands in for r = 0
DEFAULT_E, DEFAULT_NU = "30.0e+06", "0.3"
DEFAULTS = {"plate": "annular", "inner": "free", "outer": "simple", "load": "lineload"}
QUANTITIES = ("y", "theta", "Mr", "Mt", "Q")
PRESSURES = ("uniform", "linear", "parabolic")
SOLVED_LOADS = ("lineload",) + PRESSURES + ("linemoment", "slope", "deformation")
EDGES = ("simple", "fixed", "guided", "free")
PLAIN_KEYS = {"plate", "inner", "outer", "load", "a", "b", "t", "E", "nu", "ro", "value", "p", "id"}
# The two quantities each edge condition sets to zero.
EDGE_CONDITIONS = {"simple": ("y", "Mr"), "fixed": ("y", "theta"), "guided": ("theta", "Q"), "free": ("Mr", "Q")}
FLOAT_EPS = float(np.finfo(np.float32).eps)


def guided_or_free(edge):
    return edge in ("guided", "free")


def reachable(plate, inner, outer, load):
    """Whether orbex-cli takes this selection at all."""
    if plate == "solid":
        return inner == "free" and not guided_or_free(outer) and load != "deformation"
    if guided_or_free(inner) and guided_or_free(outer):
        return False
    if load in ("linemoment", "slope") and guided_or_free(outer):
        return False
    if load == "deformation" and (guided_or_free(inner) or guided_or_free(outer)):
        return False
    return True


def exceeds(*terms):
    """A sum of stored terms above zero by more than the rounding of typed decimals to floats explains."""
    return sum(terms) > 4 * FLOAT_EPS * max(abs(x) for x in terms)


def as_float(value):
    """A box as the engine stores it: the number read in double, kept in single precision."""
    if isinstance(value, bool) or not isinstance(value, (int, float, str)):
        raise ValueError("not a number")
    return float(np.float32(float(value)))


def read_plates(path):
    """The lines of a batch file, each as (group, values, line number, text) or a reason it is left out."""
    plates, skipped = [], Counter()
    with open(path, encoding="utf-8") as f:
        for number, text in enumerate(f, 1):
            if not text.strip():
                continue
            try:
                line = json.loads(text)
            except json.JSONDecodeError:
                line = None
            if not isinstance(line, dict):
                skipped["not a JSON object"] += 1
                continue
            if not set(line) <= PLAIN_KEYS:
                skipped["keys beyond the plain plate"] += 1
                continue
            words = {key: line.get(key, default) for key, default in DEFAULTS.items()}
            group = (words["plate"], words["inner"], words["outer"], words["load"])
            if group[3] not in SOLVED_LOADS:
                skipped[f"load {group[3]}: no closed form here"] += 1
                continue
            try:
                v = {key: as_float(line[key]) for key in ("a", "t", "ro", "value")}
                v["b"] = as_float(line["b"]) if group[0] == "annular" else 0.0
                v["E"] = as_float(line.get("E", DEFAULT_E))
                v["nu"] = as_float(line.get("nu", DEFAULT_NU))
            except (KeyError, ValueError):
                skipped["a box missing or not a number"] += 1
                continue
            why = rejected(group, v)
            if why:
                skipped["rejected: " + why] += 1
                continue
            plates.append((group, v, number, text))
    return plates, skipped


def rejected(group, v):
    """Why orbex-cli's input checks would refuse the plate; empty when they pass it. A load circle on the
    outer edge moves inside it, as the checks move it."""
    plate, inner, outer, load = group
    if plate not in ("annular", "solid") or inner not in EDGES or outer not in EDGES:
        return "unknown word"
    if not reachable(plate, inner, outer, load):
        return "edges the load cannot have"
    if v["ro"] == v["a"]:
        v["ro"] = float(np.float32(0.9999 * v["a"]))
    a, b, t, ro = v["a"], v["b"], v["t"], v["ro"]
    if not all(np.isfinite(list(v.values()))):
        return "out of range"
    if v["value"] == 0 or a <= 0 or t <= 0 or v["E"] <= 0 or not 0 < v["nu"] < 1 or ro > a:
        return "a value out of its range"
    if plate == "annular" and (ro < b or b <= 0 or b >= a or exceeds(4 * t, -a, b)):
        return "annular dimensions"
    if plate == "solid" and (exceeds(4 * t, -a) or ro < 0 or (ro == 0 and load not in PRESSURES)):
        return "solid dimensions"
    return ""


def sample_radii(a, b):
    """The engine's sample radii: b + (i - 1)/99 (a - b) in double, stored as floats, 0 as the centre radius."""
    r = (b[:, None] + (np.arange(SAMPLES) / 99.0)[None, :] * (a - b)[:, None]).astype(np.float32)
    r[r == 0] = CENTRE_RADIUS
    return r.astype(np.float64)


def homogeneous(r, a, nu):
    """The four solutions 1, rho^2, ln rho, rho^2 ln rho (rho = r/a) as y, theta, Mr/D, Mt/D, Q/D; each
    array has the shape of r with a last axis of 4."""
    a2 = a * a
    rho2 = r * r / a2
    ln = np.log(r / a)
    zero, one = np.zeros_like(r), np.ones_like(r)
    inv_r2 = 1 / (r * r)
    return {
        "y": np.stack([one, rho2, ln, rho2 * ln], -1),
        "theta": np.stack([zero, 2 * r / a2, 1 / r, (2 * r * ln + r) / a2], -1),
        "Mr": np.stack([zero, 2 * (1 + nu) / a2 + zero, -(1 - nu) * inv_r2, (2 * (1 + nu) * ln + 3 + nu) / a2], -1),
        "Mt": np.stack([zero, 2 * (1 + nu) / a2 + zero, (1 - nu) * inv_r2, (2 * (1 + nu) * ln + 1 + 3 * nu) / a2], -1),
        "Q": np.stack([zero, zero, zero, 4 / (r * a2)], -1),
    }


def jump_solution(r, ro, J, nu, D):
    """The homogeneous solution that starts at ro with y, theta, Mr, Q equal to J (each of ro's shape) and
    is zero inside ro, as y, theta, Mr, Mt, Q at r. Written about ro, so that nothing cancels near it."""
    Jy, Jt, JM, JQ = (j[:, None] for j in J)
    ro, nu, D = ro[:, None], nu[:, None], D[:, None]
    c4 = JQ * ro / (4 * D)
    c2 = (1 - nu) * Jt / (4 * ro) + JM / (4 * D) - c4
    c3 = ro * (Jt - c4 * ro - 2 * ro * c2)
    outside = r > ro
    ln = np.log(np.where(outside, r, ro) / ro)
    inv_r2 = 1 / (r * r)
    values = {
        "y": Jy + c2 * (r * r - ro * ro) + c3 * ln + c4 * r * r * ln,
        "theta": 2 * c2 * r + c3 / r + c4 * (2 * r * ln + r),
        "Mr": D * (2 * (1 + nu) * c2 - (1 - nu) * c3 * inv_r2 + c4 * (2 * (1 + nu) * ln + 3 + nu)),
        "Mt": D * (2 * (1 + nu) * c2 + (1 - nu) * c3 * inv_r2 + c4 * (2 * (1 + nu) * ln + 1 + 3 * nu)),
        "Q": D * 4 * c4 / r,
    }
    return {q: np.where(outside, x, 0.0) for q, x in values.items()}


def power_terms(r, coefficients, nu, D):
    """sum of k_n r^n (n = 4, 5, 6) as y, theta, Mr, Mt, Q; coefficients maps n to arrays of r's shape."""
    out = {q: np.zeros_like(r) for q in QUANTITIES}
    for n, k in coefficients.items():
        rn3 = r ** (n - 3)
        rn2 = rn3 * r
        out["y"] += k * rn2 * r * r
        out["theta"] += k * n * rn2 * r
        out["Mr"] += D * k * n * (n - 1 + nu) * rn2
        out["Mt"] += D * k * n * (1 + nu * (n - 1)) * rn2
        out["Q"] += D * k * n * n * (n - 2) * rn3
    return out


def load_data(load, a, ro, value, D):
    """What the load puts on the plate at ro: the jumps of y, theta, Mr and Q, and the pressure beyond ro as
    c (r - ro)^m with its power m (None: no pressure)."""
    zero = np.zeros_like(ro)
    jumps = {"lineload": (zero, zero, zero, -value), "linemoment": (zero, zero, value, zero),
             "slope": (zero, value, zero, zero), "deformation": (value, zero, zero, zero)}
    if load in jumps:
        return jumps[load], None, None
    m = PRESSURES.index(load)  # uniform, linear (r - ro)/(a - ro), parabolic ((r - ro)/(a - ro))^2
    return (zero,) * 4, value / (a - ro) ** m, m


def closed_load_part(load, r, a, ro, value, nu, D):
    """The load part in closed form. Near ro its terms cancel to a few digits, which load_part mends."""
    J, c, m = load_data(load, a, ro, value, D)
    if m is None:
        return jump_solution(r, ro, J, nu, D)
    # D lap lap y = -q(r), and lap lap r^n = n^2 (n - 2)^2 r^(n - 4): (r - ro)^m expanded in powers of r.
    k = -c / D
    coefficients = [{4: k / 64}, {5: k / 225, 4: -k * ro / 64},
                    {6: k / 576, 5: -2 * k * ro / 225, 4: k * ro * ro / 64}][m]
    col = {n: x[:, None] for n, x in coefficients.items()}
    particular = power_terms(r, col, nu[:, None], D[:, None])
    # Take away what the particular solution has at ro, so that the pressure starts there smoothly; a
    # pressure from the centre (ro = 0) has nothing there to take away.
    at_ro = power_terms(ro, coefficients, nu, D)
    start = ro > 0
    safe_ro = np.where(start, ro, 1.0)
    J = tuple(np.where(start, -at_ro[q], 0.0) for q in ("y", "theta", "Mr", "Q"))
    correction = jump_solution(r, safe_ro, J, nu, D)
    outside = r > ro[:, None]
    return {q: np.where(outside, particular[q] + correction[q], 0.0) for q in QUANTITIES}


SERIES_REACH = 0.2  # the series in x = r/ro - 1 serves x below this, where its third derivative has
SERIES_TERMS = 34  # converged to a double's step: 34^3 0.2^31 < 1e-17


def falling(j, d):
    """j (j - 1) ... (j - d + 1), 0 for j < d."""
    return float(np.prod(range(j - d + 1, j + 1))) if j >= d else 0.0


# The recurrence's factors, one row per power k: c_(k+1), c_(k+2), c_(k+3) and c_(k+4)'s divisor.
RECURRENCE = [(falling(k + 1, 4) + 2 * falling(k + 1, 3) - falling(k + 1, 2) + k + 1,
               3 * falling(k + 2, 4) + 4 * falling(k + 2, 3) - falling(k + 2, 2),
               3 * falling(k + 3, 4) + 2 * falling(k + 3, 3), falling(k + 4, 4)) for k in range(SERIES_TERMS - 4)]


def series_coefficients(J, c, m, ro, nu, D):
    """Y(x) = sum c_k x^k, x = r/ro - 1: the load part about ro, shape (n, SERIES_TERMS). Times r^3, the
    plate equation lap lap y = F reads (1+x)^3 Y4 + 2 (1+x)^2 Y3 - (1+x) Y2 + Y1 = ro^4 (1+x)^3 F, with
    Yd the d-th derivative in x; its power x^k gives c_(k+4)."""
    n = ro.size
    Jy, Jt, JM, JQ = J
    y2 = JM / D - nu * Jt / ro  # y'' and y''' at ro from Mr and Q there
    y3 = JQ / D - y2 / ro + Jt / ro**2
    C = np.zeros((n, SERIES_TERMS + 1))  # a leading zero stands for c_-1
    C[:, 1:5] = np.stack([Jy, ro * Jt, ro**2 * y2 / 2, ro**3 * y3 / 6], 1)
    g = np.zeros((n, SERIES_TERMS))
    if m is not None:
        f = -c / D * ro ** (m + 4)
        for i, binomial in enumerate((1, 3, 3, 1)):
            g[:, m + i] = binomial * f
    for k, (f1, f2, f3, f4) in enumerate(RECURRENCE):
        C[:, k + 5] = (g[:, k] - f1 * C[:, k + 2] - f2 * C[:, k + 3] - f3 * C[:, k + 4]) / f4
    return C[:, 1:]


def load_part(load, r, a, ro, value, nu, D):
    """The load's part of the solution, zero inside ro, as y, theta, Mr, Mt, Q at r (shape (n, m))."""
    part = closed_load_part(load, r, a, ro, value, nu, D)
    with np.errstate(divide="ignore", invalid="ignore"):
        x = r / ro[:, None] - 1
    near = (x > 0) & (x < SERIES_REACH)
    if not near.any():
        return part
    plate = np.nonzero(near)[0]
    some, plate = np.unique(plate, return_inverse=True)  # the coefficients of the plates that need them
    J, c, m = load_data(load, a[some], ro[some], value[some], D[some])
    C = series_coefficients(J, c, m, ro[some], nu[some], D[some])[plate]
    plate = some[plate]
    xs, rs, ros, nus, Ds = x[near], r[near], ro[plate], nu[plate], D[plate]
    # Horner for Y and its first three derivatives in x, then d/dr = (1/ro) d/dx.
    d = [np.zeros_like(xs) for _ in range(4)]
    for k in range(SERIES_TERMS - 1, -1, -1):
        for j in (3, 2, 1):
            d[j] = d[j] * xs + j * d[j - 1]
        d[0] = d[0] * xs + C[:, k]
    y, y1, y2, y3 = (d[j] / ros**j for j in range(4))
    part["y"][near] = y
    part["theta"][near] = y1
    part["Mr"][near] = Ds * (y2 + nus * y1 / rs)
    part["Mt"][near] = Ds * (y1 / rs + nus * y2)
    part["Q"][near] = Ds * (y3 + y2 / rs - y1 / rs**2)
    return part


def solve_group(group, v):
    """The sample extremes of every plate of one group: an array (n, 5) of max |y|, |theta|, |Mr|, |Mt|, |Q|."""
    plate, inner, outer, load = group
    a, b, t, E, nu, ro, value = (v[key] for key in ("a", "b", "t", "E", "nu", "ro", "value"))
    n = a.size
    D = E * t**3 / (12 * (1 - nu * nu))
    # The edge conditions, each row scaled by a power of a so that the matrix is of order one.
    scale = {"y": np.ones_like(a), "theta": a, "Mr": a * a, "Q": a**3}
    A = np.zeros((n, 4, 4))
    rhs = np.zeros((n, 4))
    edge_radii = np.stack([b if plate == "annular" else a, a], 1)  # a solid plate's centre row is fixed
    basis = homogeneous(edge_radii, a[:, None], nu[:, None])
    outer_load = load_part(load, a[:, None], a, ro, value, nu, D)
    row = 0
    if plate == "solid":
        A[:, 0, 2] = A[:, 1, 3] = 1  # finite at the centre: no ln rho, no rho^2 ln rho
        row = 2
    else:
        for q in EDGE_CONDITIONS[inner]:
            A[:, row] = basis[q][:, 0] * scale[q][:, None]  # ro >= b: the load part is zero at b
            row += 1
    for q in EDGE_CONDITIONS[outer]:
        A[:, row] = basis[q][:, 1] * scale[q][:, None]
        rhs[:, row] = -outer_load[q][:, 0] / (D if q in ("Mr", "Q") else 1) * scale[q]
        row += 1
    C = np.linalg.solve(A, rhs[:, :, None])[:, :, 0]

    r = sample_radii(a, b)
    at = homogeneous(r, a[:, None], nu[:, None])
    part = load_part(load, r, a, ro, value, nu, D)
    extremes = np.empty((n, len(QUANTITIES)))
    for j, q in enumerate(QUANTITIES):
        x = np.einsum("nmk,nk->nm", at[q], C)
        if q in ("Mr", "Mt", "Q"):
            x *= D[:, None]
        extremes[:, j] = np.abs(x + part[q]).max(1)
    return extremes


def group_arrays(plates):
    """The plates by group, each group's values as arrays, with the plates' places in the list."""
    by_group = defaultdict(list)
    for i, (group, *_) in enumerate(plates):
        by_group[group].append(i)
    groups = {}
    for group, members in by_group.items():
        values = {key: np.array([plates[i][1][key] for i in members])
                  for key in ("a", "b", "t", "E", "nu", "ro", "value")}
        groups[group] = (np.array(members), values)
    return groups


def solve_all(groups, count, chunk=4096):
    """The extremes of every plate, in the plates' order; chunks keep the arrays in cache."""
    extremes = np.empty((count, len(QUANTITIES)))
    for group, (members, values) in groups.items():
        for start in range(0, members.size, chunk):
            part = {key: x[start : start + chunk] for key, x in values.items()}
            extremes[members[start : start + chunk]] = solve_group(group, part)
    return extremes


def check(plates, extremes, cli, subset, seed, tolerance):
    """Solves a random subset with orbex-cli and compares; True when every figure agrees."""
    rng = random.Random(seed)
    chosen = sorted(rng.sample(range(len(plates)), min(subset, len(plates))))
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "subset.jsonl")
        with open(path, "w", encoding="utf-8") as f:
            f.writelines(plates[i][3] for i in chosen)
        try:
            run = subprocess.run([cli, "--batch", path, "--summary", "--jobs", "1"], capture_output=True, text=True)
        except OSError as error:
            print(f"cannot run {cli}: {error}")
            return False
    records = [json.loads(text) for text in run.stdout.splitlines() if text.strip()]
    if len(records) != len(chosen):
        print(f"orbex-cli printed {len(records)} records for {len(chosen)} plates (exit {run.returncode}): "
              f"{run.stderr.strip()[:500]}")
        return False
    worst, refused = (0.0, None), 0
    for i, record in zip(chosen, records):
        if not record.get("accepted"):
            refused += 1
            print(f"orbex-cli refused line {plates[i][2]}: {record.get('error') or record.get('messages')}")
            continue
        engine = np.array([record["extremes"][q]["scale"] for q in QUANTITIES])
        v = plates[i][1]
        D = record["plate"]["D"]
        # A quantity that is zero all over the plate (no shear under a solid plate's line moment) is its
        # round-off on either side: it is judged against the plate's other figures, carried to its units.
        to_moment = np.array([D / v["a"] ** 2, D / v["a"], 1, 1, v["a"]])
        plate_scale = (engine * to_moment).max() / to_moment
        difference = np.abs(extremes[i] - engine) / np.maximum(engine, 1e-3 * plate_scale)
        j = int(difference.argmax())
        if difference[j] > worst[0] or worst[1] is None:
            worst = (float(difference[j]), (i, j, extremes[i][j], engine[j]))
    if worst[1] is None:
        print("orbex-cli solved none of the plates")
        return False
    i, j, peer, engine = worst[1]
    group, _, number, _ = plates[i]
    print(f"checked {len(chosen) - refused} plates against orbex-cli --summary; worst: line {number} "
          f"{'/'.join(group)} max|{QUANTITIES[j]}| peer {peer:.17g} orbex-cli {engine:.17g} "
          f"(relative {worst[0]:.3g}, tolerance {tolerance:g})")
    return refused == 0 and worst[0] <= tolerance


def log_uniform(rng, low, high):
    return low * (high / low) ** rng.random()


def make_plates(count, seed):
    """count random plates orbex-cli accepts: every reachable selection of the solved loads, equally often."""
    rng = random.Random(seed)
    selections = [("annular", inner, outer, load) for inner in EDGES for outer in EDGES for load in SOLVED_LOADS
                  if reachable("annular", inner, outer, load)]
    selections += [("solid", "free", outer, load) for outer in ("simple", "fixed") for load in SOLVED_LOADS
                   if reachable("solid", "free", outer, load)]
    materials = [None, None, ("30.0e+06", "0.3"), ("1.04e+07", "0.33"), ("1.65e+07", "0.34"), ("2.9e+07", "0.29")]
    values = {"lineload": (1, 1000), "uniform": (1, 500), "linear": (1, 500), "parabolic": (1, 500),
              "linemoment": (1, 1000), "slope": (1e-4, 1e-2), "deformation": (1e-4, 1e-2)}
    def text(x):  # four digits, as typed
        return f"{x:.4g}"

    made = 0
    while made < count:
        plate, inner, outer, load = rng.choice(selections)
        a = log_uniform(rng, 1, 40)
        b = a * rng.uniform(0.05, 0.9) if plate == "annular" else 0.0
        t = (a - b) * log_uniform(rng, 0.005, 0.24)
        if plate == "solid" and load in PRESSURES and rng.random() < 0.25:
            ro = 0.0
        else:
            ro = b + (a - b) * rng.uniform(0.02, 0.98)
        value = log_uniform(rng, *values[load]) * (-1 if rng.random() < 0.2 else 1)
        line = {"plate": plate, "inner": inner, "outer": outer, "load": load, "a": text(a), "t": text(t),
                "ro": text(ro), "value": text(value)}
        if plate == "annular":
            line["b"] = text(b)
        material = rng.choice(materials)
        if material:
            line["E"], line["nu"] = material
        # The four digits must keep the plate inside what the checks accept, the load strictly inside it.
        a32, b32, t32, ro32 = (as_float(line.get(key, "0")) for key in ("a", "b", "t", "ro"))
        if not (b32 < ro32 < a32 or (ro32 == 0 and load in PRESSURES)) or 4 * t32 >= a32 - b32:
            continue
        print(json.dumps(line))
        made += 1


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("plates", nargs="?", help="a batch file of plates (JSON lines)")
    parser.add_argument("--check", metavar="ORBEX_CLI", help="compare a random subset with this orbex-cli")
    parser.add_argument("--subset", type=int, default=300, help="plates compared by --check (300)")
    parser.add_argument("--seed", type=int, default=1, help="which subset --check draws (1)")
    parser.add_argument("--tolerance", type=float, default=1e-6, help="largest relative difference (1e-6)")
    parser.add_argument("--make", nargs=2, type=int, metavar=("N", "SEED"), help="write N random plates")
    args = parser.parse_args()
    if args.make:
        make_plates(*args.make)
        return 0
    if not args.plates:
        parser.error("give a batch file of plates, or --make N SEED")

    started = time.perf_counter()
    plates, skipped = read_plates(args.plates)
    groups = group_arrays(plates)
    read_time = time.perf_counter() - started
    started = time.perf_counter()
    extremes = solve_all(groups, len(plates))
    solve_time = max(time.perf_counter() - started, 1e-9)

    for group, (members, _) in sorted(groups.items()):
        print(f"{members.size:8d}  {' '.join(group)}")
    for why, n in sorted(skipped.items()):
        print(f"{n:8d}  left out: {why}")
    print(f"{len(plates)} plates in {len(groups)} groups, {sum(skipped.values())} left out")
    if not plates:
        return 1
    print(f"reading and grouping: {read_time:.3f} s; solving: {solve_time:.3f} s, "
          f"{len(plates) / solve_time:.0f} plates/s")
    if not np.isfinite(extremes).all():
        print("some extremes are not finite")
        return 1
    if args.check:
        return 0 if check(plates, extremes, args.check, args.subset, args.seed, args.tolerance) else 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
