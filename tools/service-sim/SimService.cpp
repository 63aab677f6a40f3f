/*
 * Answers a booth shop's form requests with XML replies and keeps the booths, calls, credit and
 * call records behind them. handle takes the lock, draws any armed fault, lets act check the
 * session and pick the action, then shapes the answer by the fault. start hands out the last
 * record's id; stop takes it back as a mark and returns the booth's records above it. placeCall
 * begins a call and endCall files its record and takes the cost off the credit; tick drives both
 * as time passes. Apart from handle and tick, the methods here take no lock and rely on the
 * caller's.
 */
#include "SimService.h"

#include "Xml.h"

#include <cmath>
#include <ctime>
#include <unordered_map>

namespace {

long long pcNow()
{
    return static_cast<long long>(std::time(nullptr));
}

// inner goes in as it stands, so it must be markup already built with Xml; plain text such as a
// refusal's reason is wrapped in an element first.
std::string reply(const std::string& status, const std::string& inner)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<response>" + Xml().element("status", status).text() + inner +
           "</response>\n";
}

std::string buildRatesList(const RateTable& table)
{
    Xml xml;
    xml.open("rates");
    for (const auto& route : table.routes())
        xml.open("rate").element("route", route.prefix).element("name", route.name).decimal("price", route.price).close("rate");
    return xml.close("rates").text();
}

const std::map<std::string, double> ExchangeRates = {
    {"EUR", 1.0},      {"USD", 1.0850},  {"GBP", 0.8560},  {"CHF", 0.9480},   {"PLN", 4.3200},  {"CZK", 25.1500},
    {"HUF", 395.400},  {"RON", 4.9700},  {"BGN", 1.9558},  {"SEK", 11.2800},  {"NOK", 11.6500}, {"DKK", 7.4600},
    {"UAH", 44.8000},  {"RUB", 99.5000}, {"TRY", 36.9000}, {"JPY", 162.300},  {"CNY", 7.8400},  {"INR", 90.6000},
    {"CAD", 1.4800},   {"AUD", 1.6400},  {"BRL", 5.9200},  {"MXN", 19.8000},  {"ZAR", 19.9500}, {"NGN", 1650.00},
    {"EGP", 52.4000},  {"MAD", 10.8500}, {"AED", 3.9800},  {"SAR", 4.0700},   {"PKR", 302.500}, {"BDT", 129.000},
    {"PHP", 61.2000},  {"VND", 27400.0}, {"IDR", 17200.0}, {"KZT", 515.000},  {"GEL", 2.9500},  {"AMD", 421.000},
};

constexpr const char* Digits = "0123456789abcdef";
// Leaves out l, o, I, O, 0 and 1, which are easily misread for one another.
constexpr const char* Letters = "abcdefghijkmnpqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789";

} // namespace

// The parameters are moved from, so later initialisers read the members. Members are initialised
// in the order the class declares them: settings must come before startLead, and table before
// ratesList, which is rendered once here and then served as it is.
SimService::SimService(Settings settings_, RateTable rates_)
    : settings(std::move(settings_)), table(std::move(rates_)), ratesList(buildRatesList(table)), random(std::random_device()()),
      startLead(settings.startLead)
{
    for (int i = 0; i < settings.booths; ++i) {
        Booth booth;
        booth.id = 101 + i;
        booth.type = 1;
        booth.username = "booth" + std::string(i < 9 ? "0" : "") + std::to_string(i + 1);
        booth.password = randomText(10, Letters);
        boothList.push_back(booth);
    }
}

long long SimService::now() const
{
    return pcNow() + clockOffset;
}

std::string SimService::randomText(std::size_t length, const char* alphabet)
{
    const std::string letters(alphabet);
    std::uniform_int_distribution<std::size_t> pick(0, letters.size() - 1);
    std::string text;
    while (text.size() < length)
        text += letters[pick(random)];
    return text;
}

