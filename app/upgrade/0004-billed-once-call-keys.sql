/* The calls stored before calls had keys get the key the booths window now
   gives a call: booth id, connect time to the second, called number and
   length. Where two stored calls make one key, the first keeps it and the
   later copies keep no key: nothing billed is deleted. */

SET TERM ^ ;

EXECUTE BLOCK
AS
    DECLARE ID INTEGER;
    DECLARE KEY_TEXT VARCHAR(120);
BEGIN
    FOR SELECT C.CALL_ID,
               S.BOOTH_ID || '|' || LEFT(CAST(C.CONNECT_TIME AS VARCHAR(24)), 19)
               || '|' || COALESCE(C.CALLED_NUM, '') || '|' || C.CALL_LENGTH_S
        FROM CALLS C JOIN SESSIONS S ON S.SESSION_ID = C.SESSION_ID
        ORDER BY C.CALL_ID
        INTO :ID, :KEY_TEXT
    DO
        IF (NOT EXISTS (SELECT 1 FROM CALLS WHERE CALL_KEY = :KEY_TEXT)) THEN
            UPDATE CALLS SET CALL_KEY = :KEY_TEXT WHERE CALL_ID = :ID;
END^

SET TERM ; ^
