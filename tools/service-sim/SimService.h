#pragma once

#include "Form.h"
#include "RateTable.h"

#include <map>
#include <mutex>
#include <random>
#include <set>
#include <string>
#include <vector>

// The simulated telephony service: one account, its sessions, credit and booths, the
// calls the booths place and the records the service keeps of them. Thread-safe: the
// HTTP server answers on several threads and the demo clock ticks on another.
class SimService
{
public:
    struct Settings
    {
        std::string login = "demo";
        std::string password = "demo";
        int booths = 8;
        bool demo = false;
        // A start answers a start time this long ago, as if the booth had run meanwhile:
        // tests then place calls longer than the seconds their rentals really last.
        int startLead = 0;
    };
    struct Answer
    {
        int http = 200;
        std::string body;
        int delayMs = 0;
        bool dropConnection = false;   // close the connection instead of answering
        int downMs = 0;                // then stop listening for this long: connections are refused
        std::string summary;   // for the log: never a password or a session id
    };

    SimService(Settings settings, RateTable rates);

    // A request of the service's own protocol: a form with the action in "a".
    Answer handle(const Form& form);
    // A command of the test control interface (SimControl.cpp; never reachable through the actions).
    Answer control(const std::string& command, const Form& form);
    // Once a second: planned calls end, and in demo mode booths in use place calls.
    void tick();

private:
    struct Booth
    {
        int id = 0;
        int type = 1;
        std::string username;
        std::string password;
        bool cancall = false;
        bool canregister = true;
        bool disabled = false;
        bool inCall = false;
        std::string number;
        const RateTable::Route* route = nullptr;
        long long callStart = 0;
        long long plannedLength = -1;   // the call ends by itself after this many seconds
    };
    struct Record
    {
        long long id = 0;
        int booth = 0;
        std::string number;
        long long connect = 0;
        long long length = 0;
        double cost = 0;
        std::string route;
    };
    struct Fault
    {
        std::string kind;
        int count = 0;
        int ms = 0;
        int http = 500;
        bool applied = false;   // an HTTP failure after the action took effect
    };
    struct Refusal
    {
        int status;
        std::string why;
    };

    std::string act(const std::string& action, const Form& form);
    std::string auth(const Form& form);
    std::string credit(const Form& form);
    std::string rates(const Form& form);
    std::string exchangeRate(const Form& form);
    std::string booths(const Form& form);
    std::string init(const Form& form);
    std::string start(const Form& form);
    std::string state(const Form& form);
    std::string stop(const Form& form);

    void requireSession(const Form& form) const;
    Booth& boothOf(const Form& form, bool checkType);
    bool placeCall(Booth& booth, const std::string& number, long long plannedLength);
    void endCall(Booth& booth, long long length);
    bool takeFault(const std::string& action, Fault& fault);
    std::string randomText(std::size_t length, const char* alphabet);
    Answer record(const Form& form, Answer& answer);
    long long now() const;   // the service's clock: the PC's and the offset a test set
    std::string callsCarried() const;

    const Settings settings;
    const RateTable table;
    const std::string ratesList;   // the price list never changes: built once
    std::mutex mutex;
    std::mt19937 random;
    std::set<std::string> sessions;
    std::vector<Booth> boothList;
    std::vector<Record> records;
    std::map<std::string, Fault> faults;
    long long lastRecordId = 1000;
    double creditEuro = 250;
    double creditLimit = 50;
    long long clockOffset = 0;   // seconds the service's clock runs ahead of the PC's
    long long startLead = 0;     // Settings::startLead, until a test sets another
};
