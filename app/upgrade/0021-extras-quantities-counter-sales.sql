/* An extra item is sold by the piece: a line of a payment holds how many
   were sold, its price is the price of one and its total that of all of
   them. The lines stored so far were one each. */

ALTER TABLE PAYMENT_EXTRAS ADD QUANTITY INTEGER DEFAULT 1 NOT NULL;
ALTER TABLE PAYMENT_EXTRAS ADD CONSTRAINT CK_PAYMENT_EXTRAS_QUANTITY CHECK (QUANTITY > 0);

/* Extra items sold at the counter without a booth session (a coffee sold
   over the counter) are paid like a checkout, by the operator signed in and
   in the counter's currency: their payment has no session. */

ALTER TABLE PAYMENTS ALTER SESSION_ID DROP NOT NULL;
