/*
 * Dialnook local database, Firebird 3, dialect 3, UTF8.
 *
 * Run by scripts/create-database.sh and by the test fixture after their own
 * CREATE DATABASE; this file never creates or attaches a database itself.
 * The program relies on these objects; it changes them only through the
 * numbered steps under app/upgrade/, and the version recorded below is the
 * number of the last of them.
 *
 * Money is DOUBLE PRECISION and every amount is held twice: in euro (_EURO)
 * and in the local currency (_LOCAL), local = euro x exchange rate.
 */

SET SQL DIALECT 3;

/* ---------------------------------------------------------------- keys */

CREATE GENERATOR GEN_OPERATOR_ID;
CREATE GENERATOR GEN_RATES_GROUP_ID;
CREATE GENERATOR GEN_RATE_ID;
CREATE GENERATOR GEN_SESSION_ID;
CREATE GENERATOR GEN_CALL_ID;
/* invoice numbers: drawn at a session's first invoice, never repeated across counters */
CREATE GENERATOR GEN_INVOICE_NO;
CREATE GENERATOR GEN_EXTRA_ITEM_ID;
CREATE GENERATOR GEN_DEPOSIT_ID;
CREATE GENERATOR GEN_PAYMENT_ID;
CREATE GENERATOR GEN_CASH_UP_ID;
CREATE GENERATOR GEN_PAYMENT_EXTRA_ID;
CREATE GENERATOR GEN_PAYMENT_CORRECTION_ID;
CREATE GENERATOR GEN_HELD_CALL_ID;
CREATE GENERATOR GEN_PROVIDER_IMPORT_ID;

/* -------------------------------------------------------------- tables */

CREATE TABLE OPERATORS (
    OPERATOR_ID  INTEGER NOT NULL,
    USERNAME     VARCHAR(50) NOT NULL,
    USERPASS     VARCHAR(32) NOT NULL,       /* lowercase hex MD5 digest */
    FIRSTNAME    VARCHAR(50),
    LASTNAME     VARCHAR(50),
    IS_ADMIN     SMALLINT DEFAULT 0 NOT NULL,
    CONSTRAINT PK_OPERATORS PRIMARY KEY (OPERATOR_ID),
    /* the login looks an operator up by name: two rows with one name
       would make it ambiguous */
    CONSTRAINT UQ_OPERATORS_USERNAME UNIQUE (USERNAME),
    CONSTRAINT CK_OPERATORS_IS_ADMIN CHECK (IS_ADMIN IN (0, 1)),
    /* 0: the operator cannot sign in; the row stays for the sessions' history */
    ACTIVE       SMALLINT DEFAULT 1 NOT NULL,
    CONSTRAINT CK_OPERATORS_ACTIVE CHECK (ACTIVE IN (0, 1))
);

CREATE TABLE CONFIG (
    CONFIG_KEY    VARCHAR(64) NOT NULL,
    CONFIG_VALUE  VARCHAR(2000),
    CONSTRAINT PK_CONFIG PRIMARY KEY (CONFIG_KEY)
);

CREATE TABLE CURRENCIES (
    CURRENCY_ID  INTEGER NOT NULL,
    DESCRIPTION  VARCHAR(60) NOT NULL,
    CODE         VARCHAR(3) NOT NULL,
    CONSTRAINT PK_CURRENCIES PRIMARY KEY (CURRENCY_ID),
    CONSTRAINT UQ_CURRENCIES_CODE UNIQUE (CODE)
);

/* GROUP_NAME and VAT come straight from the group dialog and may be left
   empty there; the call pricing counts an empty VAT as 0. */
CREATE TABLE RATES_GROUPS (
    RATES_GROUP_ID  INTEGER NOT NULL,
    GROUP_NAME      VARCHAR(100),
    VAT             DOUBLE PRECISION,
    CONSTRAINT PK_RATES_GROUPS PRIMARY KEY (RATES_GROUP_ID)
);

CREATE TABLE RATES (
    RATE_ID                 INTEGER NOT NULL,
    RATES_GROUP_ID          INTEGER NOT NULL,
    ROUTE                   VARCHAR(40) NOT NULL,
    ROUTE_NAME              VARCHAR(150),
    PURCHASING_PRICE_EURO   DOUBLE PRECISION NOT NULL,
    PURCHASING_PRICE_LOCAL  DOUBLE PRECISION NOT NULL,
    SELLING_PRICE_EURO      DOUBLE PRECISION NOT NULL,
    SELLING_PRICE_LOCAL     DOUBLE PRECISION NOT NULL,
    MARGIN_EURO             DOUBLE PRECISION NOT NULL,
    MARGIN_LOCAL            DOUBLE PRECISION NOT NULL,
    CONNECTION_FEE_EURO     DOUBLE PRECISION NOT NULL,
    CONNECTION_FEE_LOCAL    DOUBLE PRECISION NOT NULL,
    MARGIN_PERCENT          DOUBLE PRECISION NOT NULL,
    CONSTRAINT PK_RATES PRIMARY KEY (RATE_ID),
    CONSTRAINT FK_RATES_GROUP FOREIGN KEY (RATES_GROUP_ID)
        REFERENCES RATES_GROUPS (RATES_GROUP_ID) ON DELETE CASCADE
);

/* The rates of a group as they were before its last bulk change (a fetch,
   a change of all rates, a recalculation, the group's deletion), written in
   the change's own transaction so that the change can be undone. One per
   group; no foreign key to RATES_GROUPS, so that a deleted group can come
   back. CHANGE_KIND: 1 fetch, 2 change all, 3 recalculate, 4 delete.
   RATES_DATA holds the group's RATES_COUNT rates in one blob (see
   rates/ratesSnapshotRows.h): a change of 50,000 rates writes it in one
   piece, where a row per rate cost as much again as the change itself. */
CREATE TABLE RATES_SNAPSHOTS (
    RATES_GROUP_ID  INTEGER NOT NULL,
    GROUP_NAME      VARCHAR(100),
    VAT             DOUBLE PRECISION,
    CHANGE_KIND     SMALLINT NOT NULL,
    TAKEN_AT        TIMESTAMP NOT NULL,
    RATES_COUNT     INTEGER NOT NULL,
    RATES_DATA      BLOB SUB_TYPE BINARY NOT NULL,
    CONSTRAINT PK_RATES_SNAPSHOTS PRIMARY KEY (RATES_GROUP_ID)
);

/* An open session has no STOP_DATE; NUM_CALLS and the totals are written
   when the booth is stopped. STOP_ASKED is 1 once a stop was asked at the
   service (written and committed before the request): such a session may hold
   calls and is finished, never deleted, when the booths window opens. */
CREATE TABLE SESSIONS (
    SESSION_ID        INTEGER NOT NULL,
    OPERATOR_ID       INTEGER NOT NULL,
    BOOTH_ID          INTEGER NOT NULL,
    LAST_CDR_ID       INTEGER NOT NULL,
    START_DATE        TIMESTAMP NOT NULL,
    STOP_DATE         TIMESTAMP,
    NUM_CALLS         INTEGER,
    BOOTH_NUM         VARCHAR(50),
    TOTAL_COST_EURO   DOUBLE PRECISION,
    TOTAL_COST_LOCAL  DOUBLE PRECISION,
    /* set before the service is asked to stop the booth */
    STOP_ASKED        SMALLINT DEFAULT 0 NOT NULL,
    INVOICE_NO        INTEGER,                  /* set at the first invoice; reprints show it again */
    STOPPED_BY        INTEGER,                  /* the operator whose click stopped the booth */
    STOP_CLAIM        BIGINT,                   /* the attachment that asked the stop (CURRENT_CONNECTION) */
    /* OPERATOR_ID refers to OPERATORS but is no foreign key: a shop without
       operator rows runs as operator 0, and a signed-in operator's row may be
       deleted meanwhile; the booth's session must be stored all the same.
       OPERATORS_BUD keeps an operator with sessions from being deleted. */
    CONSTRAINT PK_SESSIONS PRIMARY KEY (SESSION_ID),
    CONSTRAINT UQ_SESSIONS_INVOICE_NO UNIQUE (INVOICE_NO)
);

/* The _R columns are times of day and so hold lengths below 24 hours;
   the _S columns hold the exact seconds. CALL_KEY names the call at the
   service (booth id|connect time|called number|length in seconds, the rule of
   booths/callKey.h): a call is stored once, whichever counter stores it and
   however often a store is retried. Calls stored before the key have none. */
CREATE TABLE CALLS (
    CALL_ID                 INTEGER NOT NULL,
    SESSION_ID              INTEGER NOT NULL,
    CALLED_NUM              VARCHAR(40),
    CONNECT_TIME            TIMESTAMP NOT NULL,
    CALL_LENGTH_S           INTEGER NOT NULL,
    CALL_LENGTH_R           TIME,
    BILL_LENGTH_S           INTEGER NOT NULL,
    BILL_LENGTH_R           TIME,
    ROUTE_NAME              VARCHAR(150),
    PURCHASING_PRICE_EURO   DOUBLE PRECISION NOT NULL,
    PURCHASING_PRICE_LOCAL  DOUBLE PRECISION NOT NULL,
    SELLING_PRICE_EURO      DOUBLE PRECISION NOT NULL,
    SELLING_PRICE_LOCAL     DOUBLE PRECISION NOT NULL,
    CONNECTION_FEE_EURO     DOUBLE PRECISION NOT NULL,
    CONNECTION_FEE_LOCAL    DOUBLE PRECISION NOT NULL,
    VAT_EURO                DOUBLE PRECISION NOT NULL,
    VAT_LOCAL               DOUBLE PRECISION NOT NULL,
    /* identifies the call at the service; calls stored before keys existed
       and later copies of one key have none */
    CALL_KEY                VARCHAR(120),
    CONSTRAINT PK_CALLS PRIMARY KEY (CALL_ID),
    CONSTRAINT UQ_CALLS_CALL_KEY UNIQUE (CALL_KEY),
    CONSTRAINT FK_CALLS_SESSION FOREIGN KEY (SESSION_ID)
        REFERENCES SESSIONS (SESSION_ID) ON DELETE CASCADE
);

