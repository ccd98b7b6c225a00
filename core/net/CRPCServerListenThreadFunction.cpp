/*
 * Lets boost::thread run the server's listen function as its body.
 */
#include "net/CRPCServerListenThreadFunction.h"

#include "net/CRPCServer.h"

namespace CoreFW {

void CRPCServerListenThreadFunction::operator()() { m_pServer->RPCServerListenThreadFunc(); }

}  // namespace CoreFW
