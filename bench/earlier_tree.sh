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