/* Calls a stop reported that make no sense for their rental: a negative length,
   a length longer than the rental, a connect time outside it, a negative cost.
   Each is kept aside with its REASON (1 negative length, 2 longer than its
   rental, 3 connected outside its rental, 4 negative cost, 5 a cost that is
   no finite amount), priced as it would have been billed, and left out of its
   session's calls and totals until an administrator bills it to that session (a CALLS row, CALL_ID) or dismisses it;
   DECIDED_BY and DECIDED_AT say who and when. CALL_KEY is the call's key
   (booths/callKey.h): a retried stop holds a call once. A session that holds
   such calls is never deleted. */
CREATE TABLE HELD_CALLS (
    HELD_CALL_ID            INTEGER NOT NULL,
    SESSION_ID              INTEGER NOT NULL,
    CALL_KEY                VARCHAR(120) NOT NULL,
    REASON                  SMALLINT NOT NULL,
    HELD_AT                 TIMESTAMP NOT NULL,
    CALLED_NUM              VARCHAR(40),
    CONNECT_TIME            TIMESTAMP NOT NULL,
    CALL_LENGTH_S           INTEGER NOT NULL,
    BILL_LENGTH_S           INTEGER NOT NULL,
    ROUTE_NAME              VARCHAR(150),
    PURCHASING_PRICE_EURO   DOUBLE PRECISION NOT NULL,
    PURCHASING_PRICE_LOCAL  DOUBLE PRECISION NOT NULL,
    SELLING_PRICE_EURO      DOUBLE PRECISION NOT NULL,
    SELLING_PRICE_LOCAL     DOUBLE PRECISION NOT NULL,
    CONNECTION_FEE_EURO     DOUBLE PRECISION NOT NULL,
    CONNECTION_FEE_LOCAL    DOUBLE PRECISION NOT NULL,
    VAT_EURO                DOUBLE PRECISION NOT NULL,
    VAT_LOCAL               DOUBLE PRECISION NOT NULL,
    DECISION                SMALLINT,   /* null while held; 1 billed, 2 dismissed */
    DECIDED_BY              INTEGER,
    DECIDED_AT              TIMESTAMP,
    CALL_ID                 INTEGER,
    CONSTRAINT PK_HELD_CALLS PRIMARY KEY (HELD_CALL_ID),
    CONSTRAINT UQ_HELD_CALLS_CALL_KEY UNIQUE (CALL_KEY),
    CONSTRAINT FK_HELD_CALLS_SESSION FOREIGN KEY (SESSION_ID)
        REFERENCES SESSIONS (SESSION_ID),
    CONSTRAINT CK_HELD_CALLS_REASON CHECK (REASON BETWEEN 1 AND 5),
    CONSTRAINT CK_HELD_CALLS_DECISION CHECK (
        (DECISION IS NULL AND DECIDED_BY IS NULL AND DECIDED_AT IS NULL AND CALL_ID IS NULL)
        OR (DECISION = 1 AND DECIDED_BY IS NOT NULL AND DECIDED_AT IS NOT NULL AND CALL_ID IS NOT NULL)
        OR (DECISION = 2 AND DECIDED_BY IS NOT NULL AND DECIDED_AT IS NOT NULL AND CALL_ID IS NULL))
);

/* The counter's money (when checkout is on). A payment or deposit row never
   changes a call or a session's totals: the stop's figures stay the only ones
   billed. SESSION_ID of a deposit or payment is no foreign key: a prepaid
   session whose stop reports no calls is deleted, and the deposit taken and
   refunded for it must still count in the cash-up. */
CREATE TABLE EXTRA_ITEMS (
    EXTRA_ITEM_ID  INTEGER NOT NULL,
    NAME           VARCHAR(60) NOT NULL,
    PRICE_LOCAL    DOUBLE PRECISION NOT NULL,
    VAT            DOUBLE PRECISION DEFAULT 0 NOT NULL,
    CONSTRAINT PK_EXTRA_ITEMS PRIMARY KEY (EXTRA_ITEM_ID),
    CONSTRAINT CK_EXTRA_ITEMS_PRICE CHECK (PRICE_LOCAL >= 0),
    CONSTRAINT CK_EXTRA_ITEMS_VAT CHECK (VAT >= 0 AND VAT <= 100)
);

CREATE TABLE SESSION_DEPOSITS (
    DEPOSIT_ID    INTEGER NOT NULL,
    SESSION_ID    INTEGER NOT NULL,
    OPERATOR_ID   INTEGER NOT NULL,
    TAKEN_AT      TIMESTAMP NOT NULL,
    AMOUNT_LOCAL  DOUBLE PRECISION NOT NULL,
    CURRENCY_CODE VARCHAR(3) NOT NULL,
    CONSTRAINT PK_SESSION_DEPOSITS PRIMARY KEY (DEPOSIT_ID),
    CONSTRAINT CK_SESSION_DEPOSITS_AMOUNT CHECK (AMOUNT_LOCAL > 0)
);

/* A payment settles one booth session, or is a sale of extra items at the
   counter without one (a coffee sold over the counter): SESSION_ID is then
   null. A session holds one payment not voided at most. */
CREATE TABLE PAYMENTS (
    PAYMENT_ID      INTEGER NOT NULL,
    SESSION_ID      INTEGER,
    OPERATOR_ID     INTEGER NOT NULL,
    PAID_AT         TIMESTAMP NOT NULL,
    CALLS_LOCAL     DOUBLE PRECISION NOT NULL,
    EXTRAS_LOCAL    DOUBLE PRECISION NOT NULL,
    ROUNDING_LOCAL  DOUBLE PRECISION NOT NULL,
    DUE_LOCAL       DOUBLE PRECISION NOT NULL,
    DEPOSIT_LOCAL   DOUBLE PRECISION NOT NULL,
    PAID_LOCAL      DOUBLE PRECISION NOT NULL,
    CHANGE_LOCAL    DOUBLE PRECISION NOT NULL,
    REFUND_LOCAL    DOUBLE PRECISION NOT NULL,
    CURRENCY_CODE   VARCHAR(3) NOT NULL,
    DISCOUNT_LOCAL  DOUBLE PRECISION DEFAULT 0 NOT NULL,
    DISCOUNT_PERCENT DOUBLE PRECISION,
    PAYMENT_NO      INTEGER DEFAULT 1 NOT NULL,
    CONSTRAINT PK_PAYMENTS PRIMARY KEY (PAYMENT_ID)
);

CREATE TABLE PAYMENT_EXTRAS (
    PAYMENT_EXTRA_ID  INTEGER NOT NULL,
    PAYMENT_ID        INTEGER NOT NULL,
    NAME              VARCHAR(60) NOT NULL,
    PRICE_LOCAL       DOUBLE PRECISION NOT NULL,
    VAT               DOUBLE PRECISION NOT NULL,
    TOTAL_LOCAL       DOUBLE PRECISION NOT NULL,
    QUANTITY          INTEGER DEFAULT 1 NOT NULL,
    CONSTRAINT PK_PAYMENT_EXTRAS PRIMARY KEY (PAYMENT_EXTRA_ID),
    CONSTRAINT FK_PAYMENT_EXTRAS_PAYMENT FOREIGN KEY (PAYMENT_ID)
        REFERENCES PAYMENTS (PAYMENT_ID) ON DELETE CASCADE,
    CONSTRAINT CK_PAYMENT_EXTRAS_QUANTITY CHECK (QUANTITY > 0)
);

/* A payment voided or refunded in part stays as it was taken: each void or
   refund is a row of its own, the amount given back in the payment's
   currency, the reason, the operator who handed it back and the
   administrator who authorised it. A void gives back what is left and makes
   the session unpaid again: the session's next payment takes the PAYMENT_NO
   after its voided ones, so a session holds one payment not voided at most.
   The corrections of a payment are numbered (two counters at once store
   one); KIND 1 is a void, 2 a refund. */
CREATE TABLE PAYMENT_CORRECTIONS (
    CORRECTION_ID  INTEGER NOT NULL,
    PAYMENT_ID     INTEGER NOT NULL,
    CORRECTION_NO  INTEGER NOT NULL,
    KIND           SMALLINT NOT NULL,
    AMOUNT_LOCAL   DOUBLE PRECISION NOT NULL,
    CURRENCY_CODE  VARCHAR(3) NOT NULL,
    REASON         VARCHAR(200) NOT NULL,
    OPERATOR_ID    INTEGER NOT NULL,
    AUTHORISED_BY  INTEGER NOT NULL,
    CORRECTED_AT   TIMESTAMP NOT NULL,
    CONSTRAINT PK_PAYMENT_CORRECTIONS PRIMARY KEY (CORRECTION_ID),
    CONSTRAINT UQ_PAYMENT_CORRECTIONS_NO UNIQUE (PAYMENT_ID, CORRECTION_NO),
    CONSTRAINT FK_PAYMENT_CORRECTIONS_PAYMENT FOREIGN KEY (PAYMENT_ID)
        REFERENCES PAYMENTS (PAYMENT_ID),
    CONSTRAINT CK_PAYMENT_CORRECTIONS_KIND CHECK (KIND IN (1, 2)),
    CONSTRAINT CK_PAYMENT_CORRECTIONS_AMOUNT CHECK (AMOUNT_LOCAL >= 0 AND (KIND = 1 OR AMOUNT_LOCAL > 0)),
    CONSTRAINT CK_PAYMENT_CORRECTIONS_REASON CHECK (TRIM(REASON) <> '')
);

