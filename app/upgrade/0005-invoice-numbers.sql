/* An invoice carries a number of its own, drawn at its first print and shown
   again, marked as a copy, on every reprint. */

CREATE GENERATOR GEN_INVOICE_NO;
ALTER TABLE SESSIONS ADD INVOICE_NO INTEGER;
ALTER TABLE SESSIONS ADD CONSTRAINT UQ_SESSIONS_INVOICE_NO UNIQUE (INVOICE_NO);
