// Times one sale line through each library against a device that answers at once, beside a bare socket exchange of
// the very same bytes, and gives the CPU time and the system calls of the calling thread for each; then shows the
// memory and the handles that the process holds over many receipts and reconnects.
//
//     MORWICK_HOME=FOLDER setarch -R sale_line_bench [Google Benchmark's options]
//
// FOLDER holds an empty logs/ folder and no config.txt, so that both libraries log at their defaults there.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <thread>

#include <benchmark/benchmark.h>

#include "bare_exchange.hpp"
#include "devices/cash_register.hpp"
#include "devices/online_printer.hpp"
#include "morwick/morwick.h"
#include "process_usage.hpp"
#include "quorel/quorel.h"
#include "responder.hpp"
#include "thread_cost.hpp"

namespace bench {
namespace {

constexpr const char* loopback = "127.0.0.1";
constexpr int timeoutSeconds = 5;
constexpr int stxModel = 30;
/// It refuses the first text frame at once, where an older model would let the probe time out.
constexpr int byteProtocolModel = 46;
constexpr int receiptCount = 10'000;
constexpr int reconnectCount = 1'000;

/// The responder closes its end of a connection when it next reads; by then the count of handles is settled.
constexpr auto settlingTime = std::chrono::milliseconds(50);

std::filesystem::path logFolder() {
    const char* const home = std::getenv("MORWICK_HOME");
    return std::filesystem::path(home != nullptr ? home : ".") / "logs";
}

/// What a till does, through one of the libraries.
struct Driver {
    bool (*connect)(int tcpPort);
    void (*disconnect)();
    void (*setLogging)(bool on);
    bool (*beginReceipt)();
    bool (*sellLine)();
    bool (*endReceipt)();
    void (*cancelReceipt)();
};

namespace morwick {

constexpr int32_t sale = 1;
constexpr int32_t rateA = 1;
constexpr int32_t price = 450;

const Driver driver{
    .connect = [](int tcpPort) { return CommunicationInit2(loopback, tcpPort, timeoutSeconds) == MORWICK_OK; },
    .disconnect = [] { CommunicationEnd(); },
    .setLogging = [](bool on) { ConfigSet("LogToFile", on ? "1" : "0"); },
    .beginReceipt = [] { return ReceiptBegin() == MORWICK_OK; },
    .sellLine = [] { return pReceiptItemEx(sale, "Chleb", rateA, 0, 1, 0, "szt.", price) == MORWICK_OK; },
    .endReceipt = [] { return ReceiptEnd(0) == MORWICK_OK; },
    .cancelReceipt = [] { ReceiptCancel(); },
};

}  // namespace morwick

namespace quorel {

constexpr int64_t price = 450;

bool run(int code, void* record) {
    return qrel_ioctrl(code, record, 0, QREL_CHECK_STATUS) == 0;
}

const Driver driver{
    .connect = [](int tcpPort) { return qrel_open_tcpip(loopback, tcpPort) == 1; },
    .disconnect = [] { qrel_close(); },
    .setLogging = [](bool on) { on ? qrel_enable_log(logFolder().string().c_str()) : qrel_disable_log(); },
    .beginReceipt =
        [] {
            ReceiptBeginRecord begin{};
            return run(QREL_RECEIPT_BEGIN, &begin);
        },
    .sellLine =
        [] {
            SaleLineRecord line{.lineParameter1 = 1,
                                .name = "Chleb",
                                .quantity = QREL_QUANTITY_UNIT,
                                .rateLetter = "A",
                                .price = price,
                                .value = price};
            return run(QREL_RECEIPT_LINE, &line);
        },
    .endReceipt =
        [] {
            ReceiptEndRecord end{.endParameter = 1, .total = price};
            return run(QREL_RECEIPT_END, &end);
        },
    .cancelReceipt =
        [] {
            ReceiptCancelRecord cancel{};
            run(QREL_RECEIPT_CANCEL, &cancel);
        },
};

}  // namespace quorel

ProcessUsage settledUsage() {
    std::this_thread::sleep_for(settlingTime);
    return ProcessUsage::now();
}

void require(bool done, const std::string& what) {
    if (!done) {
        std::fprintf(stderr, "%s failed\n", what.c_str());
        std::exit(EXIT_FAILURE);
    }
}

/// A run of the driver, and how many times the bare exchange it should take at most.
struct DriverRun {
    std::string kind;
    const char* label;
    bool logging;
    double goal;
};

const DriverRun driverRuns[] = {
    {"/log_off", "log off", false, 1.3},
    {"/log_default", "default log", true, 2.0},
};

enum class Measure { CpuTime, SystemCalls };

/// What the calling thread spends on each of `lines` calls of `sell`: its CPU time in nanoseconds, or its system
/// calls; none where they cannot be counted.
template <typename Sell>
std::optional<double> perLine(Measure measure, int lines, Sell sell) {
    if (measure == Measure::CpuTime) {
        const auto start = threadCpuTime();
        for (int line = 0; line < lines; ++line) {
            sell();
        }
        return static_cast<double>((threadCpuTime() - start).count()) / lines;
    }
    const SystemCallCount count;
    for (int line = 0; line < lines; ++line) {
        sell();
    }
    const std::optional<size_t> calls = count.calls();
    return calls ? std::optional(static_cast<double>(*calls) / lines) : std::nullopt;
}

/// A device on its responder, with the conversations recorded from it.
class Stand {
public:
    Stand(std::string name, const Driver& driver, sim::Device& device)
        : name(std::move(name)), driver_(driver), responder_(device) {
        record();
    }

