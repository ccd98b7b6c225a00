// An echo over loopback TCP for 1, 10 and 100 connections: one notifier
// thread (with one message processor for its observer) against the same
// echo on Boost.Asio with one io_context thread, in the same run. One client
// thread sends a 64-byte message on every connection, then reads every echo
// back; an iteration is one such round. For each count ours and Asio's run
// in turn, five times each; the fastest run of each (the one least disturbed
// by other load) ends the run as the time per message, with their ratio
// (target: ours at most 1.5 times Asio's).
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <boost/asio.hpp>

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "AMessageHandler.h"
#include "CMessage.h"
#include "CMessageProcessor.h"
#include "FWMessageIDs.h"
#include "core/SocketTestSupport.h"
#include "net/CKvSocketData.h"
#include "net/CKvTCPSocketNotifier.h"

namespace {

constexpr int kMessageSize = 64;

/// Plain client ends: they fail instead of hanging if a server stops answering.
int ClientSocket(int port) {
  int handle = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  struct sockaddr_in address = {};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (connect(handle, reinterpret_cast<struct sockaddr*>(&address), sizeof(address)) != 0) {
    close(handle);
    return -1;
  }
  int one = 1;
  setsockopt(handle, IPPROTO_TCP, TCP_NODELAY, &one, sizeof(one));
  struct timeval limit = {5, 0};
  setsockopt(handle, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof(limit));
  return handle;
}

/// Context switches of the whole process (every thread) so far.
long ProcessSwitches() {
  struct rusage usage = {};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_nvcsw + usage.ru_nivcsw;
}

/// Reports the context switches per message of the timed rounds.
void CountSwitches(benchmark::State& state, long before, int connections) {
  const double messages = static_cast<double>(state.iterations()) * connections;
  if (messages > 0) state.counters["switches/msg"] = static_cast<double>(ProcessSwitches() - before) / messages;
}

/// One round: a message out on every connection, then every echo in.
bool Round(const std::vector<int>& clients) {
  char message[kMessageSize];
  for (int i = 0; i < kMessageSize; ++i) message[i] = static_cast<char>(i);
  for (int client : clients) {
    if (send(client, message, sizeof(message), MSG_NOSIGNAL) != kMessageSize) return false;
  }
  char echo[kMessageSize];
  for (int client : clients) {
    int got = 0;
    while (got < kMessageSize) {
      ssize_t n = recv(client, echo + got, static_cast<std::size_t>(kMessageSize - got), 0);
      if (n <= 0) return false;
      got += static_cast<int>(n);
    }
  }
  return true;
}

void CloseAll(std::vector<int>& clients) {
  for (int client : clients) close(client);
  clients.clear();
}

// Our echo: the notifier reports each readable connection to this observer,
// which reads it (registering it again) and writes the bytes back.
class EchoObserver : public CoreFW::AMessageHandler {
 public:
  long HandleMessage(CoreFW::CMessage* message) override {
    if (message->GetMessageID() != CoreFW::NOTIFY_SOCKET_NOTIFY_RECEIVED) return 0;
    CoreFW::CKvSocketData* data = dynamic_cast<CoreFW::CKvSocketData*>(message->GetMessageData());
    if (data == nullptr || data->GetSocket() == nullptr) return 0;
    CoreFW::CKvSocket* socket = data->GetSocket();
    char buffer[4096];
    int received = 0;
    try {
      socket->Receive(sizeof(buffer), buffer, &received, nullptr, 0);
      if (received > 0) socket->Send(buffer, received, 0);
    } catch (const CoreFW::CKvSocketException&) {
    }
    return 0;
  }
};

void BM_NotifierEcho(benchmark::State& state) {
  const int connections = static_cast<int>(state.range(0));
  CoreFW::CMessageProcessor* processor = CoreFW::CMessageProcessor::Instance(1, "EchoProcessor", nullptr);
  processor->Start();
  EchoObserver observer;
  observer.SetMessageProcessor(processor);
  std::vector<std::unique_ptr<CoreFW::CKvTCPSocket>> servers;
  std::vector<int> clients;
  {
    CoreFW::CKvTCPSocketNotifier notifier;
    notifier.Start(1000);
    std::unique_ptr<CoreFW::CKvTCPSocket> listener = SocketTest::Listener();
    for (int i = 0; i < connections; ++i) {
      clients.push_back(ClientSocket(SocketTest::LocalPort(*listener)));
      servers.emplace_back(listener->Accept());
      servers.back()->SetConnected(true);
      servers.back()->RegisterObserver(&observer, CoreFW::NOTIFY_SOCKET_NOTIFY_RECEIVED, nullptr);
      notifier.Register(servers.back().get());
    }
    const long switches = ProcessSwitches();
    for (auto _ : state) {
      if (!Round(clients)) {
        state.SkipWithError("echo failed");
        break;
      }
    }
    CountSwitches(state, switches, connections);
    notifier.Stop();
  }
  CoreFW::CMessageProcessor::Release("EchoProcessor");
  CloseAll(clients);
  state.SetItemsProcessed(state.iterations() * connections);
}

// The same echo on Boost.Asio: read some, write it all, read again.
class AsioEcho : public std::enable_shared_from_this<AsioEcho> {
 public:
  explicit AsioEcho(boost::asio::ip::tcp::socket socket) : m_socket(std::move(socket)) {}
  void Read() {
    std::shared_ptr<AsioEcho> self = shared_from_this();
    m_socket.async_read_some(boost::asio::buffer(m_buffer), [self](boost::system::error_code error, std::size_t n) {
      if (!error) self->Write(n);
    });
  }

