#!/usr/bin/env python3
"""Times ORVA's frequency-EM and DC resistivity XYZ imports against pandas.read_csv of the same bytes,
in one run on one machine, and prints the ratios (pandas time / ORVA time; at least 1.0 is the
target).

    python3 bench/xyz_vs_pandas.py [build/bench/bench]

The folder holds the benchmark program xyz_import_bench (tools/bench builds it in build/bench), which
writes the file it imports, 10,000 stations on 100 lines with 10 frequencies, tab-separated like the
MaxMin sample, into the temporary folder as orva_xyz_bench.XYZ. pandas reads the file's bytes as
tab-separated values with no header and 22 fixed column names, passing over the "/" header records
as comments: it only splits and converts the fields (the LINE records come out as rows of missing
values), where ORVA also cleans and classifies every record, checks every value, splits the lines at
turns and builds the soundings with their starting models and the profiles.

The DC case: xyz_dc_import_bench writes orva_xyz_dc_bench.XYZ, 10,000 stations on 100 LINE records
with 20 spacings in an "/AB/2:" header, blank-separated; pandas reads it as blank-separated values
with 24 fixed column names, "/" records as comments.

Each side runs in several processes in turn (ORVA's program, then Python processes of their own for
pandas), and the median and the best of the processes' medians are printed: how fast a process
allocates depends on what it freed before, which differs from one process to the next. ORVA's
programs keep the memory they free (base/freed_memory.h); pandas is timed as Python runs it and with
the same allocator settings given through GLIBC_TUNABLES.
"""
import io
import json
import os
import subprocess
import sys
import tempfile

import pandas

from peer_timing import FREED_MEMORY_KEPT, PROCESSES, Times, orva_times, print_spread_against_pandas, \
    spread_across_processes, times_per_call

# What pandas reads of each case: the file the bench leaves and read_csv's separator and column names.
READS = {
    "fem": ("orva_xyz_bench.XYZ", "\t", [f"c{k}" for k in range(22)]),
    "dc": ("orva_xyz_dc_bench.XYZ", r"\s+", [f"c{k}" for k in range(24)]),
}


def file_bytes(case):
    with open(os.path.join(tempfile.gettempdir(), READS[case][0]), "rb") as file:
        return file.read()


def pandas_times(case):
    """pandas's Times of the case in this process."""
    _, separator, columns = READS[case]
    data = file_bytes(case)
    return times_per_call(
        lambda: pandas.read_csv(io.BytesIO(data), sep=separator, header=None, names=columns, comment="/"))


# How pandas runs: as Python runs it, and with the allocator set as ORVA's programs set it
# (base/freed_memory.h), so that both sides keep the memory they free.
PANDAS_ENVIRONMENTS = {
    "pandas as is": {},
    "pandas, freed memory kept": {"GLIBC_TUNABLES": FREED_MEMORY_KEPT},
}


def compare(what, program, case):
    orva_runs = []
    pandas_runs = {how: [] for how in PANDAS_ENVIRONMENTS}
    for _ in range(PROCESSES):
        orva_runs.append(orva_times(program))
        for how, environment in PANDAS_ENVIRONMENTS.items():
            output = subprocess.run([sys.executable, __file__, "--pandas", case], check=True, capture_output=True,
                                    text=True, env={**os.environ, **environment}).stdout
            pandas_runs[how].append({"read_csv": Times(**json.loads(output))})
    print_spread_against_pandas(what, spread_across_processes(orva_runs),
                                {how: spread_across_processes(runs)["read_csv"] for how, runs in pandas_runs.items()},
                                len(file_bytes(case)), pandas.__version__)


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "--pandas":
        print(json.dumps(pandas_times(sys.argv[2])._asdict()))
        return
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join("build", "bench", "bench")
    os.environ.setdefault("QT_QPA_PLATFORM", "offscreen")
    compare("XYZ frequency-EM import", os.path.join(folder, "xyz_import_bench"), "fem")
    print()
    compare("XYZ DC resistivity import", os.path.join(folder, "xyz_dc_import_bench"), "dc")


if __name__ == "__main__":
    main()
