#!/usr/bin/env bash
# Runs the README's Installing block, as the README has it, in a copy of the source, staged into a scratch folder
# through DESTDIR. Then builds the README's C snippet against what it installed, with the README's pkg-config line and
# with find_package, and once more with the source inside another project through FetchContent. Each must print what
# the snippet's comment says.
# usage: check_install.sh
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
readme=$here/../../README.md
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# block SECTION LANGUAGE [N]: the Nth (first) fenced block of that language in the README, under "## SECTION" or,
# where SECTION is empty, anywhere.
block() {
  awk -v section="$1" -v fence="\`\`\`$2" -v wanted="${3:-1}" '
    /^## / { heading = substr($0, 4) }
    /^```/ { if (inside) { inside = 0 } else if ($0 == fence && (section == "" || heading == section)) { inside = ++n == wanted } ; next }
    inside' "$readme"
}
# expect WHAT COMMAND...: runs the command, whose output must be the snippet's
expect() {
  local what=$1 output
  shift
  output=$("$@") || { echo "$what: the snippet failed" >&2 && return 1; }
  [[ $output == "$expected" ]] || { printf '%s: the snippet printed "%s", not "%s"\n' "$what" "$output" "$expected" >&2 && return 1; }
  echo "$what: $output"
}

block '' c >"$scratch/snippet.c"
expected=$(sed -n 's|.*/\* prints "\(.*\)" \*/|\1|p' "$scratch/snippet.c")
install=$(block Installing sh 1)
compile=$(block Installing sh 2)
[[ -n $expected && $install == *'cmake --install'* && $compile == *pkg-config* ]] || {
  echo "The README lacks the snippet, the Installing block or the pkg-config line" >&2 && exit 1
}

# The source as a user has it, without builds.
mkdir "$scratch/source"
tar -C "$here/../.." --exclude=./.git --exclude='./build*' -cf - . | tar -C "$scratch/source" -xf -
(cd "$scratch/source" && DESTDIR=$scratch/stage bash -euxo pipefail -c "$install")

pc=$(find "$scratch/stage" -name kroqw.pc)
PKG_CONFIG_PATH=$(dirname "$pc")
LD_LIBRARY_PATH=$(pkg-config --variable=libdir "$pc")
export PKG_CONFIG_PATH LD_LIBRARY_PATH
prefix=$(cd "$LD_LIBRARY_PATH/.." && pwd)

mkdir "$scratch/user"
cp "$scratch/snippet.c" "$scratch/user/"
expect "pkg-config, as the README has it" bash -euo pipefail -c "cd '$scratch/user' && $compile"
read -ra flags < <(pkg-config --cflags --libs kroqw)
cc -std=c99 -Wall -Wextra -Wpedantic -Werror "$scratch/snippet.c" "${flags[@]}" -o "$scratch/strict"
expect "pkg-config, with every warning" "$scratch/strict"
unset LD_LIBRARY_PATH

cmake -S "$here" -B "$scratch/found" -G Ninja --log-level=WARNING -DCMAKE_PREFIX_PATH="$prefix" \
  -DSNIPPET="$scratch/snippet.c"
cmake --build "$scratch/found"
expect "find_package" "$scratch/found/snippet"

cmake -S "$here" -B "$scratch/fetched" -G Ninja --log-level=WARNING -DCMAKE_BUILD_TYPE=Release \
  -DKROQW_SOURCE="$scratch/source" -DSNIPPET="$scratch/snippet.c"
cmake --build "$scratch/fetched"
expect "FetchContent" "$scratch/fetched/snippet"
