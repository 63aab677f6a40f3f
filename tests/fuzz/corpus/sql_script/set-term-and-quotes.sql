SET TERM ^ ;
CREATE TRIGGER T FOR X BEFORE INSERT AS BEGIN NEW.A = ';'; END^
SET TERM ; ^
-- a comment; with a terminator
INSERT INTO X VALUES ('it''s; here'); /* ; */ COMMIT;