/* The payments that stand: every one not voided. */
CREATE VIEW LIVE_PAYMENTS (PAYMENT_ID, SESSION_ID) AS
SELECT P.PAYMENT_ID, P.SESSION_ID FROM PAYMENTS P
WHERE NOT EXISTS (SELECT 1 FROM PAYMENT_CORRECTIONS C WHERE C.PAYMENT_ID = P.PAYMENT_ID AND C.KIND = 1);

/* An operator's shift ends in a count of the drawer: the cash the counter's
   money says it holds, what was counted and the difference (counted less
   expected), in the counter's currency. Shifts are numbered per operator. */
CREATE TABLE CASH_UPS (
    CASH_UP_ID        INTEGER NOT NULL,
    OPERATOR_ID       INTEGER NOT NULL,
    SHIFT_NO          INTEGER NOT NULL,
    SHIFT_START       TIMESTAMP,
    CLOSED_AT         TIMESTAMP NOT NULL,
    CURRENCY_CODE     VARCHAR(3) NOT NULL,
    EXPECTED_LOCAL    DOUBLE PRECISION NOT NULL,
    COUNTED_LOCAL     DOUBLE PRECISION NOT NULL,
    DIFFERENCE_LOCAL  DOUBLE PRECISION NOT NULL,
    CONSTRAINT PK_CASH_UPS PRIMARY KEY (CASH_UP_ID),
    CONSTRAINT UQ_CASH_UPS_SHIFT UNIQUE (OPERATOR_ID, SHIFT_NO),
    CONSTRAINT CK_CASH_UPS_COUNTED CHECK (COUNTED_LOCAL >= 0)
);

/* A drawer counted note by note and coin by coin: the pieces of each face value,
   in the cash-up's currency. A cash-up counted as a total has none. */
CREATE TABLE CASH_UP_DENOMINATIONS (
    CASH_UP_ID  INTEGER NOT NULL,
    FACE_VALUE  DOUBLE PRECISION NOT NULL,
    PIECES      INTEGER NOT NULL,
    CONSTRAINT PK_CASH_UP_DENOMINATIONS PRIMARY KEY (CASH_UP_ID, FACE_VALUE),
    CONSTRAINT FK_CASH_UP_DENOMINATIONS FOREIGN KEY (CASH_UP_ID) REFERENCES CASH_UPS (CASH_UP_ID),
    CONSTRAINT CK_CASH_UP_DENOMINATIONS CHECK (FACE_VALUE > 0 AND PIECES > 0)
);

/* The provider's call records set against the calls stored here: the column
   mapping of its files, each import with its result, and its lines. Only the
   reconciliation writes these; an import is never deleted. */
/* One row: the mapping the administrator chose last, offered again. Columns
   are counted from 1; CLOCK_DIFFERENCE_S is how far a provider's connect
   time may lie from ours and still be the same call. */
CREATE TABLE PROVIDER_MAPPING (
    MAPPING_ID          SMALLINT DEFAULT 1 NOT NULL,
    FIELD_SEPARATOR     VARCHAR(1) NOT NULL,
    DECIMAL_MARK        VARCHAR(1) NOT NULL,
    DATE_FORMAT         VARCHAR(40) NOT NULL,
    TIME_ZONE           VARCHAR(64) NOT NULL,
    HEADER_LINES        SMALLINT NOT NULL,
    BOOTH_COLUMN        SMALLINT NOT NULL,
    NUMBER_COLUMN       SMALLINT NOT NULL,
    CONNECT_COLUMN      SMALLINT NOT NULL,
    LENGTH_COLUMN       SMALLINT NOT NULL,
    COST_COLUMN         SMALLINT NOT NULL,
    CLOCK_DIFFERENCE_S  INTEGER NOT NULL,
    CONSTRAINT PK_PROVIDER_MAPPING PRIMARY KEY (MAPPING_ID),
    CONSTRAINT CK_PROVIDER_MAPPING_ONE CHECK (MAPPING_ID = 1)
);

/* PERIOD_FROM and PERIOD_TO are the days the file's records cover; the
   counts and sums are the result as it was when the file was imported. */
CREATE TABLE PROVIDER_IMPORTS (
    IMPORT_ID            INTEGER NOT NULL,
    FILE_NAME            VARCHAR(260) NOT NULL,
    IMPORTED_AT          TIMESTAMP NOT NULL,
    OPERATOR_ID          INTEGER NOT NULL,
    PERIOD_FROM          DATE NOT NULL,
    PERIOD_TO            DATE NOT NULL,
    RECORDS_COUNT        INTEGER NOT NULL,
    MATCHED_COUNT        INTEGER NOT NULL,
    DIFFERENT_COUNT      INTEGER NOT NULL,
    NOT_HERE_COUNT       INTEGER NOT NULL,
    NOT_THERE_COUNT      INTEGER NOT NULL,
    PROVIDER_COST_EURO   DOUBLE PRECISION NOT NULL,
    PURCHASING_EURO      DOUBLE PRECISION NOT NULL,
    SELLING_EURO         DOUBLE PRECISION NOT NULL,
    CONSTRAINT PK_PROVIDER_IMPORTS PRIMARY KEY (IMPORT_ID)
);

/* OUTCOME: 0 matched, 1 matched with a length difference, 2 with a cost
   difference, 3 with both, 4 billed by the provider and not found here,
   5 stored here and not billed by the provider. LINE_NO is the record's line
   in the file (none for outcome 5). A record not found here names the session
   it falls in (SESSION_ID) or the booth's rental gap around it (GAP_FROM, the
   stop before; GAP_TO, the start after; either may be empty). No foreign key
   to PROVIDER_IMPORTS: the import writes an import and its lines in one
   transaction and nothing else writes them, and the key's own index cost
   about a sixth of a 100,000-line import. */
CREATE TABLE PROVIDER_LINES (
    IMPORT_ID            INTEGER NOT NULL,
    LINE_ID              INTEGER NOT NULL,
    OUTCOME              SMALLINT NOT NULL,
    LINE_NO              INTEGER,
    BOOTH_NUM            VARCHAR(50),
    CALLED_NUM           VARCHAR(40),
    CONNECT_TIME         TIMESTAMP NOT NULL,
    PROVIDER_LENGTH_S    INTEGER,
    PROVIDER_COST_EURO   DOUBLE PRECISION,
    CALL_ID              INTEGER,
    SESSION_ID           INTEGER,
    OPERATOR_ID          INTEGER,
    GAP_FROM             TIMESTAMP,
    GAP_TO               TIMESTAMP,
    CONSTRAINT PK_PROVIDER_LINES PRIMARY KEY (IMPORT_ID, LINE_ID),
    CONSTRAINT CK_PROVIDER_LINES_OUTCOME CHECK (OUTCOME BETWEEN 0 AND 5)
);

/* The owner's other shops, summed beside this one in the reports: each a
   Firebird database reached by its dbname (a shop's server, or a backup
   restored on this machine), read only. */
CREATE TABLE OWNER_SHOPS (
    SHOP_NAME  VARCHAR(60) NOT NULL,
    DBNAME     VARCHAR(255) NOT NULL,
    DB_USER    VARCHAR(63),
    DB_PASSWORD VARCHAR(255),   /* sealed; no user: read with this shop's own */
    CONSTRAINT PK_OWNER_SHOPS PRIMARY KEY (SHOP_NAME)
);

/* The journal: every action on money, prices, operators and options, one entry
   each, written in the transaction of the action it records. Each entry's
   hash covers its content and the hash of the entry before it, so an entry
   changed or removed afterwards breaks the chain from there on. Entries are
   numbered 1, 2, 3, ... without a gap; JOURNAL_HEAD holds the last number and
   hash, and the update of its one row orders the entries of every counter; the
   first entry makes the row. */

CREATE TABLE JOURNAL (
    ENTRY_NO       INTEGER NOT NULL,
    ENTERED_AT     TIMESTAMP NOT NULL,
    OPERATOR_ID    INTEGER NOT NULL,
    KIND           VARCHAR(30) NOT NULL,
    SUBJECT        VARCHAR(200) NOT NULL,
    BEFORE_VALUE   VARCHAR(2000) NOT NULL,
    AFTER_VALUE    VARCHAR(2000) NOT NULL,
    ENTRY_HASH     CHAR(64) NOT NULL,
    CONSTRAINT PK_JOURNAL PRIMARY KEY (ENTRY_NO)
);

CREATE TABLE JOURNAL_HEAD (
    HEAD_ID        SMALLINT DEFAULT 1 NOT NULL,
    LAST_ENTRY_NO  INTEGER NOT NULL,
    LAST_HASH      CHAR(64) NOT NULL,
    CONSTRAINT PK_JOURNAL_HEAD PRIMARY KEY (HEAD_ID),
    CONSTRAINT CK_JOURNAL_HEAD_ONE CHECK (HEAD_ID = 1)
);

/* The schema's version: the number of the last step under app/upgrade/
   that leads to it. A database without it is of the first release. */
CREATE VIEW SCHEMA_VERSION (VERSION) AS SELECT 23 FROM RDB$DATABASE;

/* ------------------------------------------------------------- indexes */

/* the booths window takes back the open sessions (STOP_DATE IS NULL) */
CREATE INDEX IX_SESSIONS_STOP_DATE ON SESSIONS (STOP_DATE);
/* the calls window lists sessions and calls of a date range */
CREATE INDEX IX_SESSIONS_START_DATE ON SESSIONS (START_DATE);
/* OPERATORS_BUD looks up an operator's sessions */
CREATE INDEX IX_SESSIONS_OPERATOR ON SESSIONS (OPERATOR_ID);
CREATE INDEX IX_CALLS_CONNECT_TIME ON CALLS (CONNECT_TIME);
/* the call pricing looks each prefix of a number up within one group */
CREATE INDEX IX_RATES_GROUP_ROUTE ON RATES (RATES_GROUP_ID, ROUTE);
/* the checkout finds a session's deposits, the cash-up the deposits and payments of a period */
CREATE INDEX IX_SESSION_DEPOSITS_SESSION ON SESSION_DEPOSITS (SESSION_ID);
CREATE INDEX IX_SESSION_DEPOSITS_TAKEN_AT ON SESSION_DEPOSITS (TAKEN_AT);
CREATE INDEX IX_PAYMENTS_PAID_AT ON PAYMENTS (PAID_AT);
/* a session holds one payment not voided at most: the next is numbered after
   its voided ones; a sale at the counter has no session, and no key */
