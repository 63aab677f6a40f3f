#!/usr/bin/env bash
# Closes the demo shop's shifts of its last day with a counted drawer and writes the journal of
# the day's counter money: each deposit, payment and count as the program journals it,
# chained by the hash the program's "Verify journal" checks (BLAKE2b-256 over each
# entry's fields and the hash before it, as journal/Journal.cpp makes it). Each operator
# who took money that day counts the drawer a second after the last of it, 0.20 short where
# the drawer holds that much. Only the demo runs this, after scripts/demo-counter.sh.
#
# usage: scripts/demo-shift.sh DATABASE
set -euo pipefail

db=${1:?usage: scripts/demo-shift.sh DATABASE}
isql=${DIALNOOK_ISQL:-$(command -v isql-fb || echo /usr/lib/x86_64-linux-gnu/firebird/3.0/bin/isql)}
user=${DIALNOOK_DB_USER:-SYSDBA}
password=${DIALNOOK_DB_PASSWORD:-tulipfarm}
run_isql() { "$isql" -q -bail -user "$user" -password "$password" "$db"; }

run_isql <<'SQL'
/* The cash each operator took on the last day in the currency the money was counted in, as the
   cash-up reads it: paid less the change, and the deposits taken, less those given back. */
insert into CASH_UPS (CASH_UP_ID, OPERATOR_ID, SHIFT_NO, SHIFT_START, CLOSED_AT, CURRENCY_CODE, EXPECTED_LOCAL,
                      COUNTED_LOCAL, DIFFERENCE_LOCAL)
  select next value for GEN_CASH_UP_ID, OPERATOR_ID, 1, null, dateadd(1 second to max(AT_TIME)), max(CURRENCY_CODE),
         round(sum(CASH), 2), round(sum(CASH), 2) - iif(sum(CASH) >= 0.2, 0.2, 0), -iif(sum(CASH) >= 0.2, 0.2, 0)
  from (select OPERATOR_ID, PAID_AT as AT_TIME, CURRENCY_CODE, PAID_LOCAL - CHANGE_LOCAL - REFUND_LOCAL as CASH
          from PAYMENTS where PAID_AT >= (select cast(max(PAID_AT) as date) from PAYMENTS)
        union all
        select OPERATOR_ID, TAKEN_AT, CURRENCY_CODE, AMOUNT_LOCAL from SESSION_DEPOSITS where TAKEN_AT >= (select cast(max(PAID_AT) as date) from PAYMENTS)) m
  where not exists (select 1 from CASH_UPS)
  group by OPERATOR_ID;
commit;
SQL

# The day's money and counts in the order they happened, a line each.
rows=$(run_isql <<'SQL'
set heading off;
select line from (
  select TAKEN_AT as AT_TIME, 0 as ORDER_NO, 'deposit|' || TAKEN_AT || '|' || OPERATOR_ID || '|' || SESSION_ID || '|'
         || cast(AMOUNT_LOCAL as numeric(18, 2)) || '|' || CURRENCY_CODE as line
    from SESSION_DEPOSITS where TAKEN_AT >= (select cast(max(PAID_AT) as date) from PAYMENTS)
  union all
  select PAID_AT, 1, 'payment|' || PAID_AT || '|' || OPERATOR_ID || '|' || SESSION_ID || '|' || PAYMENT_ID || '|'
         || cast(DEPOSIT_LOCAL as numeric(18, 2)) || '|' || cast(CALLS_LOCAL as numeric(18, 2)) || '|'
         || cast(EXTRAS_LOCAL as numeric(18, 2)) || '|' || cast(DISCOUNT_LOCAL as numeric(18, 2)) || '|'
         || cast(ROUNDING_LOCAL as numeric(18, 2)) || '|' || cast(DUE_LOCAL as numeric(18, 2)) || '|'
         || cast(PAID_LOCAL as numeric(18, 2)) || '|' || cast(CHANGE_LOCAL as numeric(18, 2)) || '|'
         || cast(REFUND_LOCAL as numeric(18, 2)) || '|' || CURRENCY_CODE
    from PAYMENTS where PAID_AT >= (select cast(max(PAID_AT) as date) from PAYMENTS)
  union all
  select CLOSED_AT, 2, 'cash-up|' || CLOSED_AT || '|' || OPERATOR_ID || '|' || SHIFT_NO || '|'
         || cast(EXPECTED_LOCAL as numeric(18, 2)) || '|' || cast(COUNTED_LOCAL as numeric(18, 2)) || '|'
         || cast(DIFFERENCE_LOCAL as numeric(18, 2)) || '|' || CURRENCY_CODE
    from CASH_UPS
  union all
  select cast('1900-01-01' as timestamp), -1, 'head|' || LAST_ENTRY_NO || '|' || LAST_HASH from JOURNAL_HEAD
) order by AT_TIME, ORDER_NO;
SQL
)

