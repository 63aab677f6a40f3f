/* The provider's call records set against the calls stored here. The program
   reads every other table for this and writes only these: the column mapping
   of the provider's files, each import with its period and result, and each
   line of its result (a provider record with the call it matched, or a
   stored call the provider did not bill). An import is never deleted. The
   owner's other shops, read beside this one by the reports, are listed here too. */

CREATE GENERATOR GEN_PROVIDER_IMPORT_ID;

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
    CONSTRAINT PK_OWNER_SHOPS PRIMARY KEY (SHOP_NAME)
);