CREATE UNIQUE INDEX UQ_PAYMENTS_SESSION_NO ON PAYMENTS COMPUTED BY (SESSION_ID || '.' || PAYMENT_NO);
/* the cash-up and the cash summary read the corrections of a period */
CREATE INDEX IX_PAYMENT_CORRECTIONS_AT ON PAYMENT_CORRECTIONS (CORRECTED_AT);
/* the journal window lists a period's entries */
CREATE INDEX IX_JOURNAL_ENTERED_AT ON JOURNAL (ENTERED_AT);

/* ------------------------------------------------------------ triggers */

SET TERM ^ ;

/* fetched rates are inserted without a key */
CREATE TRIGGER RATES_BI FOR RATES
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.RATE_ID IS NULL) THEN
        NEW.RATE_ID = NEXT VALUE FOR GEN_RATE_ID;
END^

/* The calls window re-reads on this event. Firebird delivers it only when
   the transaction commits, once per commit however many rows changed. */
CREATE TRIGGER CALLS_AIUD FOR CALLS
ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 0
AS
BEGIN
    POST_EVENT 'ChangedCalls';
END^

SET TERM ; ^

/* No cascade: an operator who has served customers keeps his history. */
CREATE EXCEPTION E_OPERATOR_HAS_SESSIONS
    'This operator has sessions and cannot be deleted.';

SET TERM ^ ;

CREATE TRIGGER OPERATORS_BUD FOR OPERATORS
ACTIVE BEFORE UPDATE OR DELETE POSITION 0
AS
BEGIN
    IF ((DELETING OR NEW.OPERATOR_ID <> OLD.OPERATOR_ID)
        AND EXISTS (SELECT 1 FROM SESSIONS WHERE OPERATOR_ID = OLD.OPERATOR_ID)) THEN
        EXCEPTION E_OPERATOR_HAS_SESSIONS;
END^

SET TERM ; ^

/* ---------------------------------------------------------- procedures */

CREATE EXCEPTION E_INVALID_ARGUMENT 'Invalid argument.';

SET TERM ^ ;

/* The program's own rounding (its VarRoundTo helper): the value to the
   power of ten ADIGIT (-4 gives four decimals, -1 one decimal), exact ties
   to the even neighbour. A tie is decided on the decimal the double stands
   for: within 1e-14 of half-way, relative to the value, is half-way, so
   0.1545 x 1.1, held as 0.1699499..., gives 0.1700. Firebird's ROUND()
   sends ties away from zero, so it would disagree with the rate editor on
   values such as 0.00005. */
CREATE FUNCTION VAR_ROUND_TO (AVALUE DOUBLE PRECISION, ADIGIT INTEGER)
RETURNS DOUBLE PRECISION
AS
    DECLARE FACTOR DOUBLE PRECISION;
    DECLARE SCALED DOUBLE PRECISION;
    DECLARE WHOLE DOUBLE PRECISION;
BEGIN
    IF (AVALUE IS NULL) THEN
        RETURN NULL;
    FACTOR = POWER(10e0, ABS(ADIGIT));
    SCALED = IIF(ADIGIT <= 0, AVALUE * FACTOR, AVALUE / FACTOR);
    WHOLE = FLOOR(SCALED);
    IF (ABS(SCALED - WHOLE - 0.5e0) <= ABS(SCALED) * 1e-14) THEN
    BEGIN
        IF (WHOLE - 2 * FLOOR(WHOLE / 2) <> 0) THEN
            WHOLE = WHOLE + 1;
    END
    ELSE IF (SCALED - WHOLE > 0.5e0) THEN
        WHOLE = WHOLE + 1;
    RETURN IIF(ADIGIT <= 0, WHOLE / FACTOR, WHOLE * FACTOR);
END^

/* Margin percent of a margin over a purchasing price, one decimal. A rate
   bought for nothing has no meaningful percentage: it gets 0, so that one
   such rate never stops a change of the whole table. */
CREATE FUNCTION MARGIN_PERCENT_OF (AMARGIN DOUBLE PRECISION,
                                   APURCHASING DOUBLE PRECISION)
RETURNS DOUBLE PRECISION
AS
BEGIN
    IF (APURCHASING = 0) THEN
        RETURN 0;
    RETURN VAR_ROUND_TO(AMARGIN * 100 / APURCHASING, -1);
END^

/*
 * CHANGE_ALL_RATES: sets one figure on every rate of a group.
 *
 * AVALUE is typed in one currency; AVALUE x KOEF_EURO is its worth in euro
 * and AVALUE x KOEF_LOCAL in local currency (the typed side has the
 * coefficient 1). Converted amounts are rounded to four decimals; an amount
 * typed in a currency and kept there is rounded to four decimals as well,
 * which leaves the up-to-four-decimal figures of the dialog unchanged.
 *
 *   METHOD 1, selling price:  SELLING_* := R4(AVALUE x KOEF_*),
 *                             MARGIN_*  := SELLING_* - PURCHASING_* (exact)
 *   METHOD 2, margin:         MARGIN_*  := R4(AVALUE x KOEF_*),
 *                             SELLING_* := PURCHASING_* + MARGIN_* (exact)
 *   METHOD 3, margin percent: MARGIN_PERCENT := AVALUE as given,
 *                             SELLING_* := R4(PURCHASING_* + PURCHASING_*
 *                                             x AVALUE / 100), each side
 *                                             from its own purchasing price,
 *                             MARGIN_*  := SELLING_* - PURCHASING_* (exact)
 *
 * R4 and R1 are VAR_ROUND_TO(x, -4) and VAR_ROUND_TO(x, -1): four and one
 * decimals, ties to even, as the rate editor rounds. "Exact" means not
 * rounded, so that margin = selling - purchasing holds on every row.
 *
 * "*" is each of _EURO and _LOCAL. With methods 1 and 2 MARGIN_PERCENT is
 * recomputed from the euro amounts, R1(MARGIN_EURO x 100 / PURCHASING_EURO);
 * it is 0 for a rate whose euro purchasing price is 0 (with method 3 too:
 * such a rate sells at 0 with margin 0). Purchasing prices never change.
 * CONNECTION_FEE other than -1 sets CONNECTION_FEE_* := R4(CONNECTION_FEE x
 * KOEF_*); -1 leaves the fees as they are.
 * A METHOD other than 1, 2, 3, or a missing value, raises E_INVALID_ARGUMENT
 * and changes nothing.
 */
CREATE PROCEDURE CHANGE_ALL_RATES (
    RATES_GROUP_ID  INTEGER,
    KOEF_EURO       DOUBLE PRECISION,
    KOEF_LOCAL      DOUBLE PRECISION,
    METHOD          INTEGER,
    AVALUE          DOUBLE PRECISION,
    CONNECTION_FEE  DOUBLE PRECISION)
AS
    DECLARE FEE_EURO DOUBLE PRECISION;
    DECLARE FEE_LOCAL DOUBLE PRECISION;
BEGIN
    IF (METHOD IS NULL OR METHOD NOT IN (1, 2, 3)) THEN
        EXCEPTION E_INVALID_ARGUMENT 'CHANGE_ALL_RATES: METHOD must be 1, 2 or 3.';
    IF (RATES_GROUP_ID IS NULL OR KOEF_EURO IS NULL OR KOEF_LOCAL IS NULL
        OR AVALUE IS NULL OR CONNECTION_FEE IS NULL) THEN
        EXCEPTION E_INVALID_ARGUMENT 'CHANGE_ALL_RATES: every parameter needs a value.';

    IF (CONNECTION_FEE <> -1) THEN
    BEGIN
        FEE_EURO = VAR_ROUND_TO(CONNECTION_FEE * KOEF_EURO, -4);
        FEE_LOCAL = VAR_ROUND_TO(CONNECTION_FEE * KOEF_LOCAL, -4);
    END

    IF (METHOD = 1) THEN
        UPDATE RATES R
        SET SELLING_PRICE_EURO = VAR_ROUND_TO(:AVALUE * :KOEF_EURO, -4),
            SELLING_PRICE_LOCAL = VAR_ROUND_TO(:AVALUE * :KOEF_LOCAL, -4)
        WHERE R.RATES_GROUP_ID = :RATES_GROUP_ID;
    ELSE IF (METHOD = 2) THEN
        UPDATE RATES R
        SET MARGIN_EURO = VAR_ROUND_TO(:AVALUE * :KOEF_EURO, -4),
            MARGIN_LOCAL = VAR_ROUND_TO(:AVALUE * :KOEF_LOCAL, -4)
        WHERE R.RATES_GROUP_ID = :RATES_GROUP_ID;
    ELSE
        UPDATE RATES R
        SET SELLING_PRICE_EURO = VAR_ROUND_TO(PURCHASING_PRICE_EURO
                + PURCHASING_PRICE_EURO * :AVALUE / 100, -4),
            SELLING_PRICE_LOCAL = VAR_ROUND_TO(PURCHASING_PRICE_LOCAL
                + PURCHASING_PRICE_LOCAL * :AVALUE / 100, -4),
            MARGIN_PERCENT = IIF(PURCHASING_PRICE_EURO = 0, 0, :AVALUE)
        WHERE R.RATES_GROUP_ID = :RATES_GROUP_ID;

    /* the dependent amounts follow from the ones set above; Firebird
       evaluates every SET expression on the row as it was before the
       UPDATE, hence the second statement */
    UPDATE RATES R
    SET MARGIN_EURO = IIF(:METHOD = 2, MARGIN_EURO,
                          SELLING_PRICE_EURO - PURCHASING_PRICE_EURO),
        MARGIN_LOCAL = IIF(:METHOD = 2, MARGIN_LOCAL,
                           SELLING_PRICE_LOCAL - PURCHASING_PRICE_LOCAL),
        SELLING_PRICE_EURO = IIF(:METHOD = 2,
                                 PURCHASING_PRICE_EURO + MARGIN_EURO,
                                 SELLING_PRICE_EURO),
        SELLING_PRICE_LOCAL = IIF(:METHOD = 2,
                                  PURCHASING_PRICE_LOCAL + MARGIN_LOCAL,
                                  SELLING_PRICE_LOCAL),
        MARGIN_PERCENT = IIF(:METHOD = 3, MARGIN_PERCENT,
                             MARGIN_PERCENT_OF(IIF(:METHOD = 2, MARGIN_EURO,
                                 SELLING_PRICE_EURO - PURCHASING_PRICE_EURO),
                                 PURCHASING_PRICE_EURO)),
        CONNECTION_FEE_EURO = COALESCE(:FEE_EURO, CONNECTION_FEE_EURO),
        CONNECTION_FEE_LOCAL = COALESCE(:FEE_LOCAL, CONNECTION_FEE_LOCAL)
    WHERE R.RATES_GROUP_ID = :RATES_GROUP_ID;
