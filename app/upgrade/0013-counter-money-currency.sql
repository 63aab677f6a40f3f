/* The counter's money names its currency: a deposit or a payment is in the
   currency it was counted in, which a later change of the shop's currency
   does not relabel. The rows so far were counted in the shop's currency of
   today: its code, or EUR in a shop that works in euro only (exchange rate
   1).

   Firebird applies a new column only when the transaction that adds it
   commits, and the step's own transaction does not see it even then. So,
   each in a transaction of its own: the columns are added NOT NULL with the
   shop's currency as their default, which the rows so far take; the rows
   are written with it; the default goes, so that every new row names its
   currency. A failed run leaves columns that a second run finds and keeps.

   A tie of the program's rounding is decided on the decimal value, not on
   its binary approximation. */

SET TERM ^ ;

EXECUTE BLOCK
AS
    DECLARE RATE VARCHAR(2000);
    DECLARE CODE VARCHAR(3);
BEGIN
    SELECT MAX(IIF(CONFIG_KEY = 'exchange_rate', CONFIG_VALUE, NULL)),
           MAX(IIF(CONFIG_KEY = 'currency_code', CONFIG_VALUE, NULL))
    FROM CONFIG INTO :RATE, :CODE;
    IF (RATE IS NULL OR CAST(REPLACE(TRIM(RATE), ',', '.') AS DOUBLE PRECISION) = 1
        OR TRIM(COALESCE(CODE, '')) = '') THEN
        CODE = 'EUR';
    CODE = TRIM(CODE);

    IN AUTONOMOUS TRANSACTION DO
    BEGIN
        IF (NOT EXISTS (SELECT 1 FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = 'PAYMENTS'
                        AND RDB$FIELD_NAME = 'CURRENCY_CODE')) THEN
            EXECUTE STATEMENT 'ALTER TABLE PAYMENTS ADD CURRENCY_CODE VARCHAR(3) DEFAULT ''' || CODE
                || ''' NOT NULL';
        IF (NOT EXISTS (SELECT 1 FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = 'SESSION_DEPOSITS'
                        AND RDB$FIELD_NAME = 'CURRENCY_CODE')) THEN
            EXECUTE STATEMENT 'ALTER TABLE SESSION_DEPOSITS ADD CURRENCY_CODE VARCHAR(3) DEFAULT ''' || CODE
                || ''' NOT NULL';
    END

    IN AUTONOMOUS TRANSACTION DO
    BEGIN
        EXECUTE STATEMENT 'UPDATE PAYMENTS SET CURRENCY_CODE = CURRENCY_CODE';
        EXECUTE STATEMENT 'UPDATE SESSION_DEPOSITS SET CURRENCY_CODE = CURRENCY_CODE';
    END

    IN AUTONOMOUS TRANSACTION DO
    BEGIN
        EXECUTE STATEMENT 'ALTER TABLE PAYMENTS ALTER CURRENCY_CODE DROP DEFAULT';
        EXECUTE STATEMENT 'ALTER TABLE SESSION_DEPOSITS ALTER CURRENCY_CODE DROP DEFAULT';
    END
END^

ALTER FUNCTION VAR_ROUND_TO (AVALUE DOUBLE PRECISION, ADIGIT INTEGER)
RETURNS DOUBLE PRECISION
AS
    DECLARE FACTOR DOUBLE PRECISION;
    DECLARE SCALED DOUBLE PRECISION;
    DECLARE WHOLE DOUBLE PRECISION;
BEGIN
    IF (AVALUE IS NULL) THEN
        RETURN NULL;
    FACTOR = POWER(10e0, ABS(ADIGIT));
    SCALED = IIF(ADIGIT <= 0, AVALUE * FACTOR, AVALUE / FACTOR);
    WHOLE = FLOOR(SCALED);
    IF (ABS(SCALED - WHOLE - 0.5e0) <= ABS(SCALED) * 1e-14) THEN
    BEGIN
        IF (WHOLE - 2 * FLOOR(WHOLE / 2) <> 0) THEN
            WHOLE = WHOLE + 1;
    END
    ELSE IF (SCALED - WHOLE > 0.5e0) THEN
        WHOLE = WHOLE + 1;
    RETURN IIF(ADIGIT <= 0, WHOLE / FACTOR, WHOLE * FACTOR);
END^

SET TERM ; ^
