/* A session stores any operator id: a shop without operator rows runs as
   operator 0, and a signed-in operator's row may be deleted meanwhile. The
   foreign key gives way to a trigger that keeps an operator with sessions
   from being deleted. */

ALTER TABLE SESSIONS DROP CONSTRAINT FK_SESSIONS_OPERATOR;

CREATE INDEX IX_SESSIONS_OPERATOR ON SESSIONS (OPERATOR_ID);

CREATE EXCEPTION E_OPERATOR_HAS_SESSIONS
    'This operator has sessions and cannot be deleted.';

SET TERM ^ ;

CREATE TRIGGER OPERATORS_BUD FOR OPERATORS
ACTIVE BEFORE UPDATE OR DELETE POSITION 0
AS
BEGIN
    IF ((DELETING OR NEW.OPERATOR_ID <> OLD.OPERATOR_ID)
        AND EXISTS (SELECT 1 FROM SESSIONS WHERE OPERATOR_ID = OLD.OPERATOR_ID)) THEN
        EXCEPTION E_OPERATOR_HAS_SESSIONS;
END^

SET TERM ; ^