END^

/*
 * RECALCULATE_RATES: rewrites one currency of every rate of every group
 * from the other after an exchange-rate change (EXCHANGE_RATE local units
 * per euro). Every derived amount is rounded to four decimals.
 *
 *   METHOD 1, keep euro:  X_LOCAL := R4(X_EURO x EXCHANGE_RATE) for the
 *                         purchasing price, the selling price and the
 *                         connection fee; MARGIN_LOCAL := SELLING_PRICE_LOCAL
 *                         - PURCHASING_PRICE_LOCAL (exact). MARGIN_PERCENT is
 *                         left alone: the euro amounts it derives from stay.
 *   METHOD 2, keep local: X_EURO := R4(X_LOCAL / EXCHANGE_RATE) for the same
 *                         three; MARGIN_EURO := SELLING_PRICE_EURO -
 *                         PURCHASING_PRICE_EURO (exact); MARGIN_PERCENT :=
 *                         R1(MARGIN_EURO x 100 / PURCHASING_PRICE_EURO), 0
 *                         where the euro purchasing price is 0.
 *
 * A METHOD other than 1 or 2, or an exchange rate that is missing or not
 * positive, raises E_INVALID_ARGUMENT and changes nothing.
 */
CREATE PROCEDURE RECALCULATE_RATES (
    EXCHANGE_RATE  DOUBLE PRECISION,
    METHOD         INTEGER)
AS
BEGIN
    IF (METHOD IS NULL OR METHOD NOT IN (1, 2)) THEN
        EXCEPTION E_INVALID_ARGUMENT 'RECALCULATE_RATES: METHOD must be 1 or 2.';
    IF (EXCHANGE_RATE IS NULL OR EXCHANGE_RATE <= 0) THEN
        EXCEPTION E_INVALID_ARGUMENT 'RECALCULATE_RATES: the exchange rate must be above 0.';

    IF (METHOD = 1) THEN
    BEGIN
        UPDATE RATES
        SET PURCHASING_PRICE_LOCAL = VAR_ROUND_TO(PURCHASING_PRICE_EURO * :EXCHANGE_RATE, -4),
            SELLING_PRICE_LOCAL = VAR_ROUND_TO(SELLING_PRICE_EURO * :EXCHANGE_RATE, -4),
            CONNECTION_FEE_LOCAL = VAR_ROUND_TO(CONNECTION_FEE_EURO * :EXCHANGE_RATE, -4);
        UPDATE RATES
        SET MARGIN_LOCAL = SELLING_PRICE_LOCAL - PURCHASING_PRICE_LOCAL;
    END
    ELSE
    BEGIN
        UPDATE RATES
        SET PURCHASING_PRICE_EURO = VAR_ROUND_TO(PURCHASING_PRICE_LOCAL / :EXCHANGE_RATE, -4),
            SELLING_PRICE_EURO = VAR_ROUND_TO(SELLING_PRICE_LOCAL / :EXCHANGE_RATE, -4),
            CONNECTION_FEE_EURO = VAR_ROUND_TO(CONNECTION_FEE_LOCAL / :EXCHANGE_RATE, -4);
        UPDATE RATES
        SET MARGIN_EURO = SELLING_PRICE_EURO - PURCHASING_PRICE_EURO,
            MARGIN_PERCENT = MARGIN_PERCENT_OF(SELLING_PRICE_EURO - PURCHASING_PRICE_EURO,
                                               PURCHASING_PRICE_EURO);
    END
END^

SET TERM ; ^

/* ------------------------------------------------------ report summaries */

/* The reports window reads whole days from these rows instead of the calls: per day
   (the day the session stopped, when its money was taken), operator and booth, destination or hour of the
   call's connect time, the figures of the stopped sessions and their calls.
   Triggers on SESSIONS and CALLS keep them in the transaction that changes either;
   REBUILD_REPORT_SUMMARIES makes them again from the calls. */

CREATE GENERATOR GEN_REPORT_ROUTE_ID;

/* destinations by number, so that a year of them groups on a small key */
CREATE TABLE REPORT_ROUTES (
    ROUTE_ID    INTEGER NOT NULL,
    ROUTE_NAME  VARCHAR(150),
    CONSTRAINT PK_REPORT_ROUTES PRIMARY KEY (ROUTE_ID)
);
CREATE UNIQUE INDEX IX_REPORT_ROUTES_NAME ON REPORT_ROUTES (ROUTE_NAME);

CREATE TABLE REPORT_DAY_BOOTHS (
    WORK_DAY        DATE NOT NULL,
    OPERATOR_ID     INTEGER NOT NULL,
    BOOTH_NUM       VARCHAR(50),
    SESSIONS_COUNT  INTEGER NOT NULL,
    FIRST_START     TIMESTAMP,
    LAST_STOP       TIMESTAMP,
    CALLS_COUNT     INTEGER NOT NULL,
    BILLED_SECONDS  BIGINT NOT NULL,
    TAKINGS_EURO    DOUBLE PRECISION NOT NULL,
    TAKINGS_LOCAL   DOUBLE PRECISION NOT NULL,
    VAT_EURO        DOUBLE PRECISION NOT NULL,
    VAT_LOCAL       DOUBLE PRECISION NOT NULL,
    COST_EURO       DOUBLE PRECISION NOT NULL,
    COST_LOCAL      DOUBLE PRECISION NOT NULL
);
CREATE UNIQUE INDEX IX_REPORT_DAY_BOOTHS ON REPORT_DAY_BOOTHS (WORK_DAY, OPERATOR_ID, BOOTH_NUM);

CREATE TABLE REPORT_DAY_ROUTES (
    WORK_DAY        DATE NOT NULL,
    OPERATOR_ID     INTEGER NOT NULL,
    ROUTE_ID        INTEGER NOT NULL,
    CALLS_COUNT     INTEGER NOT NULL,
    BILLED_SECONDS  BIGINT NOT NULL,
    TAKINGS_EURO    DOUBLE PRECISION NOT NULL,
    TAKINGS_LOCAL   DOUBLE PRECISION NOT NULL,
    CONSTRAINT PK_REPORT_DAY_ROUTES PRIMARY KEY (WORK_DAY, OPERATOR_ID, ROUTE_ID)
);

CREATE TABLE REPORT_DAY_HOURS (
    WORK_DAY        DATE NOT NULL,
    OPERATOR_ID     INTEGER NOT NULL,
    HOUR_OF_DAY     SMALLINT NOT NULL,
    CALLS_COUNT     INTEGER NOT NULL,
    BILLED_SECONDS  BIGINT NOT NULL,
    TAKINGS_EURO    DOUBLE PRECISION NOT NULL,
    TAKINGS_LOCAL   DOUBLE PRECISION NOT NULL,
    CONSTRAINT PK_REPORT_DAY_HOURS PRIMARY KEY (WORK_DAY, OPERATOR_ID, HOUR_OF_DAY)
);

SET TERM ^ ;

CREATE PROCEDURE REPORT_ROUTE_ID (AROUTE_NAME VARCHAR(150))
RETURNS (AROUTE_ID INTEGER)
AS
BEGIN
    AROUTE_ID = NULL;
    SELECT R.ROUTE_ID FROM REPORT_ROUTES R WHERE R.ROUTE_NAME IS NOT DISTINCT FROM :AROUTE_NAME INTO :AROUTE_ID;
    IF (AROUTE_ID IS NULL) THEN
    BEGIN
        AROUTE_ID = NEXT VALUE FOR GEN_REPORT_ROUTE_ID;
        INSERT INTO REPORT_ROUTES (ROUTE_ID, ROUTE_NAME) VALUES (:AROUTE_ID, :AROUTE_NAME);
    END
END^

/* One call counted in (ASIGN 1) or out (-1) of the summaries of its session's day,
   operator and booth; a destination or an hour left without calls loses its row. */
CREATE PROCEDURE REPORT_COUNT_CALL (
    AWORK_DAY       DATE,
    AOPERATOR_ID    INTEGER,
    ABOOTH_NUM      VARCHAR(50),
    AROUTE_NAME     VARCHAR(150),
    AHOUR_OF_DAY    SMALLINT,
    ASIGN           INTEGER,
    ABILLED_SECONDS INTEGER,
    ATAKINGS_EURO   DOUBLE PRECISION,
    ATAKINGS_LOCAL  DOUBLE PRECISION,
    AVAT_EURO       DOUBLE PRECISION,
    AVAT_LOCAL      DOUBLE PRECISION,
    ACOST_EURO      DOUBLE PRECISION,
    ACOST_LOCAL     DOUBLE PRECISION)
