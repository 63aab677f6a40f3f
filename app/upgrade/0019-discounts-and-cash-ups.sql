/* A discount given at the checkout is stored with its payment: the amount
   taken off the calls and extras, in the payment's currency, and the
   percentage the operator typed (null for an amount). The payments so far
   gave none: the amount is added NOT NULL with 0 as its default, which they
   take. */

ALTER TABLE PAYMENTS ADD DISCOUNT_LOCAL DOUBLE PRECISION DEFAULT 0 NOT NULL;
ALTER TABLE PAYMENTS ADD DISCOUNT_PERCENT DOUBLE PRECISION;

/* An operator's shift ends in a count of the drawer: what the counter's
   money says the drawer holds (the cash of the payments and deposits the
   operator took since the last count, less the change and the deposits given
   back), what was counted, and the difference, counted less expected, in the
   currency the counter takes money in. The shifts of an operator are
   numbered: a shift closed at two counters at once is stored once. */

CREATE GENERATOR GEN_CASH_UP_ID;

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
