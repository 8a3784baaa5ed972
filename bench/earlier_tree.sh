# Sourced by the before/after benchmarks (bench/*_before_after.sh): the earlier commit's tree
# exported (git archive) into a temporary folder, removed when the script exits, the benchmark's
# source copied into it, and its program built in both trees, each with its own compiler-cache base.
#
# earlier_tree_build <commit> <build folder> <jobs> <benchmarks> [cmake options...]
# (<benchmarks>: one name, or several in one word separated by blanks) sets EARLIER to the earlier
# tree; the programs are <tree>/<build folder>/bench/<benchmark>.
earlier_tree_build() {
  local base=$1 dir=$2 jobs=$3 bench
  local -a benches
  read -r -a benches <<<"$4"
  shift 4
  EARLIER=$(mktemp -d)
  trap 'rm -rf "$EARLIER"' EXIT
  git archive "$base" | tar -x -C "$EARLIER"
  for bench in "${benches[@]}"; do cp "bench/$bench.cpp" "$EARLIER/bench/"; done
  export CCACHE_NOHASHDIR=1
  local tree
  for tree in "$PWD" "$EARLIER"; do
    (cd "$tree" && export CCACHE_BASEDIR="$tree" &&
       cmake -S . -B "$dir" -G Ninja "$@" >/dev/null &&
       cmake --build "$dir" -j "$jobs" --target "${benches[@]}" >/dev/null)
  done
}

# earlier_bench_folder <earlier commit | earlier build folder> <build folder> <jobs> <benchmarks>
# [cmake options...] sets BEFORE_FOLDER to the folder of the earlier tree's bench programs: those of
# an earlier tree's build folder as they are, or those earlier_tree_build makes of a commit. This
# tree's programs are <build folder>/bench/<benchmark> either way.
earlier_bench_folder() {
  local earlier=$1 dir=$2 jobs=$3 benches=$4
  shift 4
  if [[ -d $earlier ]]; then
    BEFORE_FOLDER=$(cd "$earlier" && pwd)/bench
    (export CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=1 &&
       cmake -S . -B "$dir" -G Ninja "$@" >/dev/null &&
       cmake --build "$dir" -j "$jobs" --target $benches >/dev/null)
  else
    earlier_tree_build "$earlier" "$dir" "$jobs" "$benches" "$@"
    BEFORE_FOLDER=$EARLIER/$dir/bench
  fi
}
