/* Each of the owner's other shops may be read with a database user and password
   of its own: a shop's server rarely shares this one's. The password is kept
   sealed as the service account's is; a shop without a user is read with this
   shop's own. */

ALTER TABLE OWNER_SHOPS ADD DB_USER VARCHAR(63), ADD DB_PASSWORD VARCHAR(255);