AS
    DECLARE VROUTE_ID INTEGER;
BEGIN
    UPDATE REPORT_DAY_BOOTHS
    SET CALLS_COUNT = CALLS_COUNT + :ASIGN,
        BILLED_SECONDS = BILLED_SECONDS + :ASIGN * :ABILLED_SECONDS,
        TAKINGS_EURO = TAKINGS_EURO + :ASIGN * :ATAKINGS_EURO,
        TAKINGS_LOCAL = TAKINGS_LOCAL + :ASIGN * :ATAKINGS_LOCAL,
        VAT_EURO = VAT_EURO + :ASIGN * :AVAT_EURO,
        VAT_LOCAL = VAT_LOCAL + :ASIGN * :AVAT_LOCAL,
        COST_EURO = COST_EURO + :ASIGN * :ACOST_EURO,
        COST_LOCAL = COST_LOCAL + :ASIGN * :ACOST_LOCAL
    WHERE WORK_DAY = :AWORK_DAY AND OPERATOR_ID = :AOPERATOR_ID AND BOOTH_NUM IS NOT DISTINCT FROM :ABOOTH_NUM;
    IF (ROW_COUNT = 0) THEN
        INSERT INTO REPORT_DAY_BOOTHS (WORK_DAY, OPERATOR_ID, BOOTH_NUM, SESSIONS_COUNT, CALLS_COUNT,
            BILLED_SECONDS, TAKINGS_EURO, TAKINGS_LOCAL, VAT_EURO, VAT_LOCAL, COST_EURO, COST_LOCAL)
        VALUES (:AWORK_DAY, :AOPERATOR_ID, :ABOOTH_NUM, 0, :ASIGN, :ASIGN * :ABILLED_SECONDS,
            :ASIGN * :ATAKINGS_EURO, :ASIGN * :ATAKINGS_LOCAL, :ASIGN * :AVAT_EURO, :ASIGN * :AVAT_LOCAL,
            :ASIGN * :ACOST_EURO, :ASIGN * :ACOST_LOCAL);

    EXECUTE PROCEDURE REPORT_ROUTE_ID(:AROUTE_NAME) RETURNING_VALUES :VROUTE_ID;
    UPDATE REPORT_DAY_ROUTES
    SET CALLS_COUNT = CALLS_COUNT + :ASIGN,
        BILLED_SECONDS = BILLED_SECONDS + :ASIGN * :ABILLED_SECONDS,
        TAKINGS_EURO = TAKINGS_EURO + :ASIGN * :ATAKINGS_EURO,
        TAKINGS_LOCAL = TAKINGS_LOCAL + :ASIGN * :ATAKINGS_LOCAL
    WHERE WORK_DAY = :AWORK_DAY AND OPERATOR_ID = :AOPERATOR_ID AND ROUTE_ID = :VROUTE_ID;
    IF (ROW_COUNT = 0) THEN
        INSERT INTO REPORT_DAY_ROUTES (WORK_DAY, OPERATOR_ID, ROUTE_ID, CALLS_COUNT, BILLED_SECONDS,
            TAKINGS_EURO, TAKINGS_LOCAL)
        VALUES (:AWORK_DAY, :AOPERATOR_ID, :VROUTE_ID, :ASIGN, :ASIGN * :ABILLED_SECONDS,
            :ASIGN * :ATAKINGS_EURO, :ASIGN * :ATAKINGS_LOCAL);
    DELETE FROM REPORT_DAY_ROUTES
    WHERE WORK_DAY = :AWORK_DAY AND OPERATOR_ID = :AOPERATOR_ID AND ROUTE_ID = :VROUTE_ID AND CALLS_COUNT = 0;

    UPDATE REPORT_DAY_HOURS
    SET CALLS_COUNT = CALLS_COUNT + :ASIGN,
        BILLED_SECONDS = BILLED_SECONDS + :ASIGN * :ABILLED_SECONDS,
        TAKINGS_EURO = TAKINGS_EURO + :ASIGN * :ATAKINGS_EURO,
        TAKINGS_LOCAL = TAKINGS_LOCAL + :ASIGN * :ATAKINGS_LOCAL
    WHERE WORK_DAY = :AWORK_DAY AND OPERATOR_ID = :AOPERATOR_ID AND HOUR_OF_DAY = :AHOUR_OF_DAY;
    IF (ROW_COUNT = 0) THEN
        INSERT INTO REPORT_DAY_HOURS (WORK_DAY, OPERATOR_ID, HOUR_OF_DAY, CALLS_COUNT, BILLED_SECONDS,
            TAKINGS_EURO, TAKINGS_LOCAL)
        VALUES (:AWORK_DAY, :AOPERATOR_ID, :AHOUR_OF_DAY, :ASIGN, :ASIGN * :ABILLED_SECONDS,
            :ASIGN * :ATAKINGS_EURO, :ASIGN * :ATAKINGS_LOCAL);
    DELETE FROM REPORT_DAY_HOURS
    WHERE WORK_DAY = :AWORK_DAY AND OPERATOR_ID = :AOPERATOR_ID AND HOUR_OF_DAY = :AHOUR_OF_DAY
      AND CALLS_COUNT = 0;
END^

/* Every call of one session counted in or out. */
CREATE PROCEDURE REPORT_COUNT_SESSION_CALLS (
    ASESSION_ID   INTEGER,
    AWORK_DAY     DATE,
    AOPERATOR_ID  INTEGER,
    ABOOTH_NUM    VARCHAR(50),
    ASIGN         INTEGER)
AS
    DECLARE VROUTE_NAME VARCHAR(150);
    DECLARE VHOUR_OF_DAY SMALLINT;
    DECLARE VBILLED INTEGER;
    DECLARE VTAKINGS_EURO DOUBLE PRECISION;
    DECLARE VTAKINGS_LOCAL DOUBLE PRECISION;
    DECLARE VVAT_EURO DOUBLE PRECISION;
    DECLARE VVAT_LOCAL DOUBLE PRECISION;
    DECLARE VCOST_EURO DOUBLE PRECISION;
    DECLARE VCOST_LOCAL DOUBLE PRECISION;
BEGIN
    FOR SELECT ROUTE_NAME, EXTRACT(HOUR FROM CONNECT_TIME), BILL_LENGTH_S,
               SELLING_PRICE_EURO + CONNECTION_FEE_EURO + VAT_EURO,
               SELLING_PRICE_LOCAL + CONNECTION_FEE_LOCAL + VAT_LOCAL,
               VAT_EURO, VAT_LOCAL, PURCHASING_PRICE_EURO, PURCHASING_PRICE_LOCAL
        FROM CALLS WHERE SESSION_ID = :ASESSION_ID
        INTO :VROUTE_NAME, :VHOUR_OF_DAY, :VBILLED, :VTAKINGS_EURO, :VTAKINGS_LOCAL, :VVAT_EURO, :VVAT_LOCAL,
             :VCOST_EURO, :VCOST_LOCAL
    DO
        EXECUTE PROCEDURE REPORT_COUNT_CALL(:AWORK_DAY, :AOPERATOR_ID, :ABOOTH_NUM, :VROUTE_NAME, :VHOUR_OF_DAY,
            :ASIGN, :VBILLED, :VTAKINGS_EURO, :VTAKINGS_LOCAL, :VVAT_EURO, :VVAT_LOCAL, :VCOST_EURO, :VCOST_LOCAL);
END^

/* The session figures of one day, operator and booth read again from the stopped
   sessions: a first start or last stop cannot be taken back by subtraction. "+ 0"
   keeps the operator's index out: the day's sessions are the few to read. */
CREATE PROCEDURE REPORT_RECOUNT_SESSIONS (
    AWORK_DAY     DATE,
    AOPERATOR_ID  INTEGER,
    ABOOTH_NUM    VARCHAR(50))
AS
    DECLARE VSESSIONS_COUNT INTEGER;
    DECLARE VFIRST_START TIMESTAMP;
    DECLARE VLAST_STOP TIMESTAMP;
BEGIN
    SELECT COUNT(*), MIN(START_DATE), MAX(STOP_DATE) FROM SESSIONS
    WHERE STOP_DATE >= :AWORK_DAY AND STOP_DATE < DATEADD(1 DAY TO :AWORK_DAY)
      AND OPERATOR_ID + 0 = :AOPERATOR_ID AND BOOTH_NUM IS NOT DISTINCT FROM :ABOOTH_NUM
    INTO :VSESSIONS_COUNT, :VFIRST_START, :VLAST_STOP;
    IF (VSESSIONS_COUNT = 0) THEN
        DELETE FROM REPORT_DAY_BOOTHS
        WHERE WORK_DAY = :AWORK_DAY AND OPERATOR_ID = :AOPERATOR_ID AND BOOTH_NUM IS NOT DISTINCT FROM :ABOOTH_NUM;
    ELSE
    BEGIN
        UPDATE REPORT_DAY_BOOTHS
        SET SESSIONS_COUNT = :VSESSIONS_COUNT, FIRST_START = :VFIRST_START, LAST_STOP = :VLAST_STOP
        WHERE WORK_DAY = :AWORK_DAY AND OPERATOR_ID = :AOPERATOR_ID AND BOOTH_NUM IS NOT DISTINCT FROM :ABOOTH_NUM;
        IF (ROW_COUNT = 0) THEN
            INSERT INTO REPORT_DAY_BOOTHS (WORK_DAY, OPERATOR_ID, BOOTH_NUM, SESSIONS_COUNT, FIRST_START, LAST_STOP,
                CALLS_COUNT, BILLED_SECONDS, TAKINGS_EURO, TAKINGS_LOCAL, VAT_EURO, VAT_LOCAL, COST_EURO, COST_LOCAL)
            VALUES (:AWORK_DAY, :AOPERATOR_ID, :ABOOTH_NUM, :VSESSIONS_COUNT, :VFIRST_START, :VLAST_STOP,
                0, 0, 0, 0, 0, 0, 0, 0);
    END
