// The tests' control interface of the simulated service: calls placed and ended, booth
// flags, stored records, the clock, credit and injected faults. None of it is reachable
// through the service's own actions.
#include "SimService.h"

#include <cctype>
#include <cmath>
#include <cstdio>

SimService::Answer SimService::control(const std::string& command, const Form& form)
{
    // handle and tick take the same mutex, so a command never lands in the middle of a request.
    // record, callsCarried, placeCall and endCall take no lock themselves and count on this one.
    std::lock_guard lock(mutex);
    Answer answer;
    answer.summary = "control " + command;
    const auto fail = [&](int http, const std::string& why) {
        answer.http = http;
        answer.body = why + "\n";
        answer.summary += " refused: " + why;
        return answer;
    };
    // An absent field leaves the flag as it is; a present one sets it for "1" and clears it for
    // anything else.
    const auto flag = [&](const char* name, bool& target) {
        if (form.has(name))
            target = form.value(name) == "1";
    };
    try {
        if (command == "call" || command == "hangup" || command == "booth") {
            Booth& booth = boothOf(form, false);
            // -1 stands for no length given: a call then has no planned end and tick leaves it
            // running, while a hangup bills the time elapsed on the service's clock.
            long long length = -1;
            if (form.has("length") && (!parseWhole(form.value("length"), length) || length < 0))
                return fail(400, "length must be whole seconds");
            if (command == "call") {
                const std::string number = form.has("number") ? form.value("number") : table.randomNumber(random);
                if (!placeCall(booth, number, length))
                    return fail(409, "the booth cannot call now");
            } else if (command == "hangup") {
                if (!booth.inCall)
                    return fail(409, "the booth is not in a call");
                endCall(booth, length >= 0 ? length : now() - booth.callStart);
            } else {
                flag("cancall", booth.cancall);
                flag("canregister", booth.canregister);
                flag("disabled", booth.disabled);
            }
        } else if (command == "record") {
            return record(form, answer);
        } else if (command == "clock") {
            long long offset = 0;
            if (!parseWhole(form.value("offset"), offset))
                return fail(400, "offset must be whole seconds");
            // The offset replaces the earlier one and does not add to it: 60 sent twice leaves the
            // clock 60 seconds ahead. Running calls age with it, so moving it forward can bring a
            // planned call to its end at the next tick.
            clockOffset = offset;
        } else if (command == "startlead") {
            long long lead = 0;
            if (!parseWhole(form.value("seconds"), lead) || lead < 0)
                return fail(400, "seconds must be whole and not negative");
            startLead = lead;
        } else if (command == "credit") {
            if (form.has("credit"))
                creditEuro = std::stod(form.value("credit"));
            if (form.has("creditlimit"))
                creditLimit = std::stod(form.value("creditlimit"));
        } else if (command == "fault") {
            Fault fault;
            fault.kind = form.value("kind");
            const std::set<std::string> kinds = {"delay", "http", "truncated", "malformed", "refused", "reset", "down"};
            if (!kinds.count(fault.kind))
                return fail(400, "kind must be delay, http, truncated, malformed, refused, reset or down");
            long long number = 0;
            // A missing or unreadable number falls back to the default: once, no milliseconds,
            // HTTP 500. A count of 0 or less is stored but never fires.
            fault.count = form.has("count") && parseWhole(form.value("count"), number) ? static_cast<int>(number) : 1;
            fault.ms = form.has("ms") && parseWhole(form.value("ms"), number) ? static_cast<int>(number) : 0;
            fault.http = form.has("code") && parseWhole(form.value("code"), number) ? static_cast<int>(number) : 500;
            fault.applied = form.value("applied") == "1";
            // One fault is kept per action, a new one replacing the old; "*" is what takeFault
            // turns to when the action has none of its own left.
            faults[form.has("action") ? form.value("action") : "*"] = fault;
        } else if (command == "clear") {
            faults.clear();
        } else if (command == "calls") {
            answer.body = callsCarried();
            return answer;
        } else {
            return fail(404, "unknown control command");
        }
    } catch (const Refusal& refusal) {
        return fail(404, refusal.why);
    } catch (const std::exception&) {
        return fail(400, "malformed value");
    }
    answer.body = "ok\n";
    return answer;
}

// A record as a broken or hostile service could keep it: any length and cost, any
// connect time, and as often as asked, so replies can carry what the program must not
// bill blindly.
SimService::Answer SimService::record(const Form& form, Answer& answer)
{
    Booth& booth = boothOf(form, false);
    Record record;
    record.booth = booth.id;
    record.number = form.has("number") ? form.value("number") : table.randomNumber(random);
    const RateTable::Route* route = table.lookup(record.number);
    record.route = form.has("route") ? form.value("route") : route ? route->name : "Unknown";
    long long ago = 0;
    // An absent field passes and keeps its default; one that is present must parse in full. Signs
    // are not checked, so a negative length or ago goes through.
    const bool timed = (!form.has("connect") || parseWhole(form.value("connect"), record.connect)) &&
                       (!form.has("ago") || parseWhole(form.value("ago"), ago)) &&
                       (!form.has("length") || parseWhole(form.value("length"), record.length));
    if (!timed) {
        answer.http = 400;
        answer.body = "connect, ago and length must be whole seconds\n";
        return answer;
    }
    // connect wins over ago when both are sent; with ago=600 alone the call began ten minutes
    // before the service's present time.
    if (!form.has("connect"))
        record.connect = now() - ago;
    // A given cost is kept unrounded. Otherwise it is the price per minute, charged by the second
    // and rounded to four decimals: 0.05 for 95 seconds is 0.07916..., stored as 0.0792.
    record.cost = form.has("cost") ? std::stod(form.value("cost"))
                                   : std::round((route ? route->price : 0) * static_cast<double>(record.length) / 60.0 * 10000.0) / 10000.0;
    // The checks and conversions that can reject a value come before this line, so a malformed
    // request uses up no id and leaves the credit alone.
    record.id = ++lastRecordId;
    creditEuro -= record.cost;
    records.push_back(record);
    answer.body = "ok\n";
    return answer;
}

namespace {

// Writes every byte but letters, digits and - . _ ~ as % and two hex digits, so an & or = inside a
// number cannot split the line's fields: "+44" becomes "%2B44".
std::string percentEncoded(const std::string& text)
{
    static const char* const hex = "0123456789ABCDEF";
    std::string out;
    // unsigned matters: a byte above 127 held as a negative char is outside what isalnum accepts
    // and would index hex before its start.
    for (const unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

} // namespace

// One line per call the booths carried, in the order they ended, as a form:
// "id=1001&booth=101&connect=1709647800&number=447700900123&length=95&cost=0.1234".
// connect is the service's own time (Unix seconds), as the stop reports it.
std::string SimService::callsCarried() const
{
    std::string text;
    for (const Record& record : records) {
        char cost[32];
        std::snprintf(cost, sizeof cost, "%.4f", record.cost);
        text += "id=" + std::to_string(record.id) + "&booth=" + std::to_string(record.booth) +
                "&connect=" + std::to_string(record.connect) + "&number=" + percentEncoded(record.number) +
                "&length=" + std::to_string(record.length) + "&cost=" + cost + "\n";
    }
    return text;
}
