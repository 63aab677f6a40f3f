/* The calls stored before calls had keys get the key the booths window now
   gives a call: booth id, connect time to the second, called number and
   length. Where two stored calls make one key, the first (lowest CALL_ID)
   keeps it and the later copies keep no key: nothing billed is deleted.
   The calls are read sorted by key, so a copy follows its first. */

SET TERM ^ ;

EXECUTE BLOCK
AS
    DECLARE ID INTEGER;
    DECLARE KEY_TEXT VARCHAR(120);
    DECLARE PREVIOUS VARCHAR(120);
BEGIN
    FOR SELECT C.CALL_ID,
               S.BOOTH_ID || '|' || LEFT(CAST(C.CONNECT_TIME AS VARCHAR(24)), 19)
               || '|' || COALESCE(C.CALLED_NUM, '') || '|' || C.CALL_LENGTH_S
        FROM CALLS C JOIN SESSIONS S ON S.SESSION_ID = C.SESSION_ID
        ORDER BY 2, 1
        INTO :ID, :KEY_TEXT
    DO
    BEGIN
        IF (KEY_TEXT IS DISTINCT FROM PREVIOUS) THEN
            UPDATE CALLS SET CALL_KEY = :KEY_TEXT WHERE CALL_ID = :ID;
        PREVIOUS = KEY_TEXT;
    END
END^

SET TERM ; ^
