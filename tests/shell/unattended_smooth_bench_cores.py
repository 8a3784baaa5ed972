#!/usr/bin/env python3
"""The unattended SMOOTH bench run under a mask of two cores, as `taskset -c` runs it: it counts the
cores the process is granted, as the program does for its workers, not the machine's, and wants
its speed-up of those (0.7 times 2). Its line of 12 soundings is run; the bench must also find both
runs' database files the same. Exits 77 (skipped) where fewer than two cores are granted."""

import json
import os
import subprocess
import sys
import tempfile

SKIPPED = 77


def main():
    bench = os.path.abspath(sys.argv[1])
    allowed = sorted(os.sched_getaffinity(0))
    if len(allowed) < 2:
        print("fewer than two cores are granted: nothing to mask")
        return SKIPPED
    two = set(allowed[:2])
    environment = {name: value for name, value in os.environ.items() if name != "ORVA_THREADS"}
    with tempfile.TemporaryDirectory() as folder:
        report = os.path.join(folder, "bench.json")
        run = subprocess.run(
            [bench, "--benchmark_filter=/12/", "--benchmark_out=" + report, "--benchmark_out_format=json"],
            preexec_fn=lambda: os.sched_setaffinity(0, two), env=environment, cwd=folder,
            capture_output=True, text=True, timeout=600)
        if run.returncode != 0:
            print("the bench failed:", run.returncode, run.stdout, run.stderr)
            return 1
        with open(report) as file:
            rows = json.load(file)["benchmarks"]
    if len(rows) != 1 or rows[0].get("error_occurred"):
        print("the line of 12 did not run:", rows)
        return 1
    row = rows[0]
    print("cores", row["cores"], "speedup_wanted", row["speedup_wanted"], "same_bytes", row["same_bytes"])
    if row["cores"] != 2 or abs(row["speedup_wanted"] - 1.4) > 1e-9 or row["same_bytes"] != 1:
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
