#!/usr/bin/env bash
# Installs what is missing, builds Tessaly and runs the sample host with the given arguments.
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"

install_missing_packages
build release host
exec "$root/build/release/bin/tessaly" "$@"
