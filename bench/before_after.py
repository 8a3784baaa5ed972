"""What the before/after benchmarks (bench/*_before_after.sh) share: the benchmark programs of this
tree and of an earlier one run side by side, a row's instructions counted under callgrind, rows or
whole programs timed in turns, and the table of the two sides with its limit check.

A row of a script is a tuple whose first two items are its program and its benchmark's name."""
import concurrent.futures
import json
import os
import re
import subprocess
import sys
import tempfile

SIDES = ("before", "after")


def turns(round_):
    """The sides in the order of a round: the earlier tree first in even rounds, last in odd ones."""
    return SIDES if round_ % 2 == 0 else SIDES[::-1]


def listed(program, pattern):
    """The names of the program's benchmarks that the filter pattern selects."""
    out = subprocess.run([program, "--benchmark_list_tests=true", "--benchmark_filter=" + pattern],
                         check=True, capture_output=True, text=True).stdout
    return out.split()


def _first_of_each_key(pairs):
    """A row's fields, the benchmark's own before a counter of the same name (an inversion's iterations)."""
    fields = {}
    for key, value in pairs:
        fields.setdefault(key, value)
    return fields


def benchmark_rows(side, name, output, own_fields_first=False):
    """The rows of a benchmark program's JSON output, without aggregates; exits when it ran no
    benchmark or a row reports an error. A counter named as one of the row's own fields (an
    inversion's iterations) takes the field's place, unless own_fields_first."""
    hook = _first_of_each_key if own_fields_first else None
    rows = json.loads(output, object_pairs_hook=hook)["benchmarks"] if output.strip() else []
    if not rows:
        sys.exit(f"{side}: {name}: the program ran no such benchmark")
    for row in rows:
        if row.get("error_occurred"):
            sys.exit(f"{side}: {row['name']}: {row.get('error_message')}")
    return [row for row in rows if row.get("run_type") == "iteration"]


