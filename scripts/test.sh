#!/usr/bin/env bash
# Builds Quandel and runs every test: first a normal build, then one with
# AddressSanitizer and UndefinedBehaviorSanitizer, which fails on any report.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
ensure_packages
ensure_german_locale

export QT_QPA_PLATFORM=offscreen
jobs="$(nproc)"

echo "== Build and test"
build "$ROOT/build/test" -DCMAKE_BUILD_TYPE=RelWithDebInfo
ctest --test-dir "$ROOT/build/test" --output-on-failure -j "$jobs"

echo "== Build and test with AddressSanitizer and UndefinedBehaviorSanitizer"
build "$ROOT/build/sanitize" -DCMAKE_BUILD_TYPE=Debug -DQUANDEL_SANITIZE=ON
ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1" \
LSAN_OPTIONS="suppressions=$ROOT/scripts/lsan.supp:print_suppressions=0" \
UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1" \
    ctest --test-dir "$ROOT/build/sanitize" --output-on-failure -j "$jobs"
