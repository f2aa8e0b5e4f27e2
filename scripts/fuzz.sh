#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ (clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) in build/fuzz and runs each one.
#
#   bash scripts/fuzz.sh                   every target for 60 seconds
#   bash scripts/fuzz.sh -t 600            every target for 600 seconds
#   bash scripts/fuzz.sh -n 10000000       every target for 10 million inputs
#   bash scripts/fuzz.sh -n 10000000 -t 3600   ... or an hour, whichever is first
#   bash scripts/fuzz.sh fuzz_gms fuzz_val only the targets named
#   -j N                                   targets running side by side
#                                          (default: half the processors)
#
# A target may add libFuzzer flags in fuzz/<target>.options.
# Each target starts from its seeds in fuzz/corpus/<target>/ and keeps what
# it learns in build/fuzz/corpus/<target>/. An input that crashes, hangs or
# breaks a target's rule is saved in build/fuzz/funde/<target>/ and the
# script fails; the log of every run is in build/fuzz/logs/.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

sekunden=60
zeit_gesetzt=0
laeufe=""
parallel=$(( $(nproc) / 2 ))
[ "$parallel" -ge 1 ] || parallel=1
while getopts "t:n:j:" opt; do
    case "$opt" in
        t) sekunden="$OPTARG"; zeit_gesetzt=1 ;;
        n) laeufe="$OPTARG" ;;
        j) parallel="$OPTARG" ;;
        *) echo "usage: $0 [-t seconds | -n runs] [-j parallel] [target...]" >&2; exit 2 ;;
    esac
done
shift $((OPTIND - 1))

ensure_packages

dir="$ROOT/build/fuzz"
echo "== Build the fuzz targets (clang) in $dir"
CC=clang CXX=clang++ cmake -S "$ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQUANDEL_FUZZ=ON >/dev/null
cmake --build "$dir" --parallel "${BUILD_JOBS:-$(nproc)}" --target quandel_fuzz

if [ "$#" -gt 0 ]; then
    ziele=("$@")
else
    ziele=()
    for quelle in "$ROOT"/fuzz/*.cpp; do
        ziele+=("$(basename "$quelle" .cpp)")
    done
fi

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:strict_string_checks=1"
export LSAN_OPTIONS="suppressions=$ROOT/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"

# With -n a run ends after that many inputs, or after -t seconds if that is
# given too and comes first.
if [ -n "$laeufe" ] && [ "$zeit_gesetzt" = 1 ]; then
    dauer=(-runs="$laeufe" -max_total_time="$sekunden")
    echo "== Run ${#ziele[@]} targets, $laeufe inputs or $sekunden s each, $parallel side by side"
elif [ -n "$laeufe" ]; then
    dauer=(-runs="$laeufe")
    echo "== Run ${#ziele[@]} targets, $laeufe inputs each, $parallel side by side"
else
    dauer=(-max_total_time="$sekunden")
    echo "== Run ${#ziele[@]} targets, $sekunden s each, $parallel side by side"
fi

mkdir -p "$dir/logs"
starte() { # starte TARGET: one run, its log in build/fuzz/logs/TARGET.log
    local ziel="$1" rc=0 optionen=()
    # fuzz/TARGET.options: extra libFuzzer flags, one a line, "#" comments.
    if [ -f "$ROOT/fuzz/$ziel.options" ]; then
        mapfile -t optionen < <(grep -v '^[[:space:]]*\(#\|$\)' "$ROOT/fuzz/$ziel.options")
    fi
    mkdir -p "$dir/corpus/$ziel" "$dir/funde/$ziel"
    "$dir/$ziel" "${dauer[@]}" "${optionen[@]}" -timeout=10 -rss_limit_mb=4096 -max_len=1024 -print_final_stats=1 \
        -dict="$ROOT/fuzz/quandel.dict" -artifact_prefix="$dir/funde/$ziel/" \
        "$dir/corpus/$ziel" "$ROOT/fuzz/corpus/$ziel" >"$dir/logs/$ziel.log" 2>&1 || rc=$?
    echo "$rc" >"$dir/logs/$ziel.status"
}

for ziel in "${ziele[@]}"; do
    if [ ! -x "$dir/$ziel" ]; then
        echo "No fuzz target $ziel" >&2
        exit 2
    fi
    while [ "$(jobs -rp | wc -l)" -ge "$parallel" ]; do
        wait -n || true
    done
    rm -f "$dir/logs/$ziel.status"
    starte "$ziel" &
done
wait

fehler=0
bestanden=0
for ziel in "${ziele[@]}"; do
    if [ "$(cat "$dir/logs/$ziel.status" 2>/dev/null)" = 0 ]; then
        status=ok; bestanden=$((bestanden + 1))
    else
        status=FEHLER; fehler=$((fehler + 1))
    fi
    log="$dir/logs/$ziel.log"
    eingaben=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1 || true)
    zeit=$(sed -n 's/^Done [0-9]* runs in \([0-9]*\) second.*/\1/p' "$log" | tail -1 || true)
    abdeckung=$(grep -o 'cov: [0-9]*' "$log" | tail -1 || true)
    printf '%-32s %-7s %12s inputs %6s s  %s\n' "$ziel" "$status" "${eingaben:-?}" "${zeit:-?}" "${abdeckung:-}"
    if [ "$status" != ok ]; then
        grep -m1 -E 'Verletzt|ERROR|SUMMARY' "$log" | sed 's/^/    /' || true
        ls "$dir/funde/$ziel" | sed "s|^|    $dir/funde/$ziel/|" || true
    fi
done
echo "fuzz: $bestanden passed, $fehler failed"
[ "$fehler" -eq 0 ]
