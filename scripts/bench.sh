#!/usr/bin/env bash
# Builds a release build and prints the figures of the paths a user waits for.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
ensure_packages
build "$ROOT/build/release" -DCMAKE_BUILD_TYPE=Release
exec "$ROOT/build/release/quandel_bench" "$@"
