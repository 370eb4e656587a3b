#!/usr/bin/env bash
# Installs what is missing, then builds and runs the whole test suite:
#  1. a Debug build of everything (program, tests, benchmarks), warnings as errors, and all tests
#     (the network tests start Mosquitto brokers of their own on 127.0.0.1, plain and TLS),
#     the relay soak (100 games through a local Mosquitto, lines cut, the broker restarted once),
#     a check that every shipped language translates every text (scripts/check-translations.sh),
#     that each language's help tells every menu command (scripts/check-help.sh) and that French
#     texts have their no-break spaces (scripts/check-typography.sh),
#     then an install of it into a temporary prefix, checked with desktop-file-validate and appstreamcli,
#     its Debian package (CPack), checked with lintian, and a whole game played through the
#     accessibility bus as a screen reader reads it;
#  2. a Release build of the program, its tools and the benchmarks, warnings as errors (the
#     optimiser finds warnings a Debug build never shows);
#  3. the same tests built with AddressSanitizer and UndefinedBehaviorSanitizer;
#  4. the fuzz targets, built with clang and run for a short while each.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh test
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

echo "== Debug build and tests (warnings are errors)"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Debug -DLUDRIM_WERROR=ON
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

echo "== Relay soak: 100 games through a local Mosquitto, lines cut and the broker restarted"
build/bin/bench_relay_soak --games 100 --size 5 --timeout 300

echo "== The programs that name a broker by a public-looking name reach nothing beyond loopback"
QT_QPA_PLATFORM=offscreen bash scripts/check-loopback-only.sh bash tests/app/with-keyring.sh build/bin/test_keyring
QT_QPA_PLATFORM=offscreen bash scripts/check-loopback-only.sh build/bin/test_keyring
bash scripts/check-loopback-only.sh build/bin/test_prefs_core

echo "== Translations: every shipped language complete"
bash scripts/check-translations.sh

echo "== Help: every menu command, with its key, in each language's help"
bash scripts/check-help.sh build

echo "== French typography: a no-break space before : ; ! ? and inside « »"
bash scripts/check-typography.sh

echo "== Install into a temporary prefix and validate it"
bash scripts/check-install.sh build

echo "== Debian package: lintian"
bash scripts/check-package.sh build

echo "== A whole game against the computer through the accessibility bus (AT-SPI)"
bash scripts/a11y-play.sh build

echo "== A whole game played with the keys while Orca listens: every move, score, turn and result spoken"
bash scripts/orca-play.sh build

echo "== Release build of the program and the benchmarks (warnings are errors)"
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DLUDRIM_WERROR=ON -DLUDRIM_BUILD_TESTS=OFF
cmake --build build-bench -j "$jobs"

echo "== Sanitizer build and tests"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DLUDRIM_SANITIZE=ON -DLUDRIM_BUILD_BENCH=OFF
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 ctest --test-dir build-asan --output-on-failure -j "$jobs"

echo "== Fuzz targets"
CXX=clang++ CC=clang cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DLUDRIM_BUILD_FUZZ=ON -DLUDRIM_BUILD_TESTS=OFF -DLUDRIM_BUILD_BENCH=OFF
cmake --build build-fuzz -j "$jobs" --target fuzz_all
# Each target runs a minute from its seed corpus, with a memory cap; any finding fails the run
# and leaves its input in build-fuzz/findings/ (make it a row of the corpus regression test).
mkdir -p build-fuzz/findings
export LSAN_OPTIONS="suppressions=$PWD/fuzz/lsan.supp"
shopt -s nullglob
for f in build-fuzz/bin/fuzz_*; do
  name=$(basename "$f")
  work=$(mktemp -d)
  [ -d "fuzz/corpus/$name" ] && cp -r "fuzz/corpus/$name"/. "$work"/
  echo "-- $name"
  "$f" -max_total_time=60 -malloc_limit_mb=512 -rss_limit_mb=2048 -timeout=10 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" "$work"
  rm -rf "$work"
done
echo "All tests passed."
