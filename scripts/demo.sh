#!/usr/bin/env bash
# Builds Dialnook and starts it for a new user in a fresh shop folder (build/shop/):
# the program, a new database with an administrator, the settings file and the invoice
# templates, talking to the telephony service simulator on this machine.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
# isql-fb, the demo scripts and the program all keep the engine's locks in the user's own folder.
source scripts/firebird-lock.sh
use_own_firebird_lock

scripts/setup-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target dialnook dialnook-service-sim

shop="$root/build/shop"
rm -rf "$shop"
mkdir -p "$shop"
cp build/dialnook "$shop/dialnook"
cp templates/*.rtf "$shop/" 2>/dev/null || true
# The sample invoices in the system's language where they are translated ("bg_BG.UTF-8": bg).
language=${LC_ALL:-${LC_MESSAGES:-${LANG:-}}}
language=${language:0:2}
if [[ $language =~ ^[a-z][a-z]$ && -d templates/$language ]]; then
    cp templates/"$language"/invoice-*.rtf "$shop/"
fi

admin=admin
password=$(head -c 12 /dev/urandom | base64 | tr -dc 'A-Za-z0-9' | head -c 10)
scripts/create-database.sh "$shop/dialnook.fdb" --admin "$admin" --password "$password" \
    --first-name Shop --last-name Administrator >/dev/null

# The simulator's account, stored in the shop's configuration as an administrator would.
sim_login=demo-shop
sim_password=$(head -c 12 /dev/urandom | base64 | tr -dc 'A-Za-z0-9' | head -c 12)
sim_log="$shop/service-sim.log"
address_file=$(mktemp)
build/tools/service-sim/dialnook-service-sim --port 0 --login "$sim_login" --password "$sim_password" \
    --booths 8 --demo >"$address_file" 2>"$sim_log" &
sim_pid=$!
trap 'kill "$sim_pid" 2>/dev/null || true; rm -f "$address_file"' EXIT
address=""
for _ in $(seq 100); do
    address=$(head -n 1 "$address_file")
    [ -n "$address" ] && break
    kill -0 "$sim_pid" 2>/dev/null || break
    sleep 0.1
done
[ -n "$address" ] || { echo "demo.sh: the service simulator did not start; see $sim_log" >&2; exit 1; }

cat >"$shop/dialnook.ini" <<INI
[config]
rpcurl=$address
africamode=0
dbuser=SYSDBA
dbpassword=tulipfarm
[invoice]
CurrencySign=€
INI

isql=$(command -v isql-fb || echo /usr/lib/x86_64-linux-gnu/firebird/3.0/bin/isql)
sql_text() { printf "'%s'" "${1//\'/\'\'}"; }
"$isql" -q -user SYSDBA -password tulipfarm "$shop/dialnook.fdb" <<SQL >/dev/null
insert into CONFIG (config_key, config_value) values ('username', $(sql_text "$sim_login"));
insert into CONFIG (config_key, config_value) values ('password', $(sql_text "$sim_password"));
commit;
SQL
scripts/demo-history.sh "$shop/dialnook.fdb"

# A ready price list: the simulator's own routes and prices, sold with a margin, in the rates
# group "Standard", which becomes the working rates group.
scripts/demo-rates.sh "$shop/dialnook.fdb" build/tools/service-sim/routes.csv
# The counter takes the money: checkout, prepaid booths, extra items, today's payments.
scripts/demo-counter.sh "$shop/dialnook.fdb"
# Today's shifts closed with a counted drawer, and the journal of the day's counter money.
scripts/demo-shift.sh "$shop/dialnook.fdb"
# The provider's file of the sample month, with a few seeded differences to reconcile.
scripts/demo-reconcile.sh "$shop/dialnook.fdb" "$shop/provider-calls.csv"

cat <<TEXT
Shop folder: $shop
Service simulator: $address (log: $sim_log)
Log in as:  user name "$admin", password "$password"
Booths are prepaid: start one with a deposit of 1 and it stops on its own when its calls
use the deposit up; the checkout then sets the deposit against the bill.
TEXT

"$shop/dialnook"
