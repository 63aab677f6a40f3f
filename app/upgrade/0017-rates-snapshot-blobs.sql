/* A group's snapshot keeps its rates in one blob instead of a row per rate; see
   schema.sql. The snapshots taken before hold no blob yet and go: a change made
   before the upgrade cannot be undone after it, the next one can. */

DELETE FROM RATES_SNAPSHOTS;
DROP TABLE RATES_SNAPSHOT_ROWS;
ALTER TABLE RATES_SNAPSHOTS ADD RATES_COUNT INTEGER NOT NULL, ADD RATES_DATA BLOB SUB_TYPE BINARY NOT NULL;