    void benchBareExchange(benchmark::State& state) {
        onBareExchange([&](BareExchange& client) {
            for (auto _ : state) {
                if (!client.exchange(saleLine_)) {
                    state.SkipWithError("the exchange failed");
                    break;
                }
            }
            return state.iterations();
        });
    }

    void benchDriver(benchmark::State& state, bool logging) {
        onDriver(logging, [&] {
            for (auto _ : state) {
                if (!driver_.sellLine()) {
                    state.SkipWithError("the sale line failed");
                    break;
                }
            }
            return state.iterations();
        });
    }

    /// What the calling thread spends on each of `lines` sale lines: through the driver as `run` says, or through the
    /// bare exchange where there is no run.
    std::optional<double> cost(const DriverRun* run, Measure measure, int lines) {
        std::optional<double> spent;
        if (run == nullptr) {
            onBareExchange([&](BareExchange& client) {
                spent = perLine(measure, lines, [&] { require(client.exchange(saleLine_), name + ": the exchange"); });
                return lines;
            });
        } else {
            onDriver(run->logging, [&] {
                spent = perLine(measure, lines, [&] { require(driver_.sellLine(), name + ": a sale line"); });
                return lines;
            });
        }
        return spent;
    }

    /// Receipts, then reconnects, each answered by the responder alone.
    void soak() {
        driver_.setLogging(false);
        connect();
        responder_.replay(receipt_);
        const ProcessUsage beforeReceipts = settledUsage();
        for (int count = 0; count < receiptCount; ++count) {
            require(driver_.beginReceipt() && driver_.sellLine() && driver_.endReceipt(), name + ": a receipt");
        }
        const ProcessUsage afterReceipts = settledUsage();
        driver_.disconnect();
        show(std::to_string(receiptCount) + " receipts", beforeReceipts, afterReceipts);

        responder_.replay(connection_);
        const ProcessUsage beforeReconnects = settledUsage();
        for (int count = 0; count < reconnectCount; ++count) {
            require(driver_.connect(responder_.tcpPort()), name + ": reconnecting");
            driver_.disconnect();
        }
        const ProcessUsage afterReconnects = settledUsage();
        show(std::to_string(reconnectCount) + " reconnects", beforeReconnects, afterReconnects);
        require(responder_.mismatches() == 0, name + ": repeating the recorded requests");
        responder_.record();
    }

    const std::string name;

private:
    /// Connects, and sells a receipt on the device itself. The first receipt after connecting can differ from the
    /// next ones: a byte-protocol device is asked whether it cancelled a line only once a receipt has ended.
    void connect() {
        require(driver_.connect(responder_.tcpPort()), name + ": connecting");
        require(driver_.beginReceipt() && driver_.sellLine() && driver_.endReceipt(), name + ": the first receipt");
    }

    /// A receipt, a sale line and a connection, each from the device itself.
    void record() {
        connect();
        responder_.record();
        require(driver_.beginReceipt() && driver_.sellLine() && driver_.endReceipt(), name + ": a receipt");
        receipt_ = responder_.takeRecording();
        require(driver_.beginReceipt(), name + ": opening a receipt");
        responder_.record();
        require(driver_.sellLine(), name + ": a sale line");
        saleLine_ = responder_.takeRecording();
        driver_.cancelReceipt();
        driver_.disconnect();

        responder_.record();
        require(driver_.connect(responder_.tcpPort()), name + ": connecting");
        driver_.disconnect();
        connection_ = responder_.takeRecording();
    }

