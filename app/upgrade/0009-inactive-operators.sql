/* An operator with sessions is made inactive instead of deleted: he can no
   longer sign in and his history stays. Every operator so far is active. */

ALTER TABLE OPERATORS ADD ACTIVE SMALLINT DEFAULT 1 NOT NULL;
ALTER TABLE OPERATORS ADD CONSTRAINT CK_OPERATORS_ACTIVE CHECK (ACTIVE IN (0, 1));
