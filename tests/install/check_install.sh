#!/usr/bin/env bash
# Installs into a scratch prefix, and builds and runs the README's C snippet from there: with CMake, and with pkg-config.
# usage: check_install.sh BUILD_DIRECTORY
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cmake --install "$1" --prefix "$scratch/prefix"
awk '/^```/ { inside = $0 == "```c"; next } inside' "$here/../../README.md" >"$scratch/snippet.c"
expected=$(sed -n 's|.*/\* prints "\(.*\)" \*/|\1|p' "$scratch/snippet.c")

cmake -S "$here" -B "$scratch/build" -G Ninja -DCMAKE_PREFIX_PATH="$scratch/prefix" -DSNIPPET="$scratch/snippet.c"
cmake --build "$scratch/build"
diff <("$scratch/build/snippet") <(echo "$expected")

PKG_CONFIG_PATH=$(dirname "$(find "$scratch/prefix" -name kroqw.pc)")
export PKG_CONFIG_PATH
read -ra flags < <(pkg-config --cflags --libs kroqw)
cc -std=c99 -Wall -Wextra -Wpedantic -Werror "$scratch/snippet.c" "${flags[@]}" -o "$scratch/snippet"
diff <(LD_LIBRARY_PATH=$(pkg-config --variable=libdir kroqw) "$scratch/snippet") <(echo "$expected")