SimService::Answer SimService::handle(const Form& form)
{
    const std::string action = form.value("a");
    Answer answer;
    answer.summary = "action=" + (action.empty() ? std::string("(none)") : action);
    if (form.has("id"))
        answer.summary += " id=" + form.value("id");

    std::lock_guard lock(mutex);
    Fault fault;
    // A fault is used up by the request that draws it, even if the action is then refused. delay
    // only sets delayMs, and the action runs as usual.
    const bool faulty = takeFault(action, fault);
    if (faulty && fault.kind == "delay")
        answer.delayMs = fault.ms;
    if (faulty && fault.kind == "down") {
        // Refused before it reached the service: nothing is done.
        answer.dropConnection = true;
        answer.downMs = fault.ms > 0 ? fault.ms : 1000;
        answer.summary += " fault=down";
        return answer;
    }
    // Not applied: the failure is answered before act, so nothing changes. With applied set, the
    // action runs below and only its reply is replaced.
    if (faulty && fault.kind == "http" && !fault.applied) {
        answer.http = fault.http;
        answer.body = "injected failure\n";
        answer.summary += " fault=http";
        return answer;
    }
    if (faulty && fault.kind == "refused") {
        answer.body = reply("9", Xml().element("error", "refused by the control interface").text());
        answer.summary += " status=9 fault=refused";
        return answer;
    }
    try {
        answer.body = reply("0", act(action, form));
        answer.summary += " status=0";
    } catch (const Refusal& refusal) {
        answer.body = reply(std::to_string(refusal.status), Xml().element("error", refusal.why).text());
        answer.summary += " status=" + std::to_string(refusal.status) + " (" + refusal.why + ")";
    }
    // From here on the action has already taken effect: a stop whose reply is cut in half has
    // still ended the call.
    if (faulty && fault.kind == "truncated") {
        answer.body.resize(answer.body.size() / 2);
        answer.summary += " fault=truncated";
    }
    if (faulty && fault.kind == "malformed") {
        answer.body = "<response><status>0</status><broken></response>";
        answer.summary += " fault=malformed";
    }
    // Done at the service, and the answer lost on the way back.
    if (faulty && fault.kind == "http") {
        answer.http = fault.http;
        answer.body = "injected failure\n";
        answer.summary += " fault=http applied";
    }
    if (faulty && fault.kind == "reset") {
        answer.dropConnection = true;
        answer.summary += " fault=reset";
    }
    return answer;
}

// Looks for a fault under the action first, then under "*". With stop armed once and "*" twice,
// the first stop uses its own fault and the next one falls to "*".
bool SimService::takeFault(const std::string& action, Fault& fault)
{
    for (const std::string& key : {action, std::string("*")}) {
        const auto found = faults.find(key);
        if (found != faults.end() && found->second.count > 0) {
            fault = found->second;
            if (--found->second.count == 0)
                faults.erase(found);
            return true;
        }
    }
    return false;
}

// auth alone runs without a session; the check comes before the names are compared, so an unknown
// action without a session gets status 3, not 1.
std::string SimService::act(const std::string& action, const Form& form)
{
    if (action == "auth")
        return auth(form);
    requireSession(form);
    if (action == "credit")
        return credit(form);
    if (action == "rates")
        return rates(form);
    if (action == "exchange_rate")
        return exchangeRate(form);
    if (action == "booths")
        return booths(form);
    if (action == "init")
        return init(form);
    if (action == "start")
        return start(form);
    if (action == "state")
        return state(form);
    if (action == "stop")
        return stop(form);
    throw Refusal{1, "unknown action"};
}

std::string SimService::auth(const Form& form)
{
    if (!form.has("login") || !form.has("password"))
        throw Refusal{1, "login and password expected"};
    if (form.value("login") != settings.login || form.value("password") != settings.password)
        throw Refusal{2, "wrong login or password"};
    const std::string session = randomText(24, Digits);
    sessions.insert(session);
    return Xml().element("session_id", session).text();
}

void SimService::requireSession(const Form& form) const
{
    if (!sessions.count(form.value("session_id")))
        throw Refusal{3, "unknown session"};
}

std::string SimService::credit(const Form&)
{
    return Xml().decimal("credit", creditEuro).decimal("creditlimit", creditLimit).text();
}

std::string SimService::rates(const Form&)
{
    return ratesList;
}

std::string SimService::exchangeRate(const Form& form)
{
    const auto found = ExchangeRates.find(form.value("code"));
    if (found == ExchangeRates.end())
        throw Refusal{6, "unknown currency"};
    return Xml().decimal("exchange_rate", found->second).text();
}

std::string SimService::booths(const Form&)
{
    Xml xml;
    xml.open("booths");
    for (const Booth& booth : boothList)
        xml.open("booth")
            .element("id", booth.id)
            .element("type", booth.type)
            .element("username", booth.username)
            .element("password", booth.password)
            .element("cancall", booth.cancall ? "1" : "0")
            .element("canregister", booth.canregister ? "1" : "0")
            .element("disabled", booth.disabled ? "1" : "0")
            .close("booth");
    return xml.close("booths").text();
}

std::string SimService::init(const Form& form)
{
    const std::string flag = form.value("cancall");
    if (flag != "-1" && flag != "1" && flag != "0")
        throw Refusal{1, "cancall must be -1 or 0"};
    const std::vector<std::string> ids = form.values("id[]");
    if (ids.empty())
        throw Refusal{1, "no booth listed"};
    // Looked up through an index, so a shop of thousands of booths is not answered in their square.
    std::unordered_map<long long, Booth*> byId;
    for (Booth& booth : boothList)
        byId[booth.id] = &booth;
    // All ids are resolved before any flag is changed, so one unknown booth leaves the whole list
    // untouched; a repeated id is harmless.
    std::vector<Booth*> listed;
    for (const std::string& text : ids) {
        long long id = 0;
        const auto found = parseWhole(text, id) ? byId.find(id) : byId.end();
        if (found == byId.end())
            throw Refusal{4, "unknown booth " + text};
        listed.push_back(found->second);
    }
    for (Booth* booth : listed)
        booth->cancall = flag != "0";
    return {};
}

