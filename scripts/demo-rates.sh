#!/usr/bin/env bash
# Gives a demo shop its working price list: a rates group "Standard" holding every route
# of the simulator's rate table at the simulator's own prices (what the shop pays), sold
# with a margin, and chosen as the working rates group (CONFIG default_rates_group_id).
# The database must not be open in the program meanwhile (the embedded engine locks it).
set -euo pipefail

usage() {
    cat <<'USAGE'
Usage: demo-rates.sh DATABASE ROUTES_CSV [--margin PERCENT] [--vat PERCENT]

ROUTES_CSV is the simulator's rate table ("route;name;price in euro per minute").
Defaults: margin 25 %, VAT 20 %. The shop works in euro (exchange rate 1), so the
local prices equal the euro prices.

Environment:
  DIALNOOK_DB_USER, DIALNOOK_DB_PASSWORD  database user and password
                                          (default SYSDBA / tulipfarm)
  DIALNOOK_ISQL                           path of isql-fb (default: PATH)
USAGE
}

fail() {
    echo "demo-rates.sh: $*" >&2
    exit 1
}

number='^[0-9]+(\.[0-9]+)?$'
database="" routes="" margin=25 vat=20
while (($#)); do
    case $1 in
        -h | --help) usage; exit 0 ;;
        --margin | --vat)
            (($# >= 2)) || fail "$1 needs a value (see --help)."
            [[ $2 =~ $number ]] || fail "$1 must be a number such as 25 or 12.5."
            if [[ $1 == --margin ]]; then margin=$2; else vat=$2; fi
            shift 2 ;;
        -*) fail "unknown option $1 (see --help)." ;;
        *)
            if [[ -z $database ]]; then database=$1
            elif [[ -z $routes ]]; then routes=$1
            else fail "too many arguments (see --help)."; fi
            shift ;;
    esac
done
[[ -n $database && -n $routes ]] || fail "a database and a rate table are needed (see --help)."
[[ -f $database ]] || fail "$database does not exist; make it with scripts/create-database.sh."
[[ -r $routes ]] || fail "cannot read $routes."

isql=${DIALNOOK_ISQL:-$(command -v isql-fb || true)}
[[ -n $isql && -x $isql ]] || fail "isql-fb not found; install firebird3.0-utils (scripts/setup-deps.sh)."

# Every line of the table becomes one insert. Routes and prices are checked to be plain
# numbers before they reach SQL; names are quoted with their quotes doubled.
inserts=$(awk -v margin="$margin" '
    /^[[:space:]]*(#|$)/ { next }
    {
        sub(/\r$/, "")
        first = index($0, ";"); last = first
        for (i = length($0); i > first; --i) if (substr($0, i, 1) == ";") { last = i; break }
        route = substr($0, 1, first - 1); name = substr($0, first + 1, last - first - 1)
        price = substr($0, last + 1)
        if (first == 0 || last == first || route !~ /^[0-9]+$/ || price !~ /^[0-9]+(\.[0-9]+)?$/) {
            printf "line %d is not \"route;name;price\": %s\n", NR, $0 > "/dev/stderr"
            exit 1
        }
        gsub(/\047/, "\047\047", name)
        # Exact decimals multiplied only: a division would cut the result to the scale
        # of the price (0.3099 * 125 / 100 gives 0.3873, not 0.387375).
        selling = price " * (100 + " margin ") * 0.01"
        printf "INSERT INTO RATES (RATES_GROUP_ID, ROUTE, ROUTE_NAME, PURCHASING_PRICE_EURO, PURCHASING_PRICE_LOCAL,"
        printf " SELLING_PRICE_EURO, SELLING_PRICE_LOCAL, MARGIN_EURO, MARGIN_LOCAL, CONNECTION_FEE_EURO,"
        printf " CONNECTION_FEE_LOCAL, MARGIN_PERCENT) SELECT RATES_GROUP_ID, \047%s\047, \047%s\047, %s, %s, %s, %s,", route, name, price, price, selling, selling
        printf " %s - %s, %s - %s, 0, 0, %s FROM RATES_GROUPS WHERE GROUP_NAME = \047Standard\047;\n", selling, price, selling, price, margin
    }' "$routes") || fail "$routes is not a rate table."
[[ -n $inserts ]] || fail "$routes holds no route."

connect() {
    echo "SET NAMES UTF8;"
    echo "CONNECT '${database//\'/\'\'}' USER '${DIALNOOK_DB_USER:-SYSDBA}' PASSWORD '${DIALNOOK_DB_PASSWORD:-tulipfarm}';"
}

# The rates are inserted into the group named "Standard": a second one would get them too.
existing=$({ connect; echo "SET HEADING OFF; SELECT 'groups: ' || COUNT(*) FROM RATES_GROUPS WHERE GROUP_NAME = 'Standard';"; } |
           "$isql" -q -bail 2>&1) || fail "cannot read $database:"$'\n'"$existing"
[[ $existing == *"groups: 0"* ]] || fail "$database already has a rates group \"Standard\"; nothing was changed."

if ! output=$({
    connect
    echo "SET TERM ^ ;"
    echo "EXECUTE BLOCK AS DECLARE VARIABLE G INTEGER; BEGIN"
    echo "  G = NEXT VALUE FOR GEN_RATES_GROUP_ID;"
    echo "  INSERT INTO RATES_GROUPS (RATES_GROUP_ID, GROUP_NAME, VAT) VALUES (:G, 'Standard', $vat);"
    echo "  UPDATE OR INSERT INTO CONFIG (CONFIG_KEY, CONFIG_VALUE) VALUES ('default_rates_group_id', :G)"
    echo "    MATCHING (CONFIG_KEY);"
    echo "END^"
    echo "SET TERM ; ^"
    printf '%s\n' "$inserts"
    echo "COMMIT;"
} | "$isql" -q -bail 2>&1); then
    fail "isql-fb failed, nothing was stored:"$'\n'"$output"
fi
echo "Rates group \"Standard\": $(grep -c . <<<"$inserts") routes, margin $margin %, VAT $vat %; it is the working rates group."
