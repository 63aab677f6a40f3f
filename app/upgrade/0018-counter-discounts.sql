/* A discount given at the checkout is stored with its payment: the amount
   taken off the calls and extras, in the payment's currency, and the
   percentage the operator typed (null for an amount). The payments so far
   gave none: the amount is added NOT NULL with 0 as its default, which they
   take. */

ALTER TABLE PAYMENTS ADD DISCOUNT_LOCAL DOUBLE PRECISION DEFAULT 0 NOT NULL;
ALTER TABLE PAYMENTS ADD DISCOUNT_PERCENT DOUBLE PRECISION;
