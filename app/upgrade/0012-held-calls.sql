CREATE GENERATOR GEN_HELD_CALL_ID;

/* Calls a stop reported that make no sense for their rental: a negative length,
   a length longer than the rental, a connect time outside it, a negative cost.
   Each is kept aside with its REASON (1 negative length, 2 longer than its
   rental, 3 connected outside its rental, 4 negative cost), priced as it would
   have been billed, and left out of its session's calls and totals until an
   administrator bills it to that session (a CALLS row, CALL_ID) or dismisses it;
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
    CONSTRAINT CK_HELD_CALLS_REASON CHECK (REASON BETWEEN 1 AND 4),
    CONSTRAINT CK_HELD_CALLS_DECISION CHECK (
        (DECISION IS NULL AND DECIDED_BY IS NULL AND DECIDED_AT IS NULL AND CALL_ID IS NULL)
        OR (DECISION = 1 AND DECIDED_BY IS NOT NULL AND DECIDED_AT IS NOT NULL AND CALL_ID IS NOT NULL)
        OR (DECISION = 2 AND DECIDED_BY IS NOT NULL AND DECIDED_AT IS NOT NULL AND CALL_ID IS NULL))
);
