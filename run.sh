#!/usr/bin/env bash
# Installs what is missing, builds Tessaly and runs the sample host with the given arguments.
# Without any, it opens a sample report in the designer or, where there is no display, prints it to a PDF.
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"

host=$root/build/release/bin/tessaly
samples=$root/build/samples
sample=sales-by-region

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

# The designer works on copies, so that saving one leaves the checkout as it was. A copy is never replaced.
design_sample() {
    local report
    for report in "$root"/samples/*.rpt; do
        [[ -e $samples/${report##*/} ]] || cp "$report" "$samples"
    done
    echo "Opening a copy of samples/$sample.rpt; copies of all the samples are in $samples"
    cd "$samples"
    # The sample database is on offer unless the user has brought ODBC settings of their own.
    local database=()
    [[ $ODBCINI != "$samples/odbc.ini" ]] || database=(--dsn TessalySamples)
    exec "$host" design "$sample.rpt" --data "$root/samples/data" "${database[@]}"
}

print_sample() {
    "$host" print "$root/samples/$sample.rpt" --data "$root/samples/data" --output "$samples/$sample.pdf"
    echo "There is no display for the designer, so samples/$sample.rpt was printed to $samples/$sample.pdf"
}

install_missing_packages
build release host
make_sample_database

if (($# > 0)); then
    exec "$host" "$@"
elif [[ ${DISPLAY:-}${WAYLAND_DISPLAY:-} ]]; then
    design_sample
else
    print_sample
fi
