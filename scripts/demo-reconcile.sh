#!/usr/bin/env bash
# Writes the telephony provider's file of a demo shop's sample month, as a provider would
# export its call records, for the administrator to import under Dialnook > Administrator
# > Provider's calls; and keeps the column mapping of that file in the shop's database, so
# the import offers it at once. The file holds every stored call of the month, on a clock
# 7 s ahead of the counter's and with the number written with 00, and a few differences
# seeded at fixed places: the 10th call 1 s longer (still the same call), the 20th 3 s
# longer, the 30th at another cost, the 40th left out (a call the provider did not
# bill), and a call at 07:15 of the first day on booth03, when no customer rented it.
# Only the demo runs this, after scripts/demo-history.sh.
#
# usage: scripts/demo-reconcile.sh DATABASE FILE
set -euo pipefail

db=${1:?usage: scripts/demo-reconcile.sh DATABASE FILE}
out=${2:?usage: scripts/demo-reconcile.sh DATABASE FILE}
isql=${DIALNOOK_ISQL:-$(command -v isql-fb || echo /usr/lib/x86_64-linux-gnu/firebird/3.0/bin/isql)}
user=${DIALNOOK_DB_USER:-SYSDBA}
password=${DIALNOOK_DB_PASSWORD:-tulipfarm}
run_sql() { "$isql" -q -bail -user "$user" -password "$password" "$db"; }

run_sql <<'SQL' >/dev/null
update or insert into PROVIDER_MAPPING (MAPPING_ID, FIELD_SEPARATOR, DECIMAL_MARK, DATE_FORMAT, TIME_ZONE,
    HEADER_LINES, BOOTH_COLUMN, NUMBER_COLUMN, CONNECT_COLUMN, LENGTH_COLUMN, COST_COLUMN, CLOCK_DIFFERENCE_S)
  values (1, ';', ',', 'dd.MM.yyyy HH:mm:ss', 'Local', 1, 1, 2, 3, 4, 5, 60) matching (MAPPING_ID);
commit;
SQL

# One line a call: booth;number;start;seconds;cost, the start 7 s ahead and written
# dd.MM.yyyy HH:mm:ss, the cost with four decimals and a decimal comma.
calls=$(run_sql <<'SQL'
set heading off;
select B || ';00' || N || ';'
    || lpad(extract(day from T), 2, '0') || '.' || lpad(extract(month from T), 2, '0') || '.' || extract(year from T)
    || ' ' || lpad(extract(hour from T), 2, '0') || ':' || lpad(extract(minute from T), 2, '0') || ':'
    || lpad(cast(extract(second from T) as integer), 2, '0')
    || ';' || L || ';' || replace(cast(cast(P as numeric(18, 4)) as varchar(24)), '.', ',')
  from (select s.BOOTH_NUM as B, c.CALLED_NUM as N, dateadd(7 second to c.CONNECT_TIME) as T, c.CALL_LENGTH_S as L,
               c.PURCHASING_PRICE_EURO as P, c.CONNECT_TIME as AT_COUNTER, c.CALL_ID as ID
          from CALLS c join SESSIONS s on s.SESSION_ID = c.SESSION_ID)
  order by AT_COUNTER, ID;
SQL
)
first_day=$(run_sql <<'SQL' | awk 'NF { print $1; exit }'
set heading off;
select cast(min(CONNECT_TIME) as date) from CALLS;
SQL
)

{
    printf 'Account;Destination;Start;Seconds;Amount\r\n'
    [ -n "$first_day" ] && printf 'booth03;0033144556677;%s 07:15:00;95;0,1520\r\n' "$(date -d "$first_day" +%d.%m.%Y)"
    printf '%s\n' "$calls" | awk -F';' -v OFS=';' '
        NF < 5 { next }
        { gsub(/^[ \t]+|[ \t]+$/, "", $0); n++ }
        n == 10 { $4 += 1 }
        n == 20 { $4 += 3 }
        n == 30 { $5 = "0,9999" }
        n == 40 { next }
        { printf "%s\r\n", $0 }'
} >"$out"
echo "Provider's file of the sample month: $out"
