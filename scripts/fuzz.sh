#!/bin/sh
# Builds the fuzz targets with clang, libFuzzer, ASan and UBSan into
# build-fuzz/ and runs each for SECONDS (default 60) from its seed corpus.
# Findings land in build-fuzz/crashes/<target>/; copy one into
# tests/fuzz/crashes/<target>/ with its fix so the replay test keeps it.
set -e
cd "$(dirname "$0")/.."
SECONDS_EACH="${1:-60}"
M52T_EXTRA_PACKAGES="clang libclang-rt-14-dev" scripts/setup-deps.sh
BUILD_DIR=build-fuzz
mkdir -p "$BUILD_DIR"
if [ ! -f "$BUILD_DIR/build.ninja" ]; then
  CC=clang CXX=clang++ cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DM52T_FUZZ=ON > "$BUILD_DIR/configure.log" 2>&1 || { cat "$BUILD_DIR/configure.log"; exit 1; }
fi
targets="data_file image replies link_session ini_files csv_import"
cmake --build "$BUILD_DIR" --target $(for t in $targets; do printf 'fuzz_%s ' "$t"; done) \
  > "$BUILD_DIR/build.log" 2>&1 || { cat "$BUILD_DIR/build.log"; exit 1; }
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QT_QPA_PLATFORM=offscreen
failed=0
for t in $targets; do
  work="$BUILD_DIR/corpus/$t"
  crashes="$BUILD_DIR/crashes/$t"
  mkdir -p "$work" "$crashes"
  log="$BUILD_DIR/fuzz_$t.log"
  if "$BUILD_DIR/fuzz/fuzz_$t" -max_total_time="$SECONDS_EACH" -print_final_stats=1 \
      -artifact_prefix="$crashes/" -max_len=12000 "$work" "tests/fuzz/corpus/$t" > "$log" 2>&1; then
    result="no findings"
  else
    result="FINDING (see $log and $crashes)"
    failed=1
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  echo "$t: ${runs:-?} executions in ${SECONDS_EACH} s, $result"
done
exit $failed
