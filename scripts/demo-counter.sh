#!/usr/bin/env bash
# Sets a demo shop's counter up as a shop that takes its money at the counter would:
# checkout after every stop with the total rounded up to 0.10, prepaid booths that ask a
# deposit at every start (0 leaves a booth post-paid) and stop on their own when it is
# used up, the booths window opened at every sign-in, the customer display in a second
# window (in the settings file beside the database: each counter PC has its own screens),
# two extra items (a coffee and a printed page), and today's stopped sessions of
# the demo history paid at the counter, the first of them against a deposit of 10, so
# that the Payments list and the Cash summary are filled at once. Only the demo runs this,
# after scripts/demo-history.sh.
#
# usage: scripts/demo-counter.sh DATABASE
set -euo pipefail

db=${1:?usage: scripts/demo-counter.sh DATABASE}
isql=${DIALNOOK_ISQL:-$(command -v isql-fb || echo /usr/lib/x86_64-linux-gnu/firebird/3.0/bin/isql)}
user=${DIALNOOK_DB_USER:-SYSDBA}
password=${DIALNOOK_DB_PASSWORD:-tulipfarm}

"$isql" -q -bail -user "$user" -password "$password" "$db" <<'SQL'
update or insert into CONFIG (CONFIG_KEY, CONFIG_VALUE) values ('checkout', '-1') matching (CONFIG_KEY);
update or insert into CONFIG (CONFIG_KEY, CONFIG_VALUE) values ('rounding_step', '0.1') matching (CONFIG_KEY);
update or insert into CONFIG (CONFIG_KEY, CONFIG_VALUE) values ('prepaid_booths', '-1') matching (CONFIG_KEY);
update or insert into CONFIG (CONFIG_KEY, CONFIG_VALUE) values ('prepaid_auto_stop', '-1') matching (CONFIG_KEY);
update or insert into CONFIG (CONFIG_KEY, CONFIG_VALUE) values ('booths_at_sign_in', '-1') matching (CONFIG_KEY);
insert into EXTRA_ITEMS (EXTRA_ITEM_ID, NAME, PRICE_LOCAL, VAT) values (next value for GEN_EXTRA_ITEM_ID, 'Coffee', 1.00, 20);
insert into EXTRA_ITEMS (EXTRA_ITEM_ID, NAME, PRICE_LOCAL, VAT)
  values (next value for GEN_EXTRA_ITEM_ID, 'Printed page', 0.20, 20);

/* The money is counted in the shop's currency: EUR in a shop that works in euro only. */
create view COUNTER_CURRENCY (COUNTER_CURRENCY) as
  select iif(coalesce(max(iif(CONFIG_KEY = 'exchange_rate', CONFIG_VALUE, null)), '1') = '1'
             or coalesce(max(iif(CONFIG_KEY = 'currency_code', CONFIG_VALUE, null)), '') = '', 'EUR',
             max(iif(CONFIG_KEY = 'currency_code', CONFIG_VALUE, null)))
  from CONFIG;
commit;

/* The customers of the shop's last day paid with the next whole unit and got their change:
   today's, or yesterday's early in the morning, before the first booth of the day stopped. */
insert into PAYMENTS (PAYMENT_ID, SESSION_ID, OPERATOR_ID, PAID_AT, CALLS_LOCAL, EXTRAS_LOCAL, ROUNDING_LOCAL,
                      DUE_LOCAL, DEPOSIT_LOCAL, PAID_LOCAL, CHANGE_LOCAL, REFUND_LOCAL, CURRENCY_CODE)
  select next value for GEN_PAYMENT_ID, SESSION_ID, OPERATOR_ID, STOP_DATE, TOTAL_COST_LOCAL, 0,
         ceiling(TOTAL_COST_LOCAL * 10) / 10e0 - TOTAL_COST_LOCAL, ceiling(TOTAL_COST_LOCAL * 10) / 10e0, 0,
         ceiling(TOTAL_COST_LOCAL), ceiling(TOTAL_COST_LOCAL) - ceiling(TOTAL_COST_LOCAL * 10) / 10e0, 0,
         (select COUNTER_CURRENCY from COUNTER_CURRENCY)
  from SESSIONS where STOP_DATE >= (select cast(max(STOP_DATE) as date) from SESSIONS) and NUM_CALLS > 0;

/* The first of them was a prepaid booth: a deposit of 10 at its start, the rest given back. */
insert into SESSION_DEPOSITS (DEPOSIT_ID, SESSION_ID, OPERATOR_ID, TAKEN_AT, AMOUNT_LOCAL, CURRENCY_CODE)
  select next value for GEN_DEPOSIT_ID, s.SESSION_ID, s.OPERATOR_ID, s.START_DATE, 10,
         (select COUNTER_CURRENCY from COUNTER_CURRENCY)
  from SESSIONS s where s.SESSION_ID = (select min(p.SESSION_ID) from PAYMENTS p);
update PAYMENTS set DEPOSIT_LOCAL = 10, PAID_LOCAL = maxvalue(0, ceiling(DUE_LOCAL - 10)),
                    CHANGE_LOCAL = maxvalue(0, ceiling(DUE_LOCAL - 10)) - maxvalue(0, DUE_LOCAL - 10),
                    REFUND_LOCAL = maxvalue(0, 10 - DUE_LOCAL)
  where SESSION_ID = (select min(SESSION_ID) from SESSION_DEPOSITS);
commit;
drop view COUNTER_CURRENCY;
commit;
SQL

# The customer display opens in a window of its own beside the counter's.
ini="${db%.*}.ini"
if [ -f "$ini" ] && grep -q '^\[config\]' "$ini"; then
  sed -i '/^customer_display=/d; /^\[config\]/a customer_display=window' "$ini"
else
  printf '[config]\ncustomer_display=window\n' >>"$ini"
fi
