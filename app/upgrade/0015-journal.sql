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

/* the journal window lists a period's entries */
CREATE INDEX IX_JOURNAL_ENTERED_AT ON JOURNAL (ENTERED_AT);