    /// Connects a bare exchange to the responder replaying a sale line; `sell` gives the number of lines it made.
    template <typename Sell>
    void onBareExchange(Sell sell) {
        responder_.replay(saleLine_);
        size_t lines = 0;
        {
            BareExchange client(responder_.tcpPort());
            lines = static_cast<size_t>(sell(client));
        }
        finishReplay(lines * saleLine_.size());
    }

    /// The same through the driver, connected with a receipt open.
    template <typename Sell>
    void onDriver(bool logging, Sell sell) {
        driver_.setLogging(logging);
        connect();
        require(driver_.beginReceipt(), name + ": opening a receipt");
        responder_.replay(saleLine_);
        finishReplay(static_cast<size_t>(sell()) * saleLine_.size());
        driver_.cancelReceipt();
        driver_.disconnect();
        driver_.setLogging(false);
    }

    /// Lets the responder take the last request, which may have no answer, before the device takes over again.
    void finishReplay(size_t requestCount) {
        require(responder_.awaitAnswered(requestCount), name + ": the responder keeping up");
        require(responder_.mismatches() == 0, name + ": repeating the recorded requests");
        responder_.record();
    }

    void show(const std::string& what, const ProcessUsage& before, const ProcessUsage& after) const {
        std::printf("%-12s %-15s resident %zu kB -> %zu kB, open handles %zu -> %zu\n", name.c_str(), what.c_str(),
                    before.residentKilobytes, after.residentKilobytes, before.openHandles, after.openHandles);
    }

