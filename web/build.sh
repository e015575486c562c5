#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Web edition into build-web/ (or the folder given): the engine as a
# WebAssembly module with Emscripten, then the static site and the single file.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-build-web}

# Debian's emcc runs its JavaScript tools with the `node` on PATH; one that is not
# Debian's own does not see the node-acorn package without this.
if [ -d /usr/share/nodejs ]; then
  export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
fi

if [ ! -f "$out/engine/build.ninja" ]; then
  emcmake cmake -S web/engine -B "$out/engine" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel >/dev/null
fi
cmake --build "$out/engine" -j "${JOBS:-2}"
node web/tools/build-site.cjs "$out/engine" "$out"
echo "Web edition: $out/tavrisk.html (single file), $out/site/ (folder)"
