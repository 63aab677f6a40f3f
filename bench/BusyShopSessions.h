#pragma once

#include <QString>

// Sessions of a busy shop from session AFirstSession on (ASessions of them), one every 126
// seconds counted from AFirstDay's midnight by session number, four calls each on 300 routes,
// three operators and twelve booths; every session's total is the sum of its calls. One
// block a call, so no transaction holds more than the sessions asked for; the caller rests
// the summaries' triggers meanwhile and rebuilds the summaries from the calls at the end,
// as the upgrade makes them.
inline QString BusyShopSessions(int AFirstSession, int ASessions, const char* AFirstDay)
{
    return QStringLiteral(R"SQL(
set term ^;
execute block as
  declare s integer = %1;
  declare c integer;
  declare k integer;
  declare t timestamp;
  declare b integer;
  declare p double precision;
  declare total double precision;
begin
  c = (s - 1) * 4;
  while (s < %1 + %2) do
  begin
    t = dateadd(second, s * 126 - 120, timestamp '%3 00:00:00');
    b = mod(s * 31, 12) + 1;
    total = 0;
    k = 0;
    while (k < 4) do
    begin
      k = k + 1;
      p = mod((c + k) * 13, 97) / 100e0;
      total = total + p * 1.2 + 0.1;
    end
    insert into SESSIONS (SESSION_ID, OPERATOR_ID, BOOTH_ID, LAST_CDR_ID, START_DATE, STOP_DATE, NUM_CALLS, BOOTH_NUM,
      TOTAL_COST_EURO, TOTAL_COST_LOCAL) values (:s, mod(:s, 3) + 1, 100 + :b, 0, :t, dateadd(second, 1200, :t), 4,
      'booth' || lpad(:b, 2, '0'), :total, :total * 2);
    k = 0;
    while (k < 4) do
    begin
      c = c + 1;
      k = k + 1;
      p = mod(c * 13, 97) / 100e0;
      insert into CALLS (CALL_ID, SESSION_ID, CALLED_NUM, CONNECT_TIME, CALL_LENGTH_S, CALL_LENGTH_R, BILL_LENGTH_S,
        BILL_LENGTH_R, ROUTE_NAME, PURCHASING_PRICE_EURO, PURCHASING_PRICE_LOCAL, SELLING_PRICE_EURO,
        SELLING_PRICE_LOCAL, CONNECTION_FEE_EURO, CONNECTION_FEE_LOCAL, VAT_EURO, VAT_LOCAL)
      values (:c, :s, '4930123456', dateadd(second, :k * 240, :t), 100, '00:01:40', 120,
        '00:02:00', 'Route ' || mod(:c * 17, 300), :p * 0.5, :p, :p, :p * 2, 0.1, 0.2, :p * 0.2, :p * 0.4);
    end
    s = s + 1;
  end
end^
set term ;^
commit;
)SQL")
        .arg(AFirstSession)
        .arg(ASessions)
        .arg(QString::fromLatin1(AFirstDay));
}
