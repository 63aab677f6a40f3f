/* A call whose cost is no finite amount (a service sending 1e308, which the
   exchange rate turns into infinity) is held too, with REASON 5. */
ALTER TABLE HELD_CALLS DROP CONSTRAINT CK_HELD_CALLS_REASON;
ALTER TABLE HELD_CALLS ADD CONSTRAINT CK_HELD_CALLS_REASON CHECK (REASON BETWEEN 1 AND 5);