    const Driver& driver_;
    Responder responder_;
    Conversation receipt_;
    Conversation saleLine_;
    Conversation connection_;
};

/// The console's table, with the time of each benchmark kept for the ratios.
class TimeKeeper final : public benchmark::ConsoleReporter {
public:
    TimeKeeper() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        // With repetitions the median, which comes after the runs, is kept.
        for (const Run& run : runs) {
            const bool isMedian = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (!run.error_occurred && (run.run_type == Run::RT_Iteration || isMedian)) {
                nanoseconds[run.run_name.function_name] = run.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    std::map<std::string, double> nanoseconds;
};

const std::string bare = "/bare_exchange";

/// One line for each device: the bare exchange, and each run of the driver that was measured beside it.
void showRatios(const Stand& stand, const TimeKeeper& times) {
    const auto time = [&](const std::string& kind) {
        const auto found = times.nanoseconds.find(stand.name + kind);
        return found != times.nanoseconds.end() ? found->second : 0.0;
    };
    const double wire = time(bare);
    if (wire == 0) {
        return;
    }
    std::printf("%-12s bare %8.0f ns", stand.name.c_str(), wire);
    for (const DriverRun& run : driverRuns) {
        if (const double driver = time(run.kind); driver != 0) {
            std::printf("   %s %8.0f ns = %.2f x (goal %.1f)", run.label, driver, driver / wire, run.goal);
        }
    }
    std::printf("\n");
}

/// Other work on the machine adds to a thread's CPU time, through the caches and the memory that it shares; on the
/// thread's own processor it also moves the kernel's part of an exchange between the calling thread and the device's,
/// so the share of the processor that it had is shown. On a shared virtual machine the kernel's part of an exchange
/// also grows, by as much as a half, for stretches of a few milliseconds to several seconds, and the driver's time
/// grows more than the bare exchange's. So every stand is measured in short blocks that take turns: each round gives a
/// block to every stand, starting one stand further each time, and within a stand to the bare exchange and each run
/// of the driver, in an order that turns back each round, with every thread held on one processor. The blocks of each
/// stand so spread over the whole measurement, and each exchange is given by the block at the 5 % quantile of its
/// blocks, among those least disturbed.
constexpr int cpuRounds = 400;
constexpr int linesPerBlock = 50;
constexpr double leastDisturbed = 0.05;
/// Counting stops every call, so it goes on few lines, and untimed.
constexpr int countedLines = 100;

/// The bare exchange, then each run of the driver.
const DriverRun* const exchanges[] = {nullptr, &driverRuns[0], &driverRuns[1]};

double quantile(std::vector<double> values, double fraction) {
    const auto rank = values.begin() + static_cast<std::ptrdiff_t>(fraction * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), rank, values.end());
    return *rank;
}

void showCpuTime(const std::vector<std::unique_ptr<Stand>>& stands) {
    // The blocks of each exchange of each stand.
    std::vector<std::vector<std::vector<double>>> blocks(stands.size(),
                                                         std::vector<std::vector<double>>(std::size(exchanges)));
    std::optional<double> othersShare;
    {
        const OneProcessor oneProcessor;
        for (size_t round = 0; round < cpuRounds; ++round) {
            for (size_t turn = 0; turn < stands.size(); ++turn) {
                const size_t stand = (round + turn) % stands.size();
                for (size_t step = 0; step < std::size(exchanges); ++step) {
                    const size_t exchange = round % 2 == 0 ? step : std::size(exchanges) - 1 - step;
                    blocks[stand][exchange].push_back(
                        *stands[stand]->cost(exchanges[exchange], Measure::CpuTime, linesPerBlock));
                }
            }
        }
        othersShare = oneProcessor.othersShare();
    }
    for (size_t stand = 0; stand < stands.size(); ++stand) {
        std::vector<double> spent;
        for (const std::vector<double>& exchange : blocks[stand]) {
            spent.push_back(quantile(exchange, leastDisturbed));
        }
        std::printf("%-12s CPU bare %6.1f us", stands[stand]->name.c_str(), spent[0] / 1000);
        for (size_t exchange = 1; exchange < std::size(exchanges); ++exchange) {
            std::printf("   %s %6.1f us = %.2f x", exchanges[exchange]->label, spent[exchange] / 1000,
                        spent[exchange] / spent[0]);
        }
        std::printf("\n");
    }
    if (othersShare) {
        std::printf("Other work had %.0f%% of that processor meanwhile.\n", *othersShare * 100);
    }
}

void showSystemCalls(Stand& stand) {
    std::printf("%-12s system calls bare", stand.name.c_str());
    for (const DriverRun* const run : exchanges) {
        if (run != nullptr) {
            std::printf("   %s", run->label);
        }
        if (const std::optional<double> calls = stand.cost(run, Measure::SystemCalls, countedLines)) {
            std::printf(" %5.2f", *calls);
        } else {
            std::printf(" not counted");
        }
    }
    std::printf("\n");
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
    using bench::Stand;
    benchmark::Initialize(&argc, argv);
    qrel_init(0);

    sim::FiscalDevice stxDevice;
    sim::CashRegister stxSales(stxDevice);
    stxDevice.becomeStxModel(bench::stxModel);
    sim::FiscalDevice escDevice;
    sim::CashRegister escSales(escDevice);
    escSales.wideRateTotals = true;
    escDevice.becomeEscModel(bench::byteProtocolModel);
    sim::OnlinePrinter printer;

    std::vector<std::unique_ptr<Stand>> stands;
    stands.push_back(std::make_unique<Stand>("morwick_stx", bench::morwick::driver, stxDevice));
    stands.push_back(std::make_unique<Stand>("morwick_esc", bench::morwick::driver, escDevice));
    stands.push_back(std::make_unique<Stand>("quorel", bench::quorel::driver, printer));

    for (const auto& stand : stands) {
        Stand* const s = stand.get();
        benchmark::RegisterBenchmark((s->name + bench::bare).c_str(), [s](benchmark::State& state) {
            s->benchBareExchange(state);
        })->UseRealTime();
        for (const bench::DriverRun& run : bench::driverRuns) {
            benchmark::RegisterBenchmark((s->name + run.kind).c_str(), [s, &run](benchmark::State& state) {
                s->benchDriver(state, run.logging);
            })->UseRealTime();
        }
    }
    bench::TimeKeeper times;
    benchmark::RunSpecifiedBenchmarks(&times);
    benchmark::Shutdown();

    std::printf("\nA sale line, beside the bare exchange of its bytes:\n");
    for (const auto& stand : stands) {
        bench::showRatios(*stand, times);
    }
    std::printf(
        "\nThe CPU time of the calling thread per sale line, in user space and in the kernel, in the block at the 5 %%"
        " quantile of %d blocks of %d lines each (the responder's thread and any thread of the driver's own are not"
        " in it):\n",
        bench::cpuRounds, bench::linesPerBlock);
    bench::showCpuTime(stands);
    std::printf(
        "\nThe system calls of the calling thread per sale line over %d lines, each stopped by the kernel's"
        " syscall user dispatch and counted (no tracer; x86-64 Linux only):\n",
        bench::countedLines);
    for (const auto& stand : stands) {
        bench::showSystemCalls(*stand);
    }
    std::printf("\nWith the log off:\n");
    for (const auto& stand : stands) {
        stand->soak();
    }
    return EXIT_SUCCESS;
}
