/* The calls stored before calls had keys get the key the booths window now
   gives a call: booth id, connect time to the second, called number and
   length. Where two stored calls make one key, the first (lowest CALL_ID)
   keeps it and the later copies keep no key: nothing billed is deleted.
   The copies are found from the columns the key is made of, by the connect
   time's index, as a statement does not see the keys it has written. */

UPDATE CALLS C
SET CALL_KEY = (SELECT S.BOOTH_ID FROM SESSIONS S WHERE S.SESSION_ID = C.SESSION_ID)
               || '|' || LEFT(CAST(C.CONNECT_TIME AS VARCHAR(24)), 19)
               || '|' || COALESCE(C.CALLED_NUM, '') || '|' || C.CALL_LENGTH_S
WHERE NOT EXISTS (
    SELECT 1
    FROM CALLS D
    JOIN SESSIONS SD ON SD.SESSION_ID = D.SESSION_ID
    JOIN SESSIONS SC ON SC.SESSION_ID = C.SESSION_ID
    WHERE D.CONNECT_TIME > DATEADD(-1 SECOND TO C.CONNECT_TIME)
      AND D.CONNECT_TIME < DATEADD(1 SECOND TO C.CONNECT_TIME)
      AND D.CALL_ID < C.CALL_ID
      AND SD.BOOTH_ID = SC.BOOTH_ID
      AND LEFT(CAST(D.CONNECT_TIME AS VARCHAR(24)), 19) = LEFT(CAST(C.CONNECT_TIME AS VARCHAR(24)), 19)
      AND COALESCE(D.CALLED_NUM, '') = COALESCE(C.CALLED_NUM, '')
      AND D.CALL_LENGTH_S = C.CALL_LENGTH_S);
