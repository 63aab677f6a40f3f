// dialnook-service-sim: a stand-in for the telephony service on 127.0.0.1, for the demo
// and the tests. The service's actions are answered at every path except /control/,
// which belongs to the tests' control interface.
#include "SimService.h"

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <iostream>
#include <thread>
#include <unistd.h>

namespace {

// Goes to standard output for --help and to standard error after an option that cannot be used.
// The defaults quoted here are set in Options, SimService::Settings and main, so a change there
// must be repeated in this text.
const char* const Usage =
    "usage: dialnook-service-sim [options]\n"
    "  --port N       listen on 127.0.0.1:N; 0 (default) picks a free port\n"
    "  --login L      the account's login (default demo)\n"
    "  --password P   the account's password (default demo)\n"
    "  --booths N     number of booths (default 8)\n"
    "  --routes N     serve N invented routes instead of the real rate table\n"
    "  --rates FILE   the rate table (default routes.csv beside the program)\n"
    "  --demo         booths in use place calls by themselves\n"
    "  --start-lead N a start answers a start time N seconds ago (tests)\n"
    "  --help         this text\n"
    "The first line on standard output is the service address; one log line per\n"
    "request goes to standard error. See docs/service-simulator.md.\n";

struct Options
{
    SimService::Settings settings;
    int port = 0;
    // 0 means the option was not given: main then loads a rate table from a file. Any other value
    // wins over --rates.
    int routes = 0;
    // Empty selects routes.csv in the program's own directory.
    std::string rates;
};

// Accepts whole numbers from low to 1000000, which always fit an int. On failure value keeps what
// it had.
bool number(const char* text, int low, int& value)
{
    long long parsed = 0;
    if (!parseWhole(text, parsed) || parsed < low || parsed > 1000000)
        return false;
    value = static_cast<int>(parsed);
    return true;
}

// Returns false (after saying why) when the command line is not understood.
bool parseOptions(int argc, char** argv, Options& options)
{
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        // An option that needs a value but stands last matches no branch below and ends in the
        // error branch.
        const bool hasValue = i + 1 < argc;
        if (option == "--help") {
            std::cout << Usage;
            std::exit(0);
        } else if (option == "--demo") {
            // The range check comes after the value is stored: 70000 passes number() and lands in
            // options.port, then fails the 65535 test and falls through to the error, so main
            // never uses it.
            options.settings.demo = true;
        } else if (option == "--port" && hasValue && number(argv[i + 1], 0, options.port) && options.port <= 65535) {
            ++i;
        } else if (option == "--start-lead" && hasValue && number(argv[i + 1], 0, options.settings.startLead)) {
            ++i;
        } else if (option == "--booths" && hasValue && number(argv[i + 1], 0, options.settings.booths)) {
            ++i;
        } else if (option == "--routes" && hasValue && number(argv[i + 1], 1, options.routes)) {
            ++i;
        } else if (option == "--login" && hasValue) {
            // The next word is taken as it is, even if it looks like an option: "--login --demo"
            // sets the login to "--demo" and leaves demo mode off.
            options.settings.login = argv[++i];
        } else if (option == "--password" && hasValue) {
            options.settings.password = argv[++i];
        } else if (option == "--rates" && hasValue) {
            options.rates = argv[++i];
        } else {
            std::cerr << "dialnook-service-sim: cannot use '" << option << "'\n" << Usage;
            return false;
        }
    }
    return true;
}

std::string besideProgram(const char* name)
{
    char path[4096];
    // readlink writes no terminating zero, so the string is built from the returned length.
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    std::string program = length > 0 ? std::string(path, static_cast<std::size_t>(length)) : std::string();
    // Keeps everything up to the last slash: "/opt/sim/prog" gives "/opt/sim/" plus name. If
    // readlink failed, rfind returns npos, npos + 1 wraps to 0 and the bare name is left, relative
    // to the working directory.
    return program.substr(0, program.rfind('/') + 1) + name;
}

void log(const std::string& line)
{
    const std::time_t time = std::time(nullptr);
    char stamp[16];
    std::strftime(stamp, sizeof stamp, "%H:%M:%S", std::localtime(&time));
    std::fprintf(stderr, "%s %s\n", stamp, line.c_str());
}

// Only fills in the response; the server writes it to the socket after the handler has returned. A
// dropped connection ignores the answer's body.
void send(httplib::Response& response, const SimService::Answer& answer, const char* type)
{
    response.status = answer.http;
    if (answer.dropConnection) {
        // A provider that gives up before the first byte of the body: the connection is
        // closed with the reply unfinished, as a reset or a crash of the service leaves it.
        response.set_chunked_content_provider(type, [](std::size_t, httplib::DataSink&) { return false; });
        return;
    }
    response.set_content(answer.body, type);
}

} // namespace

