/* A payment taken at the counter can be voided or refunded in part. Neither
   changes the payment: each is a row of its own, with the amount given back
   in the payment's currency, the reason, the operator who handed it back
   and the administrator who authorised it. A void gives back what is left
   of the payment and makes its session unpaid again, so a session may now
   hold several payments: PAYMENT_NO numbers them, and the next is numbered
   one after the voided ones, so that a session holds one payment not voided
   at most and two counters paying it at once store one payment. The
   payments so far are each the first of their session. The key is an
   expression: a payment without a session (a sale at the counter) has none,
   and any number of them is stored. */

ALTER TABLE PAYMENTS ADD PAYMENT_NO INTEGER DEFAULT 1 NOT NULL;
ALTER TABLE PAYMENTS DROP CONSTRAINT UQ_PAYMENTS_SESSION;
CREATE UNIQUE INDEX UQ_PAYMENTS_SESSION_NO ON PAYMENTS COMPUTED BY (SESSION_ID || '.' || PAYMENT_NO);

/* The corrections of a payment are numbered too: two counters correcting
   one payment at once store one correction, each against the amount left as
   the one before it left it. KIND 1 is a void, 2 a refund. */
CREATE GENERATOR GEN_PAYMENT_CORRECTION_ID;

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

/* the cash-up and the cash summary read the corrections of a period */
CREATE INDEX IX_PAYMENT_CORRECTIONS_AT ON PAYMENT_CORRECTIONS (CORRECTED_AT);
