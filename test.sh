#!/usr/bin/env bash
# Installs what is missing, builds Tessaly and runs every test.
# Usage: ./test.sh [release | dev | sanitize] [CTEST ARGUMENT...]
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"

preset=release
if [[ ${1:-} =~ ^(release|dev|sanitize)$ ]]; then
    preset=$1
    shift
fi

install_missing_packages
build "$preset"
cd "$root"
ctest --preset "$preset" --parallel "$(nproc)" "$@"