// Throws when no booth fits, so callers can use the reference at once. The control commands pass
// checkType as false and need no type field.
SimService::Booth& SimService::boothOf(const Form& form, bool checkType)
{
    long long id = 0;
    long long type = 0;
    if (!parseWhole(form.value("id"), id) || (checkType && !parseWhole(form.value("type"), type)))
        throw Refusal{1, "id and type expected"};
    for (Booth& booth : boothList) {
        if (booth.id != id)
            continue;
        if (checkType && booth.type != type)
            throw Refusal{4, "wrong booth type"};
        return booth;
    }
    throw Refusal{4, "unknown booth"};
}

std::string SimService::start(const Form& form)
{
    Booth& booth = boothOf(form, true);
    if (booth.disabled)
        throw Refusal{5, "booth disabled"};
    // The limit is how far the credit may go below zero: -5 with a limit of 10 still starts, -10
    // does not.
    if (creditEuro + creditLimit <= 0)
        throw Refusal{7, "credit exhausted"};
    booth.cancall = true;
    // startdate is set back by startLead seconds; lastcdrid is the mark to hand to stop, which
    // then returns only the records filed after this point.
    return Xml().element("startdate", now() - startLead).element("lastcdrid", lastRecordId).text();
}

std::string SimService::state(const Form&)
{
    const long long time = now();
    Xml xml;
    xml.open("booths");
    for (const Booth& booth : boothList) {
        // The order decides: a disabled booth reports 3 even with a call under way, and then
        // without the call's details.
        const int code = booth.disabled ? 3 : booth.inCall ? 2 : booth.cancall ? 1 : 0;
        xml.open("booth").element("id", booth.id).element("state", code);
        if (code == 2)
            xml.element("calledstation", booth.number)
                .element("routename", booth.route ? booth.route->name : std::string("Unknown"))
                .element("sessiontime", time - booth.callStart);
        xml.close("booth");
    }
    return xml.close("booths").text();
}

std::string SimService::stop(const Form& form)
{
    Booth& booth = boothOf(form, true);
    long long mark = 0;
    if (!parseWhole(form.value("lastcdrid"), mark))
        throw Refusal{1, "lastcdrid expected"};
    // Ended before the records are gathered, so the running call is in this same reply. The mark
    // is parsed earlier, so a bad one leaves the call running.
    if (booth.inCall)
        endCall(booth, now() - booth.callStart);
    booth.cancall = false;
    Xml xml;
    xml.element("stopdate", now()).open("calls");
    // Records are not removed, so a stop repeated with the same mark returns the same calls again,
    // even if the first reply was lost on the way.
    for (const Record& record : records)
        if (record.booth == booth.id && record.id > mark)
            xml.open("call")
                .element("callednum", record.number)
                .element("connecttime", record.connect)
                .element("sessionlength", record.length)
                .decimal("callcost", record.cost)
                .element("routename", record.route)
                .close("call");
    return xml.close("calls").text();
}

// Returns false and changes nothing when the booth or the credit does not allow a call. A
// plannedLength of -1 means no planned end. route is null for a number outside the table, which
// endCall bills at 0 as "Unknown".
bool SimService::placeCall(Booth& booth, const std::string& number, long long plannedLength)
{
    if (!booth.cancall || booth.disabled || booth.inCall || creditEuro + creditLimit <= 0)
        return false;
    booth.inCall = true;
    booth.number = number;
    booth.route = table.lookup(number);
    booth.callStart = now();
    booth.plannedLength = plannedLength;
    return true;
}

// Callers check inCall first, as this files a record regardless. The length is passed in, not
// measured, so a planned call is billed to the second. cancall is left as it is, so the booth may
// call again.
void SimService::endCall(Booth& booth, long long length)
{
    Record record;
    record.id = ++lastRecordId;
    record.booth = booth.id;
    record.number = booth.number;
    record.connect = booth.callStart;
    record.length = length;
    record.route = booth.route ? booth.route->name : "Unknown";
    const double price = booth.route ? booth.route->price : 0;
    record.cost = std::round(price * static_cast<double>(length) / 60.0 * 10000.0) / 10000.0;
    creditEuro -= record.cost;
    records.push_back(record);
    booth.inCall = false;
    booth.plannedLength = -1;
}

void SimService::tick()
{
    std::lock_guard lock(mutex);
    const long long time = now();
    for (Booth& booth : boothList) {
        // Billed at the planned length however late the tick comes: a 95 second call first seen at
        // 100 is recorded as 95. In demo mode an idle booth that may call has one chance in eight
        // at each tick, but not in the tick that ended its call.
        if (booth.inCall && booth.plannedLength >= 0 && time - booth.callStart >= booth.plannedLength)
            endCall(booth, booth.plannedLength);
        else if (settings.demo && !booth.inCall && booth.cancall && std::uniform_int_distribution<int>(0, 7)(random) == 0) {
            // Mostly short calls, now and then a long one.
            const long long length = 15 + static_cast<long long>(std::exponential_distribution<double>(1.0 / 120)(random));
            placeCall(booth, table.randomNumber(random), std::min<long long>(length, 1800));
        }
    }
}
