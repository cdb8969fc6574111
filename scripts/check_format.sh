#!/usr/bin/env bash
# Fails if a C++ file under version control differs from what clang-format makes of it;
# `clang-format -i FILE` fixes one.
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror
