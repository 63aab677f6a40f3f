/* A stop asked is recorded on its session before the service is asked, and a
   call carries the key that identifies it at the service, so that it is
   stored once. The keys of the calls stored so far follow in the next step:
   a column can be filled only once the transaction that adds it commits. */

ALTER TABLE SESSIONS ADD STOP_ASKED SMALLINT DEFAULT 0 NOT NULL;
ALTER TABLE CALLS ADD CALL_KEY VARCHAR(120);
ALTER TABLE CALLS ADD CONSTRAINT UQ_CALLS_CALL_KEY UNIQUE (CALL_KEY);
