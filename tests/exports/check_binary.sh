#!/usr/bin/env bash
# Checks the promises that are about the files rather than the pixels.
# usage: check_binary.sh LIBRARY DIGESTS_PROGRAM C_COMPILER
set -euo pipefail
export LC_ALL=C
library=$1 digests=$2 compiler=$3
include=$(dirname "$0")/../../include
failed=0

# expect_none PROBLEM FINDINGS
expect_none() {
  if [[ -n $2 ]]; then
    printf '%s:\n%s\n' "$1" "$2"
    failed=1
  fi
}

for header in "$include"/kroqw.h "$include"/kroqw/*.h; do
  for language in 'c -std=c99' 'c++ -std=c++11'; do
    # shellcheck disable=SC2086
    "$compiler" -x $language -Wall -Wextra -Wpedantic -Werror -fsyntax-only -include "$header" /dev/null
  done
done

declared=$("$compiler" -E -P -x c "$include/kroqw.h" | grep -oE '\bkro\w+' | sort)
exported=$(nm -D --defined-only --format=just-symbols "$library" | sort)
catalogued=$({ "$digests" | grep -oE '^\w+' && printf '%s\n' kroqwGetLibVersion kroiReduceBitsGetBufferSize; } | sort -u)
expect_none "Declared (<) and exported (>) differ" "$(diff <(echo "$declared") <(echo "$exported"))"
expect_none "Declared (<) and catalogued (>) differ" "$(diff <(echo "$declared") <(echo "$catalogued"))"

expect_none "Needs more than the C and math libraries" \
  "$(objdump -p "$library" | awk '$1 == "NEEDED" && $2 !~ /^lib[cm]\.so/')"
expect_none "Imports more than memory and power functions" \
  "$(nm -D --undefined-only "$library" | awk '$1 == "U" && $2 !~ /^(mem(cpy|move|set)|powf?|cbrtf|__stack_chk_fail)(@|$)/')"

# Two entries: the C runtime's own, and the one that calls LibraryEntry.
expect_none "Computes something at load" "$(size -A "$library" | awk '$1 == ".init_array" && $2 > 16')"

beyond_sse3='v[a-z0-9]+|pshufb|palignr|pabs[bwd]|psign[bwd]|ph(add|sub|min)[a-z]+|pmaddubsw|pmulhrsw|p?blend[a-z]+'
beyond_sse3+='|pm(in|ax)(s[bd]|u[wd])|pmov[sz]x[a-z]+|pmulld|pmuldq|packusdw|p(insr|extr)[bdq]|(insert|extract)ps|ptest'
beyond_sse3+='|round[sp][sd]|dpp[sd]|pcmp(eq|gt)q|pcmp[ei]str[im]|mpsadbw|movntdqa|popcnt|crc32[a-z]?|lzcnt|movbe'
expect_none "Holds instructions beyond SSE3" \
  "$(objdump -d --no-show-raw-insn "$library" | awk -v names="^($beyond_sse3)\$" '$2 ~ names { print $2 }' | sort -u)"

exit $failed
