#!/usr/bin/env bash
# Fills a demo shop's database with a month of sample history, so that a new user sees
# the calls and reports windows filled at once: two operators (anna on the day shift,
# marco in the evening) renting the simulator's eight booths (booth01..booth08) every
# day of the last 30 up to now, their customers calling the simulator's destinations.
# Calls are priced as the booths window prices them with the demo's "Standard" rates
# (scripts/demo-rates.sh): the service's price per minute from tools/service-sim/routes.csv
# sold with a 25 % margin, no connection fee, 20 % VAT, the local amounts at the shop's
# exchange rate. Only the demo runs this.
#
# usage: scripts/demo-history.sh DATABASE
set -euo pipefail
cd "$(dirname "$0")/.."

db=${1:?usage: scripts/demo-history.sh DATABASE}
isql=${DIALNOOK_ISQL:-$(command -v isql-fb || echo /usr/lib/x86_64-linux-gnu/firebird/3.0/bin/isql)}
run_sql() { "$isql" -q -bail -user SYSDBA -password tulipfarm "$db"; }

rate=$(printf "set list on;\nselect config_value as RATE from CONFIG where config_key = 'exchange_rate';\n" |
    run_sql | awk '$1 == "RATE" { print $2 }')
[[ $rate =~ ^[0-9]+(\.[0-9]+)?$ ]] || rate=1

password() { head -c 12 /dev/urandom | base64 | tr -dc 'A-Za-z0-9' | head -c 10; }
digest() { printf '%s' "$1" | md5sum | cut -d' ' -f1; }
anna=$(password)
marco=$(password)
first_day=$(date -d 'today -29 days' +%F)
now=$(( $(date +%s) - $(date -d 'today 00:00' +%s) ))

{
    cat <<SQL
insert into OPERATORS (OPERATOR_ID, USERNAME, USERPASS, FIRSTNAME, LASTNAME, IS_ADMIN)
  values (gen_id(GEN_OPERATOR_ID, 1), 'anna', '$(digest "$anna")', 'Anna', 'Berg', 0);
insert into OPERATORS (OPERATOR_ID, USERNAME, USERPASS, FIRSTNAME, LASTNAME, IS_ADMIN)
  values (gen_id(GEN_OPERATOR_ID, 1), 'marco', '$(digest "$marco")', 'Marco', 'Rossi', 0);
SQL
    awk -F';' -v base="$first_day" -v now="$now" -v rate="$rate" '
        # The destinations the customers call most, as the service names them.
        BEGIN {
            split("Morocco;Nigeria;India;Pakistan;Turkey;Philippines;Romania;Poland;Brazil;Colombia;" \
                  "Ghana;Senegal;Bangladesh;China;Ukraine;Egypt;Algeria;Tunisia;Germany;France;" \
                  "United Kingdom;Italy;Spain;Mexico;Vietnam", wanted, ";")
            for (i in wanted) popular[wanted[i]] = 1
        }
        /^#/ { next }
        ($2 in popular) && !($2 in price) { price[$2] = $3; prefix[$2] = substr($1, 3); names[++count] = $2 }
        function stamp(seconds) { return sprintf("dateadd(second, %d, timestamp '\''%s 00:00:00'\'')", seconds, base) }
        function clock(seconds) { return sprintf("%02d:%02d:%02d", int(seconds / 3600), int(seconds / 60) % 60, seconds % 60) }
        function money(value) { return sprintf("%.4f", value) }
        function cents(value) { return sprintf("%.4f", value) + 0 }   # stored as it is shown
        function who(start) { return (start % 86400 < 15.5 * 3600) ? "anna" : "marco" }
        END {
            srand(20260315)
            for (day = 0; day < 30; day++) {
                last = (day == 29) ? now - 900 : 22 * 3600
                for (t = 9 * 3600 + int(rand() * 900); t < last; t += 300 + int(rand() * 1500)) {
                    start = day * 86400 + t
                    booth = 1 + int(rand() * 8)
                    calls = int(rand() * 5)          # some customers leave without a call
                    at = start + 30
                    total = 0
                    rows = ""
                    for (k = 0; k < calls; k++) {
                        # the first destinations are the most called
                        n = names[1 + int(rand() * rand() * count)]
                        len = 20 + int(rand() * 600)
                        selling_price = price[n] * 1.25
                        selling = cents(selling_price * len / 60)
                        fee = 0
                        vat = cents((selling + fee) * 20 / 100)
                        cost = cents(price[n] * len / 60)
                        total += selling + fee + vat
                        rows = rows sprintf("insert into CALLS values (gen_id(GEN_CALL_ID, 1), gen_id(GEN_SESSION_ID, 0), '\''%s%07d'\'', %s, %d, '\''%s'\'', %d, '\''%s'\'', '\''%s'\'', %s, %s, %s, %s, %s, %s, %s, %s);\n",
                            prefix[n], int(rand() * 10000000), stamp(at), len, clock(len), len, clock(len), n,
                            money(cost), money(cost * rate), money(selling), money(selling * rate),
                            money(fee), money(fee * rate), money(vat), money(vat * rate))
                        at += len + 30 + int(rand() * 120)
                    }
                    stop = at + 60
                    printf "insert into SESSIONS (SESSION_ID, OPERATOR_ID, BOOTH_ID, LAST_CDR_ID, START_DATE, STOP_DATE, NUM_CALLS, BOOTH_NUM, TOTAL_COST_EURO, TOTAL_COST_LOCAL) values (gen_id(GEN_SESSION_ID, 1), (select OPERATOR_ID from OPERATORS where USERNAME = '\''%s'\''), %d, 0, %s, %s, %d, '\''booth%02d'\'', %s, %s);\n",
                        who(start), 100 + booth, stamp(start), stamp(stop), calls, booth, money(total), money(total * rate)
                    printf "%s", rows
                }
            }
        }' tools/service-sim/routes.csv
    echo "commit;"
} | run_sql >/dev/null

echo "Sample history: operators \"anna\" (password \"$anna\") and \"marco\" (password \"$marco\")"