def milliseconds(row, key="real_time"):
    """A row's wall time in ms (key "cpu_time": the time its process ran on a processor)."""
    return row[key] * {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[row["time_unit"]]


def program_total(report):
    """The instructions a callgrind report counted in all."""
    return int(re.search(r"^\s*([\d,]+)\s.*PROGRAM TOTALS", report, re.M).group(1).replace(",", ""))


def inclusive_cost(report, function):
    """The instructions a report counted inside the named function and what it called."""
    return sum(int(m.group(1).replace(",", ""))
               for m in re.finditer(r"^\s*([\d,]+)\s.*:" + re.escape(function) + r"\(", report, re.M))


def _timed_run(side, program, name, only, folder):
    """One run of the benchmark `name` alone (the filter `only`) in a process of its own, with TMPDIR
    the folder: its row and the process's peak memory (MiB)."""
    # PIN_CORE: the core every timed run is held to (taskset), so that the rounds share one core.
    pinned = ["taskset", "-c", os.environ["PIN_CORE"]] if os.environ.get("PIN_CORE") else []
    with tempfile.TemporaryFile() as output:
        process = subprocess.Popen(pinned + [program, only, "--benchmark_format=json"],
                                   stdout=output, stderr=subprocess.DEVNULL, env=dict(os.environ, TMPDIR=folder))
        _, status, usage = os.wait4(process.pid, 0)
        process.returncode = os.waitstatus_to_exitcode(status)
        output.seek(0)
        text = output.read().decode()
    if process.returncode != 0:
        sys.exit(f"{side}: {name}: status {process.returncode}")
    (row,) = benchmark_rows(side, name, text)
    return row, usage.ru_maxrss / 1024.0


def programs_in_turns(programs, rounds):
    """The two programs ({side: program}) run whole, in turns, for `rounds` rounds:
    {side: [the benchmark rows of each run]}."""
    runs = {side: [] for side in SIDES}
    for round_ in range(rounds):
        for side in turns(round_):
            out = subprocess.run([programs[side], "--benchmark_format=json"], check=True, capture_output=True,
                                 text=True).stdout
            runs[side].append(benchmark_rows(side, programs[side], out))
    return runs


def print_table(entries, name_width, ir_width, ms_decimals, extra_columns, limit):
    """The table of the rows, each entry (name, {side: instructions}, {side: ms}, [its extra columns'
    texts]), the extra columns given as (heading, width); a row whose instructions after are more
    than `limit` times those before is marked SLOWER. Returns whether one is."""
    print(f"{'':{name_width}} {'Ir before':>{ir_width}} {'Ir after':>{ir_width}} {'ratio':>6} {'ms before':>10}"
          f" {'ms after':>9} {'ratio':>6}" + "".join(f" {heading:>{width}}" for heading, width in extra_columns))
    failed = False
    for name, ir, ms, extras in entries:
        ir_ratio, ms_ratio = ir["after"] / ir["before"], ms["after"] / ms["before"]
        slower = ir_ratio > limit
        failed = failed or slower
        print(f"{name:{name_width}} {ir['before']:{ir_width},.0f} {ir['after']:{ir_width},.0f} {ir_ratio:6.3f}"
              f" {ms['before']:10.{ms_decimals}f} {ms['after']:9.{ms_decimals}f} {ms_ratio:6.3f}" +
              "".join(f" {text:>{width}}" for text, (_, width) in zip(extras, extra_columns)) +
              ("  SLOWER" if slower else ""))
    return failed


class Comparison:
    """A before/after script's command line (bench/earlier_tree.sh's compare_with_earlier): the
    folders of the two sides' bench programs, the earlier commit or build folder named, the callgrind
    runs at once (jobs) and the timed rounds; and how a row names its benchmark: `name_end` ends the
    filter that runs it alone, "$" where a row names it in full, "(/|$)" where it leaves out what the
    library adds after a slash (/real_time, /manual_time). The filter is part of the benchmark's
    command line, whose length moves the heap and so the instructions counted by a few hundred: a
    script keeps its form so that its counts stay comparable from run to run."""

    def __init__(self, name_end):
        if sys.argv[1] == "--earlier-trees":
            # bench/earlier_tree.sh's compare_with_earlier_trees: this tree's folder, the jobs, the
            # rounds, then each earlier commit (or build folder) named with its folder; the sides are
            # those names in that order, then "after".
            after, jobs, rounds, *named = sys.argv[2:]
            earlier = dict(zip(named[::2], named[1::2]))
            self.sides = (*earlier, "after")
            self.folders = {**earlier, "after": after}
            self.earlier = ", ".join(earlier)
        else:
            before, after, self.earlier, jobs, rounds = sys.argv[1:6]
            self.sides = SIDES
            self.folders = {"before": before, "after": after}
        self.jobs, self.rounds = int(jobs), int(rounds)
        self.name_end = name_end

    def turns(self, round_):
        """The sides in the order of a round, each first in turn (for two sides: `turns`)."""
        first = round_ % len(self.sides)
        return self.sides[first:] + self.sides[:first]

    def program(self, side, program):
        return os.path.join(self.folders[side], program)

    def only(self, name):
        """The filter that runs the benchmark `name` alone."""
        return "--benchmark_filter=^" + re.escape(name) + self.name_end

    def callgrind_report(self, side, program, name, functions, bench_function, iterations=1, dump_after=None):
        """Runs the benchmark `name` of the side's program under callgrind for two repetitions of one
        iteration (or of the iterations its registration fixes), collecting inside `functions` only
        and dumping the count after each call of the benchmark function (of the anonymous namespace in
        orva), so that the program's start and its one-time set-up are left out. Returns
        callgrind_annotate's report of the second repetition (inclusive costs beside each function)
        and the benchmark's rows. With `dump_after` (a function pattern) the count is dumped after
        each call of that function instead, and the report is of the last dump: the last call's work
        since the call before, where the benchmark function's set-up calls it too."""
        with tempfile.TemporaryDirectory() as folder:
            out = os.path.join(folder, "callgrind.out")
            last_dump = dump_after is not None
            dump_after = dump_after or f"orva::(anonymous namespace)::{bench_function}(*"
            run = subprocess.run(
                ["valgrind", "--tool=callgrind", f"--callgrind-out-file={out}"] +
                [f"--toggle-collect={function}" for function in functions] +
                [f"--dump-after={dump_after}", self.program(side, program),
                 self.only(name), "--benchmark_min_time=0.001", "--benchmark_repetitions=2",
                 "--benchmark_format=json"],
                capture_output=True, text=True, env=dict(os.environ, TMPDIR=folder))
            if run.returncode != 0:
                sys.exit(f"{side}: {name} under callgrind: status {run.returncode}\n{run.stderr[-2000:]}")
            rows = benchmark_rows(side, name, run.stdout, own_fields_first=True)
            if any(r["iterations"] != iterations for r in rows):
                sys.exit(f"{side}: {name}: not {iterations} iteration(s) under callgrind")
            dumps = sorted(int(f.rsplit(".", 1)[1]) for f in os.listdir(folder) if re.fullmatch(r"callgrind\.out\.\d+", f))
            dump = dumps[-1] if last_dump and dumps else 2
            if dump not in dumps:
                sys.exit(f"{side}: {name}: callgrind made no count of the second repetition")
            report = subprocess.run(["callgrind_annotate", "--inclusive=yes", "--threshold=100", f"{out}.{dump}"],
                                    check=True, capture_output=True, text=True).stdout
        if program_total(report) == 0:
            sys.exit(f"{side}: {name}: no instructions counted inside {', '.join(functions)}")
        return report, rows

    def on_both_sides(self, rows, count):
        """count(side, row) of every row on every side, `jobs` at a time: {(side, name): its result}."""
        with concurrent.futures.ThreadPoolExecutor(max_workers=self.jobs) as pool:
            futures = {(side, row[1]): pool.submit(count, side, row) for row in rows for side in self.sides}
            return {key: future.result() for key, future in futures.items()}

    def rows_in_turns(self, rows):
        """Each row run alone, one process a run, on every side in turns for the rounds, the runs
        sharing one temporary folder (TMPDIR) where the benchmarks may leave the inputs they make:
        {(side, name): [(its benchmark row, the process's peak memory in MiB) of each round]}."""
        runs = {}
        with tempfile.TemporaryDirectory() as folder:
            for round_ in range(self.rounds):
                for program, name, *_ in rows:
                    for side in self.turns(round_):
                        run = _timed_run(side, self.program(side, program), name, self.only(name), folder)
                        runs.setdefault((side, name), []).append(run)
        return runs
