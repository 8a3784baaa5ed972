"""What the writers of the late-step tables (make_late_step_reference.py,
make_resistive_basement_reference.py) share: the decays of their circular loops computed with empymod
(make_land_tem_reference.py's `impulse`) and the header of rows of the late-step table's form."""
import argparse
import concurrent.futures
import os

import numpy as np

import make_land_tem_reference as land


def as_float(values):
    """The values as the test's floats hold them."""
    return [float(np.float32(v)) for v in values]


def log_gates(first, decades, per_decade):
    """Gates (ms) from `first` over `decades` decades, `per_decade` a decade, as the test's floats."""
    return as_float(first * 10.0 ** (k / per_decade) for k in range(decades * per_decade + 1))


def write_rows(file, models, results):
    """The rows of a table: model name, coincident or not, resistivities, thicknesses, radius, values."""
    for (name, kind, rho, thickness, radius), values in zip(models, results):
        file.write(f"      {{\"{name}\", {'true' if kind == land.COINCIDENT else 'false'},\n"
                   f"       {{{', '.join(land.c_float(r, 9) for r in as_float(rho))}}},\n"
                   f"       {{{', '.join(land.c_float(h, 9) for h in as_float(thickness))}}},\n"
                   f"       {radius:.1f},\n       {{")
        file.write(",\n        ".join(", ".join(f"{v:.10e}" for v in values[i:i + 5]) for i in range(0, len(values), 5)))
        file.write("}},\n")


def response(kind, rho, thickness, radius, times):
    return land.impulse(kind, radius, as_float(rho), as_float(thickness), np.array(times))


def main(header, head, table_function, models, times):
    """Computes the decays of the models (name, loop, resistivities, thicknesses, radius) at the times
    (s), --jobs N of them at once, and writes the header of this folder: `head`, then the function
    `table_function` that returns their rows, closing the namespace that `head` opens."""
    parser = argparse.ArgumentParser()
    parser.add_argument("--jobs", type=int, default=2)
    args = parser.parse_args()
    with concurrent.futures.ProcessPoolExecutor(max_workers=args.jobs) as pool:
        results = list(pool.map(response, *zip(*[(kind, rho, h, r, times) for _, kind, rho, h, r in models])))

    with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), header), "w") as file:
        file.write(head)
        file.write(f"inline const std::vector<LateStepReference>& {table_function}() {{\n")
        file.write("  static const std::vector<LateStepReference> rows = {\n")
        write_rows(file, models, results)
        file.write("  };\n  return rows;\n}\n\n}  // namespace orva::testing_support\n")
