#!/usr/bin/env bash
# Installs what is missing, builds Tessaly and runs the sample host with the given arguments.
# Without any, it prints a sample report to a PDF.
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"

host=$root/build/release/bin/tessaly
samples=$root/build/samples

# The data source "TessalySamples" lives in the build folder, so that no ODBC setting of the machine changes.
make_sample_database() {
    local script=$root/samples/data/trading.sql database=$samples/trading.db
    mkdir -p "$samples"
    if [[ ! $database -nt $script ]]; then
        rm -f "$database.new"
        sqlite3 -bail -cmd 'PRAGMA synchronous = OFF' "$database.new" <"$script"
        mv "$database.new" "$database"
    fi
    printf '[TessalySamples]\nDriver=SQLite3\nDatabase=%s\n' "$database" >"$samples/odbc.ini"
    export ODBCINI=${ODBCINI:-$samples/odbc.ini}
}

install_missing_packages
build release host
make_sample_database

if (($# == 0)); then
    "$host" print "$root/samples/sales-by-region.rpt" --data "$root/samples/data" \
        --output "$samples/sales-by-region.pdf"
    echo "Printed samples/sales-by-region.rpt to $samples/sales-by-region.pdf"
    exit
fi
exec "$host" "$@"
