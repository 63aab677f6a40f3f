/* A stop asked is claimed by the attachment of the counter that asks it: while
   that attachment lives, no other counter sends a stop for the session; once it
   is gone (the program ended or died), any counter may finish the stop. */

ALTER TABLE SESSIONS ADD STOP_CLAIM BIGINT;