 private:
  void Write(std::size_t n) {
    std::shared_ptr<AsioEcho> self = shared_from_this();
    boost::asio::async_write(m_socket, boost::asio::buffer(m_buffer, n),
                             [self](boost::system::error_code error, std::size_t) {
                               if (!error) self->Read();
                             });
  }

  boost::asio::ip::tcp::socket m_socket;
  std::array<char, 4096> m_buffer;
};

void BM_AsioEcho(benchmark::State& state) {
  const int connections = static_cast<int>(state.range(0));
  boost::asio::io_context io;
  boost::asio::ip::tcp::acceptor acceptor(io, {boost::asio::ip::address_v4::loopback(), 0});
  const int port = acceptor.local_endpoint().port();
  std::vector<int> clients;
  for (int i = 0; i < connections; ++i) {
    clients.push_back(ClientSocket(port));
    std::make_shared<AsioEcho>(acceptor.accept())->Read();
  }
  auto work = boost::asio::make_work_guard(io);
  std::thread server([&io] { io.run(); });
  const long switches = ProcessSwitches();
  for (auto _ : state) {
    if (!Round(clients)) {
      state.SkipWithError("echo failed");
      break;
    }
  }
  CountSwitches(state, switches, connections);
  CloseAll(clients);
  work.reset();
  io.stop();
  server.join();
  state.SetItemsProcessed(state.iterations() * connections);
}

// Keeps the real time per message of every run for the summary.
class EchoReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.error_occurred || run.iterations == 0) continue;
      const std::string name = run.run_name.function_name + "/" + run.run_name.args;
      // The mean context switches per message over the repetitions.
      if (run.aggregate_name == "mean" && run.counters.count("switches/msg") != 0) {
        switchesPerMessage[name] = run.counters.at("switches/msg");
      }
      // The fastest of the repetitions stands for each benchmark.
      if (run.aggregate_name != "min") continue;
      const double connections = std::stod(run.run_name.args);
      // The multiplier turns seconds into the run's unit.
      const double nanoseconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e9;
      perMessage[name] = nanoseconds / connections;
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> perMessage;
  std::map<std::string, double> switchesPerMessage;
};

double Switches(const std::map<std::string, double>& switches, const std::string& name) {
  std::map<std::string, double>::const_iterator found = switches.find(name);
  return found == switches.end() ? 0.0 : found->second;
}

void PrintSummary(const std::map<std::string, double>& perMessage, const std::map<std::string, double>& switches) {
  std::printf("\nEcho over loopback TCP, time per message (ours: one notifier thread and one processor;\n");
  std::printf("Asio: one io_context thread; switches: the process's context switches per message).\n");
  std::printf("Target: ratio at most 1.50.\n");
  for (int connections : {1, 10, 100}) {
    const std::string suffix = "/" + std::to_string(connections);
    std::map<std::string, double>::const_iterator ours = perMessage.find("BM_NotifierEcho" + suffix);
    std::map<std::string, double>::const_iterator asio = perMessage.find("BM_AsioEcho" + suffix);
    if (ours == perMessage.end() || asio == perMessage.end()) continue;
    std::printf("  %3d connections: notifier %8.0f ns (%4.2f switches)  Asio %8.0f ns (%4.2f switches)  ratio %.2f\n",
                connections, ours->second, Switches(switches, ours->first), asio->second,
                Switches(switches, asio->first), ours->second / asio->second);
  }
}

double Fastest(const std::vector<double>& times) { return *std::min_element(times.begin(), times.end()); }

// Ours and Asio's in turn for each count, so that both meet much the same load.
void RegisterEchoes() {
  const std::pair<const char*, void (*)(benchmark::State&)> echoes[] = {{"BM_NotifierEcho", BM_NotifierEcho},
                                                                        {"BM_AsioEcho", BM_AsioEcho}};
  for (int connections : {1, 10, 100}) {
    for (const auto& echo : echoes) {
      benchmark::RegisterBenchmark(echo.first, echo.second)
          ->Arg(connections)
          ->UseRealTime()
          ->Repetitions(5)
          ->ReportAggregatesOnly(true)
          ->ComputeStatistics("min", Fastest);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RegisterEchoes();
  EchoReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  PrintSummary(reporter.perMessage, reporter.switchesPerMessage);
  benchmark::Shutdown();
  return 0;
}