END^

/* The summaries made again from the stopped sessions and their calls: for a shop
   upgraded to them, and for an administrator who doubts them. */
CREATE PROCEDURE REBUILD_REPORT_SUMMARIES
AS
BEGIN
    DELETE FROM REPORT_DAY_BOOTHS;
    DELETE FROM REPORT_DAY_ROUTES;
    DELETE FROM REPORT_DAY_HOURS;
    INSERT INTO REPORT_ROUTES (ROUTE_ID, ROUTE_NAME)
    SELECT NEXT VALUE FOR GEN_REPORT_ROUTE_ID, N.ROUTE_NAME
    FROM (SELECT DISTINCT ROUTE_NAME FROM CALLS) N
    WHERE NOT EXISTS (SELECT 1 FROM REPORT_ROUTES R WHERE R.ROUTE_NAME IS NOT DISTINCT FROM N.ROUTE_NAME);

    INSERT INTO REPORT_DAY_BOOTHS (WORK_DAY, OPERATOR_ID, BOOTH_NUM, SESSIONS_COUNT, FIRST_START, LAST_STOP,
        CALLS_COUNT, BILLED_SECONDS, TAKINGS_EURO, TAKINGS_LOCAL, VAT_EURO, VAT_LOCAL, COST_EURO, COST_LOCAL)
    SELECT CAST(S.STOP_DATE AS DATE), S.OPERATOR_ID, S.BOOTH_NUM, COUNT(DISTINCT S.SESSION_ID),
           MIN(S.START_DATE), MAX(S.STOP_DATE), COUNT(C.CALL_ID), COALESCE(SUM(C.BILL_LENGTH_S), 0),
           COALESCE(SUM(C.SELLING_PRICE_EURO + C.CONNECTION_FEE_EURO + C.VAT_EURO), 0),
           COALESCE(SUM(C.SELLING_PRICE_LOCAL + C.CONNECTION_FEE_LOCAL + C.VAT_LOCAL), 0),
           COALESCE(SUM(C.VAT_EURO), 0), COALESCE(SUM(C.VAT_LOCAL), 0),
           COALESCE(SUM(C.PURCHASING_PRICE_EURO), 0), COALESCE(SUM(C.PURCHASING_PRICE_LOCAL), 0)
    FROM SESSIONS S LEFT JOIN CALLS C ON C.SESSION_ID = S.SESSION_ID
    WHERE S.STOP_DATE IS NOT NULL
    GROUP BY 1, 2, 3;

    INSERT INTO REPORT_DAY_ROUTES (WORK_DAY, OPERATOR_ID, ROUTE_ID, CALLS_COUNT, BILLED_SECONDS,
        TAKINGS_EURO, TAKINGS_LOCAL)
    SELECT CAST(S.STOP_DATE AS DATE), S.OPERATOR_ID, R.ROUTE_ID, COUNT(*), SUM(C.BILL_LENGTH_S),
           SUM(C.SELLING_PRICE_EURO + C.CONNECTION_FEE_EURO + C.VAT_EURO),
           SUM(C.SELLING_PRICE_LOCAL + C.CONNECTION_FEE_LOCAL + C.VAT_LOCAL)
    FROM SESSIONS S JOIN CALLS C ON C.SESSION_ID = S.SESSION_ID
    JOIN REPORT_ROUTES R ON R.ROUTE_NAME IS NOT DISTINCT FROM C.ROUTE_NAME
    WHERE S.STOP_DATE IS NOT NULL
    GROUP BY 1, 2, 3;

    INSERT INTO REPORT_DAY_HOURS (WORK_DAY, OPERATOR_ID, HOUR_OF_DAY, CALLS_COUNT, BILLED_SECONDS,
        TAKINGS_EURO, TAKINGS_LOCAL)
    SELECT CAST(S.STOP_DATE AS DATE), S.OPERATOR_ID, EXTRACT(HOUR FROM C.CONNECT_TIME), COUNT(*),
           SUM(C.BILL_LENGTH_S),
           SUM(C.SELLING_PRICE_EURO + C.CONNECTION_FEE_EURO + C.VAT_EURO),
           SUM(C.SELLING_PRICE_LOCAL + C.CONNECTION_FEE_LOCAL + C.VAT_LOCAL)
    FROM SESSIONS S JOIN CALLS C ON C.SESSION_ID = S.SESSION_ID
    WHERE S.STOP_DATE IS NOT NULL
    GROUP BY 1, 2, 3;
END^

/* A session counts once it is stopped: its calls are counted out of its old day,
   operator and booth and into its new ones. Calls leave before a deleted session
   goes (the cascade takes them after it, when it can no longer be read). */
CREATE TRIGGER SESSIONS_BD_REPORTS FOR SESSIONS
ACTIVE BEFORE DELETE POSITION 0
AS
BEGIN
    IF (OLD.STOP_DATE IS NOT NULL) THEN
        EXECUTE PROCEDURE REPORT_COUNT_SESSION_CALLS(OLD.SESSION_ID, CAST(OLD.STOP_DATE AS DATE),
            OLD.OPERATOR_ID, OLD.BOOTH_NUM, -1);
END^

CREATE TRIGGER SESSIONS_AIUD_REPORTS FOR SESSIONS
ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 0
AS
BEGIN
    IF (UPDATING AND OLD.STOP_DATE IS NOT DISTINCT FROM NEW.STOP_DATE AND OLD.START_DATE = NEW.START_DATE
        AND OLD.OPERATOR_ID = NEW.OPERATOR_ID AND OLD.BOOTH_NUM IS NOT DISTINCT FROM NEW.BOOTH_NUM) THEN
        EXIT;
    IF (UPDATING AND OLD.STOP_DATE IS NOT NULL) THEN
        EXECUTE PROCEDURE REPORT_COUNT_SESSION_CALLS(OLD.SESSION_ID, CAST(OLD.STOP_DATE AS DATE),
            OLD.OPERATOR_ID, OLD.BOOTH_NUM, -1);
    IF (NOT INSERTING AND OLD.STOP_DATE IS NOT NULL) THEN
        EXECUTE PROCEDURE REPORT_RECOUNT_SESSIONS(CAST(OLD.STOP_DATE AS DATE), OLD.OPERATOR_ID, OLD.BOOTH_NUM);
    IF (NOT DELETING AND NEW.STOP_DATE IS NOT NULL) THEN
    BEGIN
        EXECUTE PROCEDURE REPORT_COUNT_SESSION_CALLS(NEW.SESSION_ID, CAST(NEW.STOP_DATE AS DATE),
            NEW.OPERATOR_ID, NEW.BOOTH_NUM, 1);
        EXECUTE PROCEDURE REPORT_RECOUNT_SESSIONS(CAST(NEW.STOP_DATE AS DATE), NEW.OPERATOR_ID, NEW.BOOTH_NUM);
    END
END^

/* A call of a stopped session counts at once; one of an open session when it stops. */
CREATE TRIGGER CALLS_AIUD_REPORTS FOR CALLS
ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 1
AS
    DECLARE VWORK_DAY DATE;
    DECLARE VOPERATOR_ID INTEGER;
    DECLARE VBOOTH_NUM VARCHAR(50);
BEGIN
    IF (NOT INSERTING) THEN
        FOR SELECT CAST(S.STOP_DATE AS DATE), S.OPERATOR_ID, S.BOOTH_NUM FROM SESSIONS S
            WHERE S.SESSION_ID = OLD.SESSION_ID AND S.STOP_DATE IS NOT NULL
            INTO :VWORK_DAY, :VOPERATOR_ID, :VBOOTH_NUM
        DO
            EXECUTE PROCEDURE REPORT_COUNT_CALL(:VWORK_DAY, :VOPERATOR_ID, :VBOOTH_NUM, OLD.ROUTE_NAME,
                EXTRACT(HOUR FROM OLD.CONNECT_TIME), -1, OLD.BILL_LENGTH_S,
                OLD.SELLING_PRICE_EURO + OLD.CONNECTION_FEE_EURO + OLD.VAT_EURO,
                OLD.SELLING_PRICE_LOCAL + OLD.CONNECTION_FEE_LOCAL + OLD.VAT_LOCAL,
                OLD.VAT_EURO, OLD.VAT_LOCAL, OLD.PURCHASING_PRICE_EURO, OLD.PURCHASING_PRICE_LOCAL);
    IF (NOT DELETING) THEN
        FOR SELECT CAST(S.STOP_DATE AS DATE), S.OPERATOR_ID, S.BOOTH_NUM FROM SESSIONS S
            WHERE S.SESSION_ID = NEW.SESSION_ID AND S.STOP_DATE IS NOT NULL
            INTO :VWORK_DAY, :VOPERATOR_ID, :VBOOTH_NUM
        DO
            EXECUTE PROCEDURE REPORT_COUNT_CALL(:VWORK_DAY, :VOPERATOR_ID, :VBOOTH_NUM, NEW.ROUTE_NAME,
                EXTRACT(HOUR FROM NEW.CONNECT_TIME), 1, NEW.BILL_LENGTH_S,
                NEW.SELLING_PRICE_EURO + NEW.CONNECTION_FEE_EURO + NEW.VAT_EURO,
                NEW.SELLING_PRICE_LOCAL + NEW.CONNECTION_FEE_LOCAL + NEW.VAT_LOCAL,
                NEW.VAT_EURO, NEW.VAT_LOCAL, NEW.PURCHASING_PRICE_EURO, NEW.PURCHASING_PRICE_LOCAL);
END^

SET TERM ; ^

/* The booths window prices calls from its rates group's routes held in memory and
   reads them again on this event, on every counter. Firebird delivers it once per
   commit, however many rates changed. */

SET TERM ^ ;

