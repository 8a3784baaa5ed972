# Sourced by the before/after benchmarks (bench/*_before_after.sh): the earlier commit's tree
# exported (git archive) into a temporary folder, removed when the script exits, the benchmark's
# source copied into it (with the bench/ headers it includes that the earlier tree has not; those it
# has stay its own, as they go with its code), and its program built in both trees, each with its own
# compiler-cache base.
#
# earlier_tree_build <commit> <build folder> <jobs> <benchmarks> [cmake options...]
# (<benchmarks>: one name, or several in one word separated by blanks) sets EARLIER to the earlier
# tree; the programs are <tree>/<build folder>/bench/<benchmark>.
earlier_tree_build() {
  local base=$1 dir=$2 jobs=$3 benches=$4
  shift 4
  earlier_tree_export "$base" "$benches"
  local tree
  for tree in "$PWD" "$EARLIER"; do
    tree_build "$tree" "$dir" "$jobs" "$benches" "$@"
  done
}

# earlier_tree_export <commit> <benchmarks> sets EARLIER to a new temporary folder holding the
# commit's tree with the benchmarks' sources (and the bench/ headers they include that it has not);
# every folder it made is removed when the script exits.
EARLIER_TREES=()
earlier_tree_export() {
  local base=$1 bench header
  local -a benches
  read -r -a benches <<<"$2"
  EARLIER=$(mktemp -d)
  EARLIER_TREES+=("$EARLIER")
  trap 'rm -rf "${EARLIER_TREES[@]}"' EXIT
  git archive "$base" | tar -x -C "$EARLIER"
  for bench in "${benches[@]}"; do
    cp "bench/$bench.cpp" "$EARLIER/bench/"
    for header in $(sed -n 's|^#include "\(bench/[^"]*\.h\)"$|\1|p' "bench/$bench.cpp"); do
      if [[ -f $header && ! -e $EARLIER/$header ]]; then cp "$header" "$EARLIER/bench/"; fi
    done
  done
}

# tree_build <tree> <build folder> <jobs> <benchmarks> [cmake options...] builds the benchmarks'
# programs in the tree with its own compiler-cache base.
tree_build() {
  local tree=$1 dir=$2 jobs=$3
  local -a benches
  read -r -a benches <<<"$4"
  shift 4
  (cd "$tree" && export CCACHE_BASEDIR="$tree" CCACHE_NOHASHDIR=1 &&
     cmake -S . -B "$dir" -G Ninja "$@" >/dev/null &&
     cmake --build "$dir" -j "$jobs" --target "${benches[@]}" >/dev/null)
}

# compare_with_earlier <earlier commit | earlier build folder> <benchmarks> builds the benchmarks as the
# shared build is (RelWithDebInfo without debug information, so the compiler cache serves the earlier
# tree), JOBS at once (default 3): in this tree, and from a commit by earlier_tree_build, where an
# earlier tree's build folder's programs are used as they are. Then it runs the Python program on its
# standard input from the top of this tree with the earlier tree's bench folder, this tree's, the
# earlier commit or folder named, JOBS and ROUNDS (default 5), which bench/before_after.py's
# Comparison reads.
compare_with_earlier() {
  local earlier=$1 benches=$2 before
  local -a options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVA_DEBUG_INFO=none)
  if [[ -d $earlier ]]; then
    before=$(cd "$earlier" && pwd)/bench
    (export CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=1 &&
       cmake -S . -B build/release -G Ninja "${options[@]}" >/dev/null &&
       cmake --build build/release -j "${JOBS:-3}" --target $benches >/dev/null) </dev/null
  else
    earlier_tree_build "$earlier" build/release "${JOBS:-3}" "$benches" "${options[@]}" </dev/null
    before=$EARLIER/build/release/bench
  fi
  /usr/bin/python3 - "$before" build/release/bench "$earlier" "${JOBS:-3}" "${ROUNDS:-5}"
}

# compare_with_earlier_trees <earlier commits or build folders, in one word separated by blanks>
# <benchmarks>: compare_with_earlier with several earlier trees at once, each built (or its build
# folder's programs used, a folder named NAME=FOLDER to be shown as NAME) as there; the Python program gets "--earlier-trees", this tree's bench
# folder, JOBS, ROUNDS and each earlier tree's name with its bench folder, which
# bench/before_after.py's Comparison reads as one side each.
compare_with_earlier_trees() {
  local benches=$2 earlier
  local -a options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVA_DEBUG_INFO=none) named=() trees
  read -r -a trees <<<"$1"
  tree_build "$PWD" build/release "${JOBS:-3}" "$benches" "${options[@]}" </dev/null
  for earlier in "${trees[@]}"; do
    if [[ $earlier == *=* && -d ${earlier#*=} ]]; then
      named+=("${earlier%%=*}" "$(cd "${earlier#*=}" && pwd)/bench")
    elif [[ -d $earlier ]]; then
      named+=("$earlier" "$(cd "$earlier" && pwd)/bench")
    else
      earlier_tree_export "$earlier" "$benches"
      tree_build "$EARLIER" build/release "${JOBS:-3}" "$benches" "${options[@]}" </dev/null
      named+=("$earlier" "$EARLIER/build/release/bench")
    fi
  done
  /usr/bin/python3 - --earlier-trees build/release/bench "${JOBS:-3}" "${ROUNDS:-5}" "${named[@]}"
}
