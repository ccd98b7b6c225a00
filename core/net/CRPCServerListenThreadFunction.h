#pragma once

namespace CoreFW {

class CRPCServer;

/// The listen thread's entry: runs the server's listen loop. Internal.
class CRPCServerListenThreadFunction {
 public:
  explicit CRPCServerListenThreadFunction(CRPCServer* server) : m_pServer(server) {}
  void operator()();

 private:
  CRPCServer* m_pServer;
};

}  // namespace CoreFW
