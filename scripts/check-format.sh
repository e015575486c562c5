#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Fails when a C++ source file is not formatted as .clang-format says (part of
# `make test`). Format everything with:
#   git ls-files '*.cpp' '*.h' | xargs clang-format -i
set -euo pipefail
cd "$(dirname "$0")/.."
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files '*.cpp' '*.h')
else
  mapfile -t files < <(find core cli ui tests fuzz bench tools web -name '*.cpp' -o -name '*.h' | grep -v node_modules)
fi
clang-format --dry-run --Werror "${files[@]}"
echo "${#files[@]} files formatted as .clang-format says"
