#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build/fuzz (ASan + UBSan), replays the inputs
# that once broke them (fuzz/regressions/), then fuzzes every target at once for SECONDS
# (default 300) from seeds the game writes itself. The corpus grows in build/fuzz/corpus/
# from run to run; a finding is written to build/fuzz/findings/ and fails the script.
#
#   scripts/fuzz.sh [SECONDS]      CI runs it with 20
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-300}"
jobs="$(nproc)"
dir=build/fuzz
targets=(ini_reader save_loader wave_data game_boot battle_boot)

CXX=clang++ cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVM_FUZZ=ON -DVM_WERROR=ON \
  -DVM_BENCH=OFF >/dev/null
cmake --build "$dir" --target vmfuzz -j"$jobs"

export ASAN_OPTIONS="malloc_context_size=8:detect_leaks=1"
export UBSAN_OPTIONS="print_stacktrace=1"
for t in "${targets[@]}"; do
  if [ -d "fuzz/regressions/$t" ]; then
    "$dir/fuzz/${t}_fuzz" -runs=0 "fuzz/regressions/$t" >"$dir/regressions_$t.log" 2>&1 ||
      { tail -n 40 "$dir/regressions_$t.log"; echo "fuzz regression input fails: $t" >&2; exit 1; }
  fi
done

rm -rf "$dir/seeds"
"$dir/fuzz/vmfuzzseeds" "$dir/seeds" >/dev/null
mkdir -p "$dir/findings" "$dir/logs"
pids=()
for t in "${targets[@]}"; do
  mkdir -p "$dir/corpus/$t"
  dict=()
  [ "$t" != wave_data ] && dict=(-dict=fuzz/save_values.dict)
  "$dir/fuzz/${t}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 -print_final_stats=1 \
    "${dict[@]}" -artifact_prefix="$dir/findings/$t-" "$dir/corpus/$t" "$dir/seeds/$t" >"$dir/logs/$t.log" 2>&1 &
  pids+=($!)
done
status=0
for i in "${!targets[@]}"; do
  t="${targets[$i]}"
  if wait "${pids[$i]}"; then
    runs="$(grep -o 'stat::number_of_executed_units: [0-9]*' "$dir/logs/$t.log" | grep -o '[0-9]*$' || echo '?')"
    echo "fuzz $t: ${seconds}s, $runs inputs, no finding"
  else
    status=1
    tail -n 60 "$dir/logs/$t.log"
    echo "fuzz $t: FINDING, see $dir/logs/$t.log and $dir/findings/" >&2
  fi
done
exit "$status"
