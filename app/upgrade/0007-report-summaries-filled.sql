/* The summaries of the calls stored so far, in a step of their own: the tables can
   be filled only once the transaction that creates them commits. */

EXECUTE PROCEDURE REBUILD_REPORT_SUMMARIES;
