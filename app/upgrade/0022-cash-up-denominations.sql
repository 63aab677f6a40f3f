/* A drawer may be counted note by note and coin by coin: the pieces of each face
   value counted at a cash-up, in the cash-up's currency. A cash-up counted as a
   total has none. */

CREATE TABLE CASH_UP_DENOMINATIONS (
    CASH_UP_ID  INTEGER NOT NULL,
    FACE_VALUE  DOUBLE PRECISION NOT NULL,
    PIECES      INTEGER NOT NULL,
    CONSTRAINT PK_CASH_UP_DENOMINATIONS PRIMARY KEY (CASH_UP_ID, FACE_VALUE),
    CONSTRAINT FK_CASH_UP_DENOMINATIONS FOREIGN KEY (CASH_UP_ID) REFERENCES CASH_UPS (CASH_UP_ID),
    CONSTRAINT CK_CASH_UP_DENOMINATIONS CHECK (FACE_VALUE > 0 AND PIECES > 0)
);
