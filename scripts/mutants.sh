#!/usr/bin/env bash
# Deliberate faults, one at a time: does the suite notice each of them?
#
#   bash scripts/mutants.sh [NAME...]
#
# Each scripts/mutants/NAME.patch is one small deliberate fault; its first
# line names the test programs that should catch it ("tests: app board" runs
# ardwyn_app_tests and ardwyn_board_tests). The working tree (uncommitted
# changes included) is copied to a scratch folder, built once with ccache,
# checked to pass unmutated, and then every fault is applied, built
# incrementally, tested and reverted. The report lists which faults the tests
# let through; the exit status is 1 when any was let through.
#
# A developer tool, not part of CI. Environment:
#   MUTANTS_DIR   scratch folder (default /tmp/ardwyn-mutants-$USER); reused
#                 between runs so later runs build incrementally
#   MUTANTS_JOBS  build jobs (default 2)
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
scratch=${MUTANTS_DIR:-/tmp/ardwyn-mutants-${USER:-dev}}
jobs=${MUTANTS_JOBS:-2}
build=$scratch/src/build/release

if [ $# -gt 0 ]; then
    names=("$@")
else
    names=()
    for f in "$repo"/scripts/mutants/*.patch; do names+=("$(basename "$f" .patch)"); done
fi

log() { printf '%s\n' "$*" >&2; }

# --- The scratch copy ------------------------------------------------------------
mkdir -p "$scratch/src"
# Only files whose content changed are replaced, and they get the current
# time: a later build of the reused copy then rebuilds exactly what changed.
rm -rf "$scratch/stage"
mkdir -p "$scratch/stage"
(cd "$repo" && git ls-files --cached --others --exclude-standard -z) |
    (cd "$repo" && tar --null -T - -cf -) | (cd "$scratch/stage" && tar -xf -)
(cd "$scratch/stage" && find . -type f -printf '%P\n') | while IFS= read -r f; do
    if ! cmp -s "$scratch/stage/$f" "$scratch/src/$f"; then
        mkdir -p "$(dirname "$scratch/src/$f")"
        cp "$scratch/stage/$f" "$scratch/src/$f"
    fi
done
rm -rf "$scratch/stage"
# Files that left the tree must leave the copy too, or a stale source would build.
(cd "$repo" && git ls-files --cached --others --exclude-standard) | sort >"$scratch/wanted"
(cd "$scratch/src" && find . -path ./build -prune -o -type f -printf '%P\n') | sort >"$scratch/present"
comm -13 "$scratch/wanted" "$scratch/present" | (cd "$scratch/src" && xargs -r rm -f --)

export CMAKE_CXX_COMPILER_LAUNCHER=ccache CCACHE_BASEDIR=$scratch/src
if [ ! -f "$build/build.ninja" ]; then
    # The same preset as a developer's build, so ccache finds their objects.
    (cd "$scratch/src" && cmake --preset release) >"$scratch/configure.log" 2>&1 ||
        { log "configure failed: $scratch/configure.log"; exit 2; }
fi

testsOf() { sed -n '1s/^tests://p' "$1"; }

# Builds and runs the named test programs; 0 when all pass.
runTests() {
    local programs=$1 out=$2 targets=() p
    for p in $programs; do targets+=("ardwyn_${p}_tests"); done
    if ! cmake --build "$build" -j "$jobs" --target "${targets[@]}" >"$out.build" 2>&1; then
        return 2
    fi
    for p in $programs; do
        if ! (cd "$build" && timeout 900 "tests/ardwyn_${p}_tests" --gtest_brief=1) \
            >>"$out" 2>&1; then
            return 1
        fi
    done
    return 0
}

# --- Baseline: the unmutated tree must pass, or the report means nothing -----------
all=""
for n in "${names[@]}"; do
    patch=$repo/scripts/mutants/$n.patch
    [ -f "$patch" ] || { log "no such fault: $n"; exit 2; }
    all="$all $(testsOf "$patch")"
done
all=$(printf '%s\n' $all | sort -u | tr '\n' ' ')
log "baseline: building and running $all"
mkdir -p "$scratch/logs"
rm -f "$scratch/logs/"*
if ! runTests "$all" "$scratch/logs/baseline"; then
    log "the unmutated tree does not pass; see $scratch/logs/baseline*"
    exit 2
fi

# --- One fault at a time --------------------------------------------------------------
letThrough=0
printf '%-40s %s\n' "fault" "result"
for n in "${names[@]}"; do
    patch=$repo/scripts/mutants/$n.patch
    out=$scratch/logs/$n
    if ! (cd "$scratch/src" && git apply "$patch") 2>"$out.apply"; then
        printf '%-40s %s\n' "$n" "does not apply (refresh the patch)"
        continue
    fi
    set +e
    runTests "$(testsOf "$patch")" "$out"
    status=$?
    set -e
    (cd "$scratch/src" && git apply -R "$patch")
    case $status in
        0)
            printf '%-40s %s\n' "$n" "LET THROUGH"
            letThrough=$((letThrough + 1))
            ;;
        1) printf '%-40s %s\n' "$n" "caught ($(grep -m1 -o '\[  FAILED  \] [^ ]*' "$out" | cut -c14-))" ;;
        *) printf '%-40s %s\n' "$n" "does not build (see $out.build)" ;;
    esac
done
# Leave the copy unmutated and built, for the next run.
cmake --build "$build" -j "$jobs" --target $(for p in $all; do printf 'ardwyn_%s_tests ' "$p"; done) \
    >/dev/null 2>&1 || true
log "$letThrough of ${#names[@]} faults let through"
[ "$letThrough" -eq 0 ]
