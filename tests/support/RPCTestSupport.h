#pragma once

// What the RPC server and client tests share: a small echo service, a free
// loopback port, settings files in a temporary folder, an application that
// carries a logger.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>

#include <grpcpp/grpcpp.h>

#include "core/proto/RPCEcho.grpc.pb.h"
#include "support/TestApplication.h"

namespace rpctest {

// An application that only carries the logger the server or client logs to.
class LoggingApplication : public TestApplication {
 public:
  explicit LoggingApplication(CoreFW::ALogger* logger) : TestApplication("RPCTestApp") { SetLogger(logger); }
};

// Answers Say with its text, after the delay the request asks for.
class EchoService final : public orbelin::test::Echo::Service {
 public:
  grpc::Status Say(grpc::ServerContext* context, const orbelin::test::EchoRequest* request,
                   orbelin::test::EchoReply* reply) override {
    {
      std::lock_guard<std::mutex> guard(m_lock);
      ++m_calls;
      m_arrived.notify_all();
    }
    // The delay is what the call is asked for: a slow call, which a
    // shutdown may cancel.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(request->delay_ms());
    std::unique_lock<std::mutex> hold(m_lock);
    while (std::chrono::steady_clock::now() < until && !context->IsCancelled())
      m_arrived.wait_for(hold, std::chrono::milliseconds(5));
    hold.unlock();
    reply->set_text(request->text());
    return grpc::Status::OK;
  }

  /// Waits (at most 10 s) until `count` calls have reached the service.
  bool WaitForCalls(int count) {
    std::unique_lock<std::mutex> guard(m_lock);
    return m_arrived.wait_for(guard, std::chrono::seconds(10), [&] { return m_calls >= count; });
  }

 private:
  std::mutex m_lock;
  std::condition_variable m_arrived;
  int m_calls = 0;
};

// A loopback port no one listens on at the moment of asking.
inline std::string FreeLoopbackPort() {
  int handle = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = 0;
  socklen_t length = sizeof(address);
  bind(handle, reinterpret_cast<sockaddr*>(&address), sizeof(address));
  getsockname(handle, reinterpret_cast<sockaddr*>(&address), &length);
  close(handle);
  return std::to_string(ntohs(address.sin_port));
}

// A settings file in its own temporary folder, removed with the object.
class SettingsFolder {
 public:
  SettingsFolder() {
    char folder[] = "/tmp/rpc-test-XXXXXX";
    if (mkdtemp(folder) != nullptr) m_folder = folder;
  }
  ~SettingsFolder() {
    std::remove(Path().c_str());
    rmdir(m_folder.c_str());
  }
  std::string Path() const { return m_folder + "/RPCServer.cfg"; }
  std::string Folder() const { return m_folder; }
  void Write(const std::string& text) const {
    std::ofstream file(Path(), std::ios::trunc);
    file << text;
  }
  void WriteEnabled(const std::string& port, const std::string& protocol = "ncacn_ip_tcp") const {
    Write("gb_RPC_SERVER_ENABLED,1\ngul_RPC_SERVER_TCPIP_PORT," + port + "\ngstr_RPC_SERVER_CONNECTION_TYPE," +
          protocol + "\ngui_MIN_NUMBER_CALL_THREADS,1\ngui_MAX_SIMUL_REQUEST_TO_HANDLE,8\n");
  }

 private:
  std::string m_folder;
};

// One Say call over `channel`; the reply text, or "status N" on failure.
inline std::string Say(const std::shared_ptr<grpc::Channel>& channel, const std::string& text, int delayMs = 0) {
  auto stub = orbelin::test::Echo::NewStub(channel);
  grpc::ClientContext context;
  context.set_deadline(std::chrono::system_clock::now() + std::chrono::seconds(10));
  orbelin::test::EchoRequest request;
  request.set_text(text);
  request.set_delay_ms(delayMs);
  orbelin::test::EchoReply reply;
  grpc::Status status = stub->Say(&context, request, &reply);
  if (!status.ok()) return "status " + std::to_string(status.error_code());
  return reply.text();
}

}  // namespace rpctest