python3 - "$rows" <<'PY' | run_isql
import hashlib, sys

def field(value):
    data = value.encode("utf-8")
    return str(len(data)).encode() + b":" + data

def stamp(text):
    # Firebird's "2026-03-09 09:41:00.0000": the journal keeps whole milliseconds.
    day, time = text.split(" ")
    whole, _, fraction = time.partition(".")
    return "%sT%s.%s" % (day, whole, (fraction + "000")[:3])

number, previous, entries = 0, "0" * 64, []
for line in sys.argv[1].splitlines():
    parts = line.strip().split("|")
    if parts == [""]:
        continue
    kind = parts[0]
    if kind == "head":
        number, previous = int(parts[1]), parts[2].strip()
        continue
    at, operator = stamp(parts[1]), parts[2]
    if kind == "deposit":
        subject, before, after = "SESSION_ID=%s" % parts[3], "", "AMOUNT_LOCAL=%s; CURRENCY_CODE=%s" % (parts[4], parts[5])
    elif kind == "payment":
        (session, payment, deposit, calls, extras, discount, rounding, due, paid, change, refund,
         currency) = parts[3:]
        subject = "SESSION_ID=%s; PAYMENT_ID=%s" % (session, payment)
        before = "DEPOSIT_LOCAL=%s" % deposit
        after = ("CALLS_LOCAL=%s; EXTRAS_LOCAL=%s; DISCOUNT_LOCAL=%s; ROUNDING_LOCAL=%s; DUE_LOCAL=%s; PAID_LOCAL=%s;"
                 " CHANGE_LOCAL=%s; REFUND_LOCAL=%s; CURRENCY_CODE=%s"
                 % (calls, extras, discount, rounding, due, paid, change, refund, currency))
    else:
        shift, expected, counted, difference, currency = parts[3:]
        subject = "OPERATOR_ID=%s; SHIFT_NO=%s" % (operator, shift)
        before = "EXPECTED_LOCAL=%s" % expected
        after = "COUNTED_LOCAL=%s; DIFFERENCE_LOCAL=%s; CURRENCY_CODE=%s" % (counted, difference, currency)
    number += 1
    text = b"".join(field(v) for v in (str(number), at, operator, kind, subject, before, after, previous))
    previous = hashlib.blake2b(text, digest_size=32).hexdigest()
    entries.append((number, at.replace("T", " "), operator, kind, subject, before, after, previous))

quote = lambda v: "'" + v.replace("'", "''") + "'"
for e in entries:
    print("insert into JOURNAL (ENTRY_NO, ENTERED_AT, OPERATOR_ID, KIND, SUBJECT, BEFORE_VALUE, AFTER_VALUE, ENTRY_HASH)"
          " values (%d, %s, %s, %s, %s, %s, %s, %s);" % (e[0], quote(e[1]), e[2], quote(e[3]), quote(e[4]), quote(e[5]),
                                                         quote(e[6]), quote(e[7])))
if entries:
    print("update or insert into JOURNAL_HEAD (HEAD_ID, LAST_ENTRY_NO, LAST_HASH) values (1, %d, '%s') matching (HEAD_ID);"
          % (number, previous))
print("commit;")
PY