// Sets up in a fixed order: options, signal mask, rate table and service, handlers, port, then the
// two helper threads. After that the main thread serves until a signal stops it, rebinding after
// each "down" period. Exit status is 2 for a bad command line, 1 if the table cannot be loaded or
// the port cannot be bound, and 0 after a stop.
int main(int argc, char** argv)
{
    Options options;
    if (!parseOptions(argc, argv, options))
        return 2;

    // SIGINT and SIGTERM are taken by a thread of their own, which stops the server.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Must come before any thread is created, because new threads inherit the mask. A thread
    // without it could receive the signal and end the process by the default action. A signal that
    // arrives during loading stays pending until sigwait takes it.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    std::unique_ptr<SimService> service;
    try {
        RateTable table = options.routes > 0 ? RateTable::synthetic(options.routes)
                                             : RateTable::load(options.rates.empty() ? besideProgram("routes.csv") : options.rates);
        service = std::make_unique<SimService>(options.settings, std::move(table));
    } catch (const std::exception& e) {
        std::cerr << "dialnook-service-sim: " << e.what() << "\n";
        return 1;
    }

    httplib::Server server;
    server.set_tcp_nodelay(true);
    // A "down" fault stops the server for a while; the signals stop it for good.
    std::atomic<int> downMs{0};
    std::atomic<bool> stopping{false};
    // Control answers are sent at once: delayMs and downMs are acted on only in the handler for
    // actions.
    server.Post(R"(/control/(\w+))", [&](const httplib::Request& request, httplib::Response& response) {
        const SimService::Answer answer = service->control(request.matches[1], Form(request.params));
        log(answer.summary);
        send(response, answer, "text/plain");
    });
    // The lookahead keeps control paths out even when the pattern above rejects them:
    // "/control/a-b" matches neither and gets a 404 instead of being run as an action.
    server.Post(R"(/(?!control/).*)", [&](const httplib::Request& request, httplib::Response& response) {
        const auto begin = std::chrono::steady_clock::now();
        const SimService::Answer answer = service->handle(Form(request.params));
        // Sleeps after handle() has returned, so only this request's thread waits. The logged time
        // includes the delay.
        if (answer.delayMs > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(answer.delayMs));
        // Written so that the server never compresses: its brotli takes seconds on a large price list.
        send(response, answer, "application/xml; charset=utf-8");
        if (answer.downMs > 0) {
            // Stored before stop(), so the length is in place when listen_after_bind returns on
            // the main thread.
            downMs = answer.downMs;
            server.stop();
        }
        const auto spent = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - begin);
        log(answer.summary + " http=" + std::to_string(answer.http) + " " + std::to_string(spent.count()) + "ms");
    });

    // Both ways of binding yield the real port, or -1 on failure.
    const int port = options.port == 0 ? server.bind_to_any_port("127.0.0.1") : (server.bind_to_port("127.0.0.1", options.port) ? options.port : -1);
    if (port <= 0) {
        std::cerr << "dialnook-service-sim: cannot listen on 127.0.0.1:" << options.port << "\n";
        return 1;
    }
    // Printed only once the port is bound, so the address is final even with --port 0. std::endl
    // flushes it, so a program reading through a pipe gets it at once.
    std::cout << "http://127.0.0.1:" << port << "/" << std::endl;
    log("listening on 127.0.0.1:" + std::to_string(port) + (options.settings.demo ? " (demo)" : ""));

    std::thread stopper([&] {
        int signal = 0;
        sigwait(&stopSignals, &signal);
        // Set before stop(), so the serving loop can tell a final stop from a "down" period.
        // During such a period there is no listening to end, and the flag alone stops the loop.
        stopping = true;
        server.stop();
    });
    stopper.detach();
    // Keeps ticking while the server is down, so planned calls still end on time.
    std::thread clock([&] {
        for (;;) {
            std::this_thread::sleep_for(std::chrono::seconds(1));
            service->tick();
        }
    });
    clock.detach();

    for (;;) {
        server.listen_after_bind();
        // Takes the length and clears it, so each "down" period is served once. With 3000 the loop
        // sleeps three seconds and listens again; with 0, or once stopping is set, it ends.
        const int down = downMs.exchange(0);
        if (stopping || down <= 0)
            break;
        log("not listening for " + std::to_string(down) + "ms");
        std::this_thread::sleep_for(std::chrono::milliseconds(down));
        // A signal during the sleep is noticed only here, after the full period.
        if (stopping)
            break;
        // Binds the same port again, even one picked freely at the start, because clients hold the
        // address printed then.
        if (!server.bind_to_port("127.0.0.1", port)) {
            log("cannot listen again on 127.0.0.1:" + std::to_string(port));
            std::_Exit(1);
        }
        log("listening again");
    }
    log("stopped");
    std::_Exit(0);   // the detached threads hold references into main's frame
}
