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
# Under the load of the other tests, a test on a real desktop can now and then see an input event too late; one
# that fails runs again, up to three times in all, so that only a failure that repeats fails the run.
ctest --preset "$preset" --parallel "$(nproc)" --repeat until-pass:3 "$@"