CREATE TRIGGER RATES_AIUD_CHANGED FOR RATES
ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 0
AS
BEGIN
    POST_EVENT 'ChangedRates';
END^

CREATE TRIGGER RATES_GROUPS_AUD_CHANGED FOR RATES_GROUPS
ACTIVE AFTER UPDATE OR DELETE POSITION 0
AS
BEGIN
    POST_EVENT 'ChangedRates';
END^

SET TERM ; ^

/* -------------------------------------------------------- initial data */

INSERT INTO CURRENCIES (CURRENCY_ID, DESCRIPTION, CODE) VALUES (1, 'Euro', 'EUR');
INSERT INTO CURRENCIES (CURRENCY_ID, DESCRIPTION, CODE) VALUES (2, 'US Dollar', 'USD');
INSERT INTO CURRENCIES (CURRENCY_ID, DESCRIPTION, CODE) VALUES (3, 'Pound Sterling', 'GBP');
INSERT INTO CURRENCIES (CURRENCY_ID, DESCRIPTION, CODE) VALUES (4, 'Swiss Franc', 'CHF');
INSERT INTO CURRENCIES (CURRENCY_ID, DESCRIPTION, CODE) VALUES (5, 'Japanese Yen', 'JPY');
INSERT INTO CURRENCIES (CURRENCY_ID, DESCRIPTION, CODE) VALUES (6, 'Canadian Dollar', 'CAD');
INSERT INTO CURRENCIES (CURRENCY_ID, DESCRIPTION, CODE) VALUES (7, 'Australian Dollar', 'AUD');
INSERT INTO CURRENCIES (CURRENCY_ID, DESCRIPTION, CODE) VALUES (8, 'Danish Krone', 'DKK');
INSERT INTO CURRENCIES (CURRENCY_ID, DESCRIPTION, CODE) VALUES (9, 'Norwegian Krone', 'NOK');
INSERT INTO CURRENCIES (CURRENCY_ID, DESCRIPTION, CODE) VALUES (10, 'Swedish Krona', 'SEK');
INSERT INTO CURRENCIES (CURRENCY_ID, DESCRIPTION, CODE) VALUES (11, 'Polish Zloty', 'PLN');
INSERT INTO CURRENCIES (CURRENCY_ID, DESCRIPTION, CODE) VALUES (12, 'Czech Koruna', 'CZK');
INSERT INTO CURRENCIES (CURRENCY_ID, DESCRIPTION, CODE) VALUES (13, 'Hungarian Forint', 'HUF');
INSERT INTO CURRENCIES (CURRENCY_ID, DESCRIPTION, CODE) VALUES (14, 'Romanian Leu', 'RON');
INSERT INTO CURRENCIES (CURRENCY_ID, DESCRIPTION, CODE) VALUES (15, 'Bulgarian Lev', 'BGN');
INSERT INTO CURRENCIES (CURRENCY_ID, DESCRIPTION, CODE) VALUES (16, 'Serbian Dinar', 'RSD');
INSERT INTO CURRENCIES (CURRENCY_ID, DESCRIPTION, CODE) VALUES (17, 'Ukrainian Hryvnia', 'UAH');
INSERT INTO CURRENCIES (CURRENCY_ID, DESCRIPTION, CODE) VALUES (18, 'Russian Ruble', 'RUB');
INSERT INTO CURRENCIES (CURRENCY_ID, DESCRIPTION, CODE) VALUES (19, 'Turkish Lira', 'TRY');
INSERT INTO CURRENCIES (CURRENCY_ID, DESCRIPTION, CODE) VALUES (20, 'Moldovan Leu', 'MDL');
INSERT INTO CURRENCIES (CURRENCY_ID, DESCRIPTION, CODE) VALUES (21, 'Belarusian Ruble', 'BYN');
INSERT INTO CURRENCIES (CURRENCY_ID, DESCRIPTION, CODE) VALUES (22, 'Bosnia and Herzegovina Convertible Mark', 'BAM');
INSERT INTO CURRENCIES (CURRENCY_ID, DESCRIPTION, CODE) VALUES (23, 'Albanian Lek', 'ALL');
INSERT INTO CURRENCIES (CURRENCY_ID, DESCRIPTION, CODE) VALUES (24, 'Macedonian Denar', 'MKD');
INSERT INTO CURRENCIES (CURRENCY_ID, DESCRIPTION, CODE) VALUES (25, 'Icelandic Krona', 'ISK');
INSERT INTO CURRENCIES (CURRENCY_ID, DESCRIPTION, CODE) VALUES (26, 'Chinese Yuan Renminbi', 'CNY');
INSERT INTO CURRENCIES (CURRENCY_ID, DESCRIPTION, CODE) VALUES (27, 'Hong Kong Dollar', 'HKD');
INSERT INTO CURRENCIES (CURRENCY_ID, DESCRIPTION, CODE) VALUES (28, 'Indian Rupee', 'INR');
INSERT INTO CURRENCIES (CURRENCY_ID, DESCRIPTION, CODE) VALUES (29, 'Pakistan Rupee', 'PKR');
INSERT INTO CURRENCIES (CURRENCY_ID, DESCRIPTION, CODE) VALUES (30, 'Bangladeshi Taka', 'BDT');
INSERT INTO CURRENCIES (CURRENCY_ID, DESCRIPTION, CODE) VALUES (31, 'Sri Lanka Rupee', 'LKR');
INSERT INTO CURRENCIES (CURRENCY_ID, DESCRIPTION, CODE) VALUES (32, 'Philippine Peso', 'PHP');
INSERT INTO CURRENCIES (CURRENCY_ID, DESCRIPTION, CODE) VALUES (33, 'Indonesian Rupiah', 'IDR');
INSERT INTO CURRENCIES (CURRENCY_ID, DESCRIPTION, CODE) VALUES (34, 'Vietnamese Dong', 'VND');
INSERT INTO CURRENCIES (CURRENCY_ID, DESCRIPTION, CODE) VALUES (35, 'Thai Baht', 'THB');
INSERT INTO CURRENCIES (CURRENCY_ID, DESCRIPTION, CODE) VALUES (36, 'Malaysian Ringgit', 'MYR');
INSERT INTO CURRENCIES (CURRENCY_ID, DESCRIPTION, CODE) VALUES (37, 'Singapore Dollar', 'SGD');
INSERT INTO CURRENCIES (CURRENCY_ID, DESCRIPTION, CODE) VALUES (38, 'South Korean Won', 'KRW');
INSERT INTO CURRENCIES (CURRENCY_ID, DESCRIPTION, CODE) VALUES (39, 'UAE Dirham', 'AED');
INSERT INTO CURRENCIES (CURRENCY_ID, DESCRIPTION, CODE) VALUES (40, 'Saudi Riyal', 'SAR');
INSERT INTO CURRENCIES (CURRENCY_ID, DESCRIPTION, CODE) VALUES (41, 'Israeli New Shekel', 'ILS');
INSERT INTO CURRENCIES (CURRENCY_ID, DESCRIPTION, CODE) VALUES (42, 'Egyptian Pound', 'EGP');
INSERT INTO CURRENCIES (CURRENCY_ID, DESCRIPTION, CODE) VALUES (43, 'Moroccan Dirham', 'MAD');
INSERT INTO CURRENCIES (CURRENCY_ID, DESCRIPTION, CODE) VALUES (44, 'Tunisian Dinar', 'TND');
INSERT INTO CURRENCIES (CURRENCY_ID, DESCRIPTION, CODE) VALUES (45, 'Algerian Dinar', 'DZD');
INSERT INTO CURRENCIES (CURRENCY_ID, DESCRIPTION, CODE) VALUES (46, 'Nigerian Naira', 'NGN');
INSERT INTO CURRENCIES (CURRENCY_ID, DESCRIPTION, CODE) VALUES (47, 'Ghana Cedi', 'GHS');
INSERT INTO CURRENCIES (CURRENCY_ID, DESCRIPTION, CODE) VALUES (48, 'Kenyan Shilling', 'KES');
INSERT INTO CURRENCIES (CURRENCY_ID, DESCRIPTION, CODE) VALUES (49, 'CFA Franc BCEAO', 'XOF');
INSERT INTO CURRENCIES (CURRENCY_ID, DESCRIPTION, CODE) VALUES (50, 'CFA Franc BEAC', 'XAF');
INSERT INTO CURRENCIES (CURRENCY_ID, DESCRIPTION, CODE) VALUES (51, 'South African Rand', 'ZAR');
INSERT INTO CURRENCIES (CURRENCY_ID, DESCRIPTION, CODE) VALUES (52, 'Brazilian Real', 'BRL');
INSERT INTO CURRENCIES (CURRENCY_ID, DESCRIPTION, CODE) VALUES (53, 'Mexican Peso', 'MXN');
INSERT INTO CURRENCIES (CURRENCY_ID, DESCRIPTION, CODE) VALUES (54, 'Argentine Peso', 'ARS');
INSERT INTO CURRENCIES (CURRENCY_ID, DESCRIPTION, CODE) VALUES (55, 'Colombian Peso', 'COP');
INSERT INTO CURRENCIES (CURRENCY_ID, DESCRIPTION, CODE) VALUES (56, 'Peruvian Sol', 'PEN');
INSERT INTO CURRENCIES (CURRENCY_ID, DESCRIPTION, CODE) VALUES (57, 'New Zealand Dollar', 'NZD');
INSERT INTO CURRENCIES (CURRENCY_ID, DESCRIPTION, CODE) VALUES (58, 'Georgian Lari', 'GEL');
INSERT INTO CURRENCIES (CURRENCY_ID, DESCRIPTION, CODE) VALUES (59, 'Armenian Dram', 'AMD');
INSERT INTO CURRENCIES (CURRENCY_ID, DESCRIPTION, CODE) VALUES (60, 'Azerbaijan Manat', 'AZN');

COMMIT;
