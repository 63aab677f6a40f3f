#!/usr/bin/env bash
# Checks that the program's folders depend downwards only: a file includes headers of its
# own folder or of a folder below it, never of one above, and the includes between
# folders form no cycle (the window folders share a floor and may use one another).
# Names every include that breaks the rule and exits 1; prints nothing when all is well.
set -euo pipefail
cd "$(dirname "$0")/.."

# Bottom to top.
floors='platform=0 service=1 journal=2 shop=2 booths=3 rates=3 history=3 reports=3 reconcile=3 operators=3 options=3 app=4'
folders=$(printf '%s\n' $floors | cut -d= -f1)

# "from-folder to-folder file header" for every quoted include of another folder.
# shellcheck disable=SC2086
edges=$(grep -rHE --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"/]+/' $folders |
    sed -E 's|^([^/]+)/([^:]*):[[:space:]]*#[[:space:]]*include[[:space:]]*"(([^"/]+)/[^"]*)".*|\1 \4 \1/\2 \3|' |
    awk '$1 != $2')

status=0
upward=$(printf '%s\n' "$edges" | awk -v floors="$floors" '
    BEGIN { n = split(floors, pairs, " "); for (i = 1; i <= n; ++i) { split(pairs[i], kv, "="); floor[kv[1]] = kv[2] } }
    ($2 in floor) && floor[$2] > floor[$1] { print "  " $3 " includes " $4 " (" $2 "/ is above " $1 "/)" }')
if [ -n "$upward" ]; then
    echo "Includes that point upwards:"
    echo "$upward"
    status=1
fi

if ! cycle=$(printf '%s\n' "$edges" | awk -v list=" $(echo $folders) " 'index(list, " " $2 " ") { print $1, $2 }' |
        sort -u | tsort 2>&1 >/dev/null) || [ -n "$cycle" ]; then
    echo "The folders include one another in a cycle:"
    echo "$cycle"
    status=1
fi
exit $status
