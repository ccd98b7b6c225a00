// The TCP and UDP notifiers over loopback: every notification kind, many
// sockets, registration while running, and the notifier thread's life.
#include <gtest/gtest.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <new>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "AMessageHandler.h"
#include "CMessage.h"
#include "CMessageProcessor.h"
#include "CWorkerThread.h"
#include "FWErrorCodes.h"
#include "FWMessageIDs.h"
#include "SocketTestSupport.h"
#include "net/CKvSocketData.h"
#include "net/CKvTCPSocketNotifier.h"
#include "net/CKvUDPSocketNotifier.h"

// Allocation without throwing fails for objects of one size while a test
// asks it to, so that the notification data pool can come up empty.
std::atomic<std::size_t> g_failedSize(0);

// Replaces the non-throwing operator new for the whole test program. The match is by exact size,
// so every non-throwing request of that size fails while g_failedSize is set; at 0 no object
// matches, since objects take at least one byte. An exception from the ordinary operator new is
// turned into a null pointer because leaving a noexcept function with one would end the program.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  if (size == g_failedSize.load()) return nullptr;
  try {
    return ::operator new(size);
  } catch (...) {
    return nullptr;
  }
}

namespace {

using namespace CoreFW;

// Upper limit for each wait, so a notification that does not come fails the test and does not hang
// it. A wait that is satisfied returns at once.
constexpr std::chrono::seconds kWait(20);
const long kAllNotifications[] = {NOTIFY_SOCKET_NOTIFY_ACCEPT, NOTIFY_SOCKET_NOTIFY_CLOSE,
                                  NOTIFY_SOCKET_NOTIFY_CONNECTED, NOTIFY_SOCKET_NOTIFY_RECEIVED,
                                  NOTIFY_SOCKET_NOTIFY_ERROR};

// Values copied out of a message while it is being handled, so tests need not touch the message or
// its data afterwards. Without notification data the socket is null and the code 0; hasData tells
// that case from a notification without an error, and source is still filled in because it comes
// from the message itself.
struct Seen {
  long id;
  CKvSocket* socket;
  long code;
  bool hasData;
  AMessageSource* source;
};

/// Records the socket notifications it handles; a reaction runs on the
/// handling thread before the notification is recorded.
class SocketObserver : public AMessageHandler {
 public:
  long HandleMessage(CMessage* message) override {
    // The cast gives null both for a message without data and for data of another type; either is
    // recorded as having no data.
    CKvSocketData* data = dynamic_cast<CKvSocketData*>(message->GetMessageData());
    Seen seen = {message->GetMessageID(), data == nullptr ? nullptr : data->GetSocket(),
                 data == nullptr ? 0 : data->GetSocketException().m_lErrorCode, data != nullptr,
                 message->GetMessageSource()};
    std::function<void(const Seen&)> reaction;
    {
      std::lock_guard<std::mutex> guard(m_mutex);
      // The reaction is copied under the lock and called outside it, so it may take its time or
      // call Count itself without blocking on the mutex.
      reaction = m_reaction;
    }
    if (reaction) reaction(seen);
    {
      std::lock_guard<std::mutex> guard(m_mutex);
      // Recorded only after the reaction has returned: once WaitForCount sees an entry, the
      // reaction's effects are complete.
      m_seen.push_back(seen);
    }
    m_changed.notify_all();
    return 0;
  }

  void SetReaction(std::function<void(const Seen&)> reaction) {
    std::lock_guard<std::mutex> guard(m_mutex);
    m_reaction = reaction;
  }
  /// Notifications of `id` (any when 0) about `socket` (any when NULL).
  std::size_t Count(long id, const CKvSocket* socket = nullptr) {
    std::lock_guard<std::mutex> guard(m_mutex);
    return CountLocked(id, socket);
  }
  // Counts run from the start of the test and are not reset, so a second notification is awaited
  // with 2, not with 1 again. Returns false when kWait passes first.
  bool WaitForCount(long id, std::size_t count, const CKvSocket* socket = nullptr) {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, kWait, [&] { return CountLocked(id, socket) >= count; });
  }
  /// The last notification about the socket.
  Seen Last(const CKvSocket* socket) {
    std::lock_guard<std::mutex> guard(m_mutex);
    for (auto seen = m_seen.rbegin(); seen != m_seen.rend(); ++seen) {
      // Null is compared like any other value here and finds the last entry without a socket,
      // whereas in Count it stands for any socket.
      if (seen->socket == socket) return *seen;
    }
    return Seen{0, nullptr, 0, false, nullptr};
  }

 private:
  // The caller must hold m_mutex; taking it here would deadlock, as std::mutex cannot be locked
  // twice by one thread.
  std::size_t CountLocked(long id, const CKvSocket* socket) {
    return static_cast<std::size_t>(std::count_if(m_seen.begin(), m_seen.end(), [&](const Seen& seen) {
      return (id == 0 || seen.id == id) && (socket == nullptr || seen.socket == socket);
    }));
  }

  std::mutex m_mutex;
  std::condition_variable m_changed;
  std::vector<Seen> m_seen;
  std::function<void(const Seen&)> m_reaction;
};

/// Holds its processor's worker in HandleMessage until opened, so that what
/// is posted meanwhile queues behind it; counts the messages it has run.
class Gate : public AMessageHandler {
 public:
  long HandleMessage(CMessage*) override {
    std::unique_lock<std::mutex> lock(m_mutex);
    ++m_entered;
    m_changed.notify_all();
    m_changed.wait_for(lock, kWait, [&] { return m_open; });
    return 0;
  }
  /// Posts one message to itself and waits until the worker runs it.
  bool PassThrough() {
    std::size_t before;
    {
      std::lock_guard<std::mutex> guard(m_mutex);
      before = m_entered;
    }
    CMessage* message = CMessage::GetAvailable(0xF2FF9901, MESSAGE_TYPE_EVENT, this, nullptr, nullptr);
    if (message == nullptr || PostMsg(message) != 0) return false;
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, kWait, [&] { return m_entered > before; });
  }
  /// Holds the worker from now on.
  bool Hold() {
    {
      std::lock_guard<std::mutex> guard(m_mutex);
      m_open = false;
    }
    return PassThrough();
  }
  void Open() {
    {
      std::lock_guard<std::mutex> guard(m_mutex);
      m_open = true;
    }
    m_changed.notify_all();
  }

 private:
  std::mutex m_mutex;
  std::condition_variable m_changed;
  std::size_t m_entered = 0;
  bool m_open = false;
};

/// The target through which an observer's notifications are queued: counts
/// what it has queued.
class CountingTarget : public AMessageHandler {
 public:
  long PostMsg(CMessage* message) override {
    const long result = AMessageHandler::PostMsg(message);
    {
      std::lock_guard<std::mutex> guard(m_mutex);
      ++m_posted;
    }
    m_changed.notify_all();
    return result;
  }
  long HandleMessage(CMessage*) override { return 0; }
  std::size_t Posted() {
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_posted;
  }
  bool WaitForPosted(std::size_t count) {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, kWait, [&] { return m_posted >= count; });
  }

 private:
  std::mutex m_mutex;
  std::condition_variable m_changed;
  std::size_t m_posted = 0;
};

// The notifiers with their watched set in view.
class TCPNotifier : public CKvTCPSocketNotifier {
 public:
  using CKvSocketNotifier::IsSocketSet;
};
class UDPNotifier : public CKvUDPSocketNotifier {
 public:
  using CKvSocketNotifier::IsSocketSet;
};

/// How a peer ends its side of a connection.
enum class PeerEnd { Close, ShutDownWrite, Reset };

void EndPeer(CKvTCPSocket& peer, PeerEnd how) {
  if (how == PeerEnd::ShutDownWrite) {
    ASSERT_EQ(shutdown(peer.GetSocketHandle(), SHUT_WR), 0);
    return;
  }
  if (how == PeerEnd::Reset) {
    // Closing with a zero linger sends a reset instead of a close.
    struct linger hard = {1, 0};
    ASSERT_EQ(setsockopt(peer.GetSocketHandle(), SOL_SOCKET, SO_LINGER, &hard, sizeof(hard)), 0);
  }
  peer.Close();
}

// Asks how many bytes wait to be read without taking them. If the call fails the result stays -1,
// which matches no expected amount.
int Queued(const CKvSocket& socket) {
  int queued = -1;
  ioctl(socket.GetSocketHandle(), FIONREAD, &queued);
  return queued;
}

class SocketNotifierTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    m_processor = CMessageProcessor::Instance(41, m_name, nullptr);
    ASSERT_NE(m_processor, nullptr);
    ASSERT_EQ(m_processor->Start(), 0);
    m_observer.SetMessageProcessor(m_processor);
    m_drain.SetMessageProcessor(m_processor);
    m_drain.Open();
    ASSERT_EQ(m_tcp.Start(50), 0);
    ASSERT_EQ(m_udp.Start(50), 0);
  }
  void TearDown() override {
    m_tcp.Stop();
    m_udp.Stop();
    EXPECT_EQ(CMessageProcessor::Release(m_name), 0);
  }

  /// Keeps the socket alive as long as the notifiers may use it.
  template <class Socket>
  Socket* Keep(std::unique_ptr<Socket> socket) {
    // The plain pointer is taken before ownership moves into m_sockets and stays valid until the
    // fixture is destroyed. A null socket passes through as null, so callers can check the result
    // of Accept after keeping it.
    Socket* kept = socket.get();
    m_sockets.push_back(std::unique_ptr<CKvSocket>(socket.release()));
    return kept;
  }
  template <class Socket>
  Socket* Keep(Socket* socket) {
    return Keep(std::unique_ptr<Socket>(socket));
  }
  /// The server end of a new connection, watched by the TCP notifier, and its client.
  CKvTCPSocket* WatchedServer(CKvTCPSocket** client, bool connected) {
    SocketTest::TcpPair pair = SocketTest::ConnectedPair();
    *client = Keep(std::move(pair.client));
    CKvTCPSocket* server = Keep(std::move(pair.server));
    // Set before the socket is watched, because the notifier may look at it immediately. An
    // unconnected socket has its first bytes checked against the connect text; a connected one has
    // them reported as received.
    server->SetConnected(connected);
    Watch(*server, m_tcp);
    return server;
  }
  void Watch(CKvSocket& socket, CKvSocketNotifier& notifier) {
    // Observers are registered first: a socket that is already readable may be reported as soon as
    // the notifier knows it.
    socket.RegisterObserver(&m_observer, kAllNotifications, 5, nullptr);
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_EQ(notifier.Register(&socket), 0);
  }
  /// Returns once the notifier has handled every readiness that came before:
  /// a fresh connected socket gets a byte and its received notification.
  void Sync() {
    // Used before checks that something did not happen. Each call adds a received notification of
    // its own, so later counts must name a socket or ask for another kind.
    CKvTCPSocket* client = nullptr;
    CKvTCPSocket* server = WatchedServer(&client, true);
    client->Send("s", 1, 0);
    ASSERT_TRUE(m_observer.WaitForCount(NOTIFY_SOCKET_NOTIFY_RECEIVED, 1, server));
  }

  /// Returns once the observer's processor has run what was queued before.
  void Drain() { ASSERT_TRUE(m_drain.PassThrough()); }

  // Sockets first: they outlive the notifiers' threads.
  std::vector<std::unique_ptr<CKvSocket>> m_sockets;
  std::string m_name;
  CMessageProcessor* m_processor = nullptr;
  SocketObserver m_observer;
  Gate m_drain;
  TCPNotifier m_tcp;
  UDPNotifier m_udp;
};

TEST_F(SocketNotifierTest, ListenerReportsOneAcceptPerReadiness) {
  CKvTCPSocket* listener = Keep(SocketTest::Listener());
  Watch(*listener, m_tcp);
  // Both connections may be waiting before the first Accept, yet they make the listener ready only
  // once.
  Keep(SocketTest::ConnectTo(*listener));
  Keep(SocketTest::ConnectTo(*listener));
  ASSERT_TRUE(m_observer.WaitForCount(NOTIFY_SOCKET_NOTIFY_ACCEPT, 1, listener));
  Seen seen = m_observer.Last(listener);
  EXPECT_EQ(seen.source, static_cast<AMessageSource*>(listener));
  EXPECT_TRUE(seen.hasData);
  EXPECT_EQ(seen.code, 0);
  // Out of the watch until Accept, which brings it back for the next one.
  EXPECT_FALSE(m_tcp.IsSocketSet(listener->GetSocketHandle()));
  CKvTCPSocket* first = Keep(listener->Accept());
  ASSERT_NE(first, nullptr);
  // The second connection is still queued when Accept puts the listener back, so the listener is
  // ready again and gives the second notification.
  ASSERT_TRUE(m_observer.WaitForCount(NOTIFY_SOCKET_NOTIFY_ACCEPT, 2, listener));
  CKvTCPSocket* second = Keep(listener->Accept());
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(m_tcp.IsSocketSet(listener->GetSocketHandle()));
  Sync();
  // After Sync a third notification would have shown up, so exactly two means one for each Accept.
  EXPECT_EQ(m_observer.Count(NOTIFY_SOCKET_NOTIFY_ACCEPT, listener), 2u);
}

TEST_F(SocketNotifierTest, ConnectTextMakesTheSocketConnected) {
  struct Case {
    const char* name;
    std::string sent;
    std::string behind;  // bytes in the same send after the text
  };
  // The text matches whatever its case. The last case sends 28 bytes at once: 23 of text and 5
  // behind it, one of them zero, hence the explicit length.
  const Case cases[] = {
      {"as written", "SOCKET_NOTIFY_CONNECTED", ""},
      {"lower case", "socket_notify_connected", ""},
      {"data behind the text", "Socket_Notify_Connected", std::string("he\0lo", 5)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CKvTCPSocket* client = nullptr;
    CKvTCPSocket* server = WatchedServer(&client, false);
    const std::string sent = c.sent + c.behind;
    client->Send(sent.data(), static_cast<int>(sent.size()), 0);
    ASSERT_TRUE(m_observer.WaitForCount(NOTIFY_SOCKET_NOTIFY_CONNECTED, 1, server));
    EXPECT_TRUE(server->IsConnected());
    if (!c.behind.empty()) {
      // The connected notification comes first; the rest is reported next.
      ASSERT_TRUE(m_observer.WaitForCount(NOTIFY_SOCKET_NOTIFY_RECEIVED, 1, server));
      // Reporting received bytes takes the socket out of the watch; the Receive below puts it
      // back, which the check after the branches relies on.
      EXPECT_FALSE(m_tcp.IsSocketSet(server->GetSocketHandle()));
      char buffer[32];
      int received = 0;
      ASSERT_EQ(server->Receive(sizeof(buffer), buffer, &received, nullptr, 0), 0);
      // Only the 5 bytes behind remain: the notifier took exactly the 23 of the text and nothing
      // after them.
      EXPECT_EQ(std::string(buffer, static_cast<std::size_t>(received)), c.behind);
    } else {
      EXPECT_EQ(Queued(*server), 0);  // the text was consumed
    }
    EXPECT_TRUE(m_tcp.IsSocketSet(server->GetSocketHandle()));
    EXPECT_EQ(m_observer.Count(NOTIFY_SOCKET_NOTIFY_ERROR, server), 0u);
  }
}

TEST_F(SocketNotifierTest, ConnectTextInPiecesWaitsForTheWhole) {
  CKvTCPSocket* client = nullptr;
  CKvTCPSocket* server = WatchedServer(&client, false);
  // The first 9 of 23 bytes; the other 14 follow below.
  client->Send("SOCKET_NO", 9, 0);
  // The bytes must have arrived before Sync starts, or Sync would prove nothing about them.
  ASSERT_TRUE(SocketTest::WaitForBytes(server->GetSocketHandle(), 9));
  Sync();
  EXPECT_EQ(m_observer.Count(0, server), 0u);
  // All 9 bytes are still queued, so an incomplete text is looked at and left in place until the
  // rest comes.
  EXPECT_EQ(Queued(*server), 9);
  EXPECT_FALSE(server->IsConnected());
  client->Send("TIFY_CONNECTED", 14, 0);
  ASSERT_TRUE(m_observer.WaitForCount(NOTIFY_SOCKET_NOTIFY_CONNECTED, 1, server));
  EXPECT_TRUE(server->IsConnected());
  // One notification of any kind in total: the first piece caused neither an error nor a received
  // notification.
  EXPECT_EQ(m_observer.Count(0, server), 1u);
}

// A peer that ends its side part way through the connect text can never
// complete it: it is reported once and leaves the watch, whether the notifier
// had looked at the piece before the hang-up or sees both at once.
TEST_F(SocketNotifierTest, HangUpDuringTheConnectTextIsReportedOnce) {
  struct Case {
    const char* name;
    PeerEnd end;
    long id;
    long code;
  };
  const Case cases[] = {
      {"close", PeerEnd::Close, NOTIFY_SOCKET_NOTIFY_CLOSE, 0},
      {"shut down its write side", PeerEnd::ShutDownWrite, NOTIFY_SOCKET_NOTIFY_CLOSE, 0},
      {"reset", PeerEnd::Reset, NOTIFY_SOCKET_NOTIFY_ERROR, ECONNRESET},
  };
  for (const Case& c : cases) {
    for (bool pieceSeenFirst : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (pieceSeenFirst ? ", piece seen first" : ", piece and end together"));
      CKvTCPSocket* client = nullptr;
      CKvTCPSocket* server = WatchedServer(&client, false);
      client->Send("SOCKET_NOT", 10, 0);
      if (pieceSeenFirst) {
        ASSERT_TRUE(SocketTest::WaitForBytes(server->GetSocketHandle(), 10));
        Sync();
      }
      EndPeer(*client, c.end);
      ASSERT_TRUE(m_observer.WaitForCount(c.id, 1, server));
      Sync();
      EXPECT_EQ(m_observer.Count(0, server), 1u);
      EXPECT_EQ(m_observer.Last(server).code, c.code);
      EXPECT_FALSE(server->IsConnected());
      EXPECT_FALSE(m_tcp.IsSocketSet(server->GetSocketHandle()));
    }
  }
}

TEST_F(SocketNotifierTest, OtherFirstBytesAreAnErrorAndLeaveTheWatch) {
  // The first case is longer than the connect text. "SOCKET_X" agrees for 7 characters and differs
  // at the eighth, so it is refused without waiting for 23 bytes. The last is a single zero byte,
  // built with its length because a C string would be empty.
  const std::string cases[] = {"GET / HTTP/1.0\r\n\r\nand a few more bytes", "SOCKET_X", std::string("\0", 1)};
  for (const std::string& sent : cases) {
    SCOPED_TRACE(sent);
    CKvTCPSocket* client = nullptr;
    CKvTCPSocket* server = WatchedServer(&client, false);
    client->Send(sent.data(), static_cast<int>(sent.size()), 0);
    ASSERT_TRUE(m_observer.WaitForCount(NOTIFY_SOCKET_NOTIFY_ERROR, 1, server));
    EXPECT_EQ(m_observer.Last(server).code, EPROTO);
    // The bytes stay unread and keep the handle readable; left in the watch, it could be reported
    // again and again.
    EXPECT_FALSE(m_tcp.IsSocketSet(server->GetSocketHandle()));
    EXPECT_FALSE(server->IsConnected());
    EXPECT_EQ(Queued(*server), static_cast<int>(sent.size()));  // looked at, not taken
  }
  Sync();
  // One error for each of the three cases, counted after Sync so that a repeat would be included.
  EXPECT_EQ(m_observer.Count(NOTIFY_SOCKET_NOTIFY_ERROR), 3u);
}

TEST_F(SocketNotifierTest, PeerCloseIsReportedOnce) {
  // A close has to be recognised both on a connected socket and on one still waiting for the
  // connect text.
  for (bool connected : {true, false}) {
    SCOPED_TRACE(connected);
    CKvTCPSocket* client = nullptr;
    CKvTCPSocket* server = WatchedServer(&client, connected);
    client->Close();
    ASSERT_TRUE(m_observer.WaitForCount(NOTIFY_SOCKET_NOTIFY_CLOSE, 1, server));
    EXPECT_FALSE(server->IsConnected());
    // A stream whose peer has closed stays readable for good, so leaving the watch is what keeps
    // this to one report.
    EXPECT_FALSE(m_tcp.IsSocketSet(server->GetSocketHandle()));
  }
  Sync();
  // Two in all, one for each pass of the loop.
  EXPECT_EQ(m_observer.Count(NOTIFY_SOCKET_NOTIFY_CLOSE), 2u);
}

// Every state a socket can be in when its peer acts: each thing the peer
// does is reported once, in order, and nothing afterwards. The observer reads
// once on each received notification (and on a datagram socket's close, which
// an empty datagram or a failure gives), and accepts on an accept.
TEST_F(SocketNotifierTest, EveryPeerEventIsReportedOnceInEveryState) {
  std::mutex mutex;
  std::map<const CKvSocket*, std::vector<std::string>> transcripts;
  std::vector<std::unique_ptr<CKvSocket>> accepted;
  m_observer.SetReaction([&](const Seen& seen) {
    static const std::map<long, std::string> names = {{NOTIFY_SOCKET_NOTIFY_ACCEPT, "ACCEPT"},
                                                      {NOTIFY_SOCKET_NOTIFY_CLOSE, "CLOSE"},
                                                      {NOTIFY_SOCKET_NOTIFY_CONNECTED, "CONNECTED"},
                                                      {NOTIFY_SOCKET_NOTIFY_RECEIVED, "RECEIVED"},
                                                      {NOTIFY_SOCKET_NOTIFY_ERROR, "ERROR"}};
    std::string entry = names.at(seen.id);
    if (seen.code != 0) entry += ":" + std::to_string(seen.code);
    const bool datagram = dynamic_cast<CKvUDPSocket*>(seen.socket) != nullptr;
    if (seen.id == NOTIFY_SOCKET_NOTIFY_RECEIVED || (datagram && seen.id == NOTIFY_SOCKET_NOTIFY_CLOSE)) {
      char buffer[64];
      int received = 0;
      try {
        seen.socket->Receive(sizeof(buffer), buffer, &received, nullptr, 0);
        entry += ":" + std::string(buffer, static_cast<std::size_t>(received));
      } catch (const CKvSocketException& failure) {
        entry += ":!" + std::to_string(failure.m_lErrorCode);
      }
    }
    std::lock_guard<std::mutex> guard(mutex);
    transcripts[seen.socket].push_back(entry);
    if (seen.id == NOTIFY_SOCKET_NOTIFY_ACCEPT) {
      CKvTCPSocket* connection = static_cast<CKvTCPSocket*>(seen.socket)->Accept();
      if (connection == nullptr) return;
      accepted.emplace_back(connection);
      connection->RegisterObserver(&m_observer, kAllNotifications, 5, nullptr);
      m_tcp.Register(connection);
    }
  });
  auto transcript = [&](const CKvSocket* socket) {
    std::lock_guard<std::mutex> guard(mutex);
    return transcripts[socket];
  };
  auto lastAccepted = [&]() -> CKvSocket* {
    std::lock_guard<std::mutex> guard(mutex);
    return accepted.empty() ? nullptr : accepted.back().get();
  };
  const std::string text = "SOCKET_NOTIFY_CONNECTED";
  const std::string refused = "!" + std::to_string(ECONNREFUSED);
  const std::string mismatch = "ERROR:" + std::to_string(EPROTO);

  struct StreamCase {
    const char* name;
    bool connected;
    bool beforeWatch;   // the peer acts before the socket is registered
    std::string piece;  // sent first and seen by the notifier on its own
    std::string sent;   // then sent, and the peer ends its side
    PeerEnd end;
    std::vector<std::string> expected;
  };
  const StreamCase streams[] = {
      {"closes before the socket is watched", false, true, "", "", PeerEnd::Close, {"CLOSE"}},
      {"sends the connect text and closes before the socket is watched",
       false,
       true,
       "",
       text,
       PeerEnd::Close,
       {"CONNECTED", "CLOSE"}},
      {"closes between accept and first read", false, false, "", "", PeerEnd::Close, {"CLOSE"}},
      {"resets between accept and first read", false, false, "", "", PeerEnd::Reset, {"CLOSE"}},
      {"connect text split across reads, the rest with the close",
       false,
       false,
       text.substr(0, 13),
       text.substr(13),
       PeerEnd::Close,
       {"CONNECTED", "CLOSE"}},
      {"connect text with bytes behind, then a reset",
       false,
       false,
       "",
       text + "abc",
       PeerEnd::Reset,
       {"CONNECTED", "RECEIVED:abc", "CLOSE"}},
      {"other first bytes, then a close", false, false, "", "GET", PeerEnd::Close, {mismatch}},
      {"connected, bytes pending, then a close", true, false, "", "abc", PeerEnd::Close, {"RECEIVED:abc", "CLOSE"}},
      {"connected, bytes pending, then a reset", true, false, "", "abc", PeerEnd::Reset, {"RECEIVED:abc", "CLOSE"}},
      {"connected, bytes pending, then the write side shut down",
       true,
       false,
       "",
       "abc",
       PeerEnd::ShutDownWrite,
       {"RECEIVED:abc", "CLOSE"}},
  };
  for (const StreamCase& c : streams) {
    SCOPED_TRACE(c.name);
    SocketTest::TcpPair pair = SocketTest::ConnectedPair();
    CKvTCPSocket* client = Keep(std::move(pair.client));
    CKvTCPSocket* server = Keep(std::move(pair.server));
    server->SetConnected(c.connected);
    if (!c.beforeWatch) Watch(*server, m_tcp);
    if (!c.piece.empty()) {
      client->Send(c.piece.data(), static_cast<int>(c.piece.size()), 0);
      ASSERT_TRUE(SocketTest::WaitForBytes(server->GetSocketHandle(), static_cast<int>(c.piece.size())));
      Sync();
    }
    client->Send(c.sent.data(), static_cast<int>(c.sent.size()), 0);
    EndPeer(*client, c.end);
    if (c.beforeWatch) Watch(*server, m_tcp);
    ASSERT_TRUE(m_observer.WaitForCount(0, c.expected.size(), server));
    Sync();
    EXPECT_EQ(transcript(server), c.expected);
  }

  {
    SCOPED_TRACE("a peer that resets before its connection is accepted");
    CKvTCPSocket* listener = Keep(SocketTest::Listener());
    EndPeer(*Keep(SocketTest::ConnectTo(*listener)), PeerEnd::Reset);
    Watch(*listener, m_tcp);
    ASSERT_TRUE(m_observer.WaitForCount(NOTIFY_SOCKET_NOTIFY_ACCEPT, 1, listener));
    CKvSocket* connection = lastAccepted();
    ASSERT_NE(connection, nullptr);
    ASSERT_TRUE(m_observer.WaitForCount(0, 1, connection));
    Sync();
    EXPECT_EQ(transcript(listener), std::vector<std::string>{"ACCEPT"});
    EXPECT_EQ(transcript(connection), std::vector<std::string>{"CLOSE"});
  }

  struct DatagramCase {
    const char* name;
    std::function<void(CKvUDPSocket& receiver)> act;
    std::vector<std::string> expected;
  };
  const DatagramCase datagrams[] = {
      {"datagrams queued together, an empty one among them",
       [](CKvUDPSocket& receiver) {
         std::unique_ptr<CKvUDPSocket> sender = SocketTest::BoundUdp();
         const std::string port = SocketTest::PortText(receiver);
         sender->SendTo("127.0.0.1", port, "one", 3);
         sender->SendTo("127.0.0.1", port, "", 0);
         sender->SendTo("127.0.0.1", port, "two", 3);
       },
       {"RECEIVED:one", "CLOSE:", "RECEIVED:two"}},
      // Connected to a peer that is gone: the refusal comes back as a
      // failure, which the next read gives before the datagram.
      {"a failure with a datagram pending",
       [](CKvUDPSocket& receiver) {
         std::unique_ptr<CKvUDPSocket> peer = SocketTest::BoundUdp();
         struct sockaddr_in address = {};
         socklen_t length = sizeof(address);
         ASSERT_EQ(getsockname(peer->GetSocketHandle(), reinterpret_cast<struct sockaddr*>(&address), &length), 0);
         ASSERT_EQ(connect(receiver.GetSocketHandle(), reinterpret_cast<struct sockaddr*>(&address), length), 0);
         peer->SendTo("127.0.0.1", SocketTest::PortText(receiver), "hey", 3);
         ASSERT_TRUE(SocketTest::WaitForBytes(receiver.GetSocketHandle(), 3));
         peer->Close();
         ASSERT_EQ(send(receiver.GetSocketHandle(), "x", 1, 0), 1);
       },
       {"RECEIVED:" + refused, "RECEIVED:hey"}},
  };
  for (const DatagramCase& c : datagrams) {
    SCOPED_TRACE(c.name);
    CKvUDPSocket* receiver = Keep(SocketTest::BoundUdp());
    c.act(*receiver);
    Watch(*receiver, m_udp);
    ASSERT_TRUE(m_observer.WaitForCount(0, c.expected.size(), receiver));
    Sync();
    EXPECT_EQ(transcript(receiver), c.expected);
  }
  // The reaction uses this test's locals: nothing may run it later.
  m_tcp.Stop();
  m_udp.Stop();
  Drain();
  m_observer.SetReaction(nullptr);
}

// Many connections, their handles past the old fixed set's 1024, each echoed
// back by its observer on every readiness.
TEST_F(SocketNotifierTest, EverySocketOfManyIsWatched) {
  struct rlimit limit;
  ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &limit), 0);
  const struct rlimit saved = limit;
  // The test needs 1024 fillers and two handles for each of 150 connections, 1324 besides those
  // already open. The soft limit is raised to 2000 or as far as the hard limit permits, then read
  // back to see what was granted.
  if (limit.rlim_cur < 2000) {
    limit.rlim_cur = std::min<rlim_t>(limit.rlim_max, 2000);
    setrlimit(RLIMIT_NOFILE, &limit);
    getrlimit(RLIMIT_NOFILE, &limit);
  }
  if (limit.rlim_cur < 2000) GTEST_SKIP() << "too few handles allowed";
  // New descriptors take the lowest free number, so 1024 open fillers push the sockets created
  // afterwards to 1024 and above.
  std::vector<int> fillers;
  while (fillers.size() < 1024) fillers.push_back(eventfd(0, EFD_CLOEXEC));

  // Runs on the handling thread. Receiving comes before echoing, so the server is watched again by
  // the time the client has its answer and sends the next byte.
  m_observer.SetReaction([](const Seen& seen) {
    if (seen.id != NOTIFY_SOCKET_NOTIFY_RECEIVED) return;
    char buffer[16];
    int received = 0;
    seen.socket->Receive(sizeof(buffer), buffer, &received, nullptr, 0);  // registers again
    seen.socket->Send(buffer, received, 0);
  });
  constexpr int kConnections = 150;
  std::vector<CKvTCPSocket*> clients(kConnections);
  std::vector<CKvTCPSocket*> servers(kConnections);
  for (int i = 0; i < kConnections; ++i) servers[i] = WatchedServer(&clients[i], true);
  EXPECT_GE(servers.back()->GetSocketHandle(), 1024);
  for (int round = 1; round <= 3; ++round) {
    SCOPED_TRACE(round);
    // Rounds 1 to 3 send 'b', 'c' and 'd', so an echo left from an earlier round would be noticed.
    const char byte = static_cast<char>('a' + round);
    for (CKvTCPSocket* client : clients) client->Send(&byte, 1, 0);
    for (int i = 0; i < kConnections; ++i) {
      char echoed[2] = {0, 0};
      int received = 0;
      // Waits for the one echoed byte, so no client starts a round before its previous byte was
      // handled.
      ASSERT_EQ(clients[i]->ReceiveWithDataLength(1, sizeof(echoed), echoed, &received, nullptr, 0), 0) << i;
      ASSERT_EQ(received, 1);
      EXPECT_EQ(echoed[0], byte);
    }
    // The echo is sent from inside the reaction, before the notification is recorded, so having
    // all echoes does not yet mean all entries. The totals awaited are 150, 300 and 450.
    ASSERT_TRUE(m_observer.WaitForCount(NOTIFY_SOCKET_NOTIFY_RECEIVED, static_cast<std::size_t>(round * kConnections)));
  }
  // Three for each server, one a round: none was missed and made up for by another's duplicate.
  for (CKvTCPSocket* server : servers) EXPECT_EQ(m_observer.Count(NOTIFY_SOCKET_NOTIFY_RECEIVED, server), 3u);
  m_tcp.Stop();
  for (int filler : fillers) close(filler);
  setrlimit(RLIMIT_NOFILE, &saved);
}

TEST_F(SocketNotifierTest, RegistrationRules) {
  // Never opened, so it has no valid handle. Register refuses it with the same code as a null
  // pointer, while Unregister accepts it and returns 0.
  CKvTCPSocket none;
  EXPECT_EQ(m_tcp.Register(&none), FW_ERR_KVSOCKET_INVALID_SOCKET);
  EXPECT_EQ(m_tcp.Register(nullptr), FW_ERR_KVSOCKET_INVALID_SOCKET);
  EXPECT_EQ(m_tcp.Unregister(&none), 0);
  EXPECT_FALSE(m_tcp.IsSocketSet(-1));

  CKvTCPSocket* client = nullptr;
  CKvTCPSocket* server = WatchedServer(&client, true);
  EXPECT_EQ(m_tcp.Register(server), 0);  // twice: one entry
  EXPECT_TRUE(m_tcp.IsSocketSet(server->GetSocketHandle()));
  // A single Unregister undoes both registrations, since they are not counted. Repeating it is no
  // error.
  EXPECT_EQ(m_tcp.Unregister(server), 0);
  EXPECT_FALSE(m_tcp.IsSocketSet(server->GetSocketHandle()));
  EXPECT_EQ(m_tcp.Unregister(server), 0);

  // Unwatched, its bytes go unreported; registered again, they are reported.
  client->Send("x", 1, 0);
  // The byte has to be there before Sync, so that the missing notification is due to the socket
  // being unwatched.
  ASSERT_TRUE(SocketTest::WaitForBytes(server->GetSocketHandle(), 1));
  Sync();
  EXPECT_EQ(m_observer.Count(0, server), 0u);
  // The byte came while nobody watched, yet registering reports it: what counts is that the socket
  // is readable, not when it became so.
  EXPECT_EQ(m_tcp.Register(server), 0);
  ASSERT_TRUE(m_observer.WaitForCount(NOTIFY_SOCKET_NOTIFY_RECEIVED, 1, server));
}

TEST_F(SocketNotifierTest, RegistrationFromOtherThreadsWhileRunning) {
  constexpr int kPerThread = 20;
  std::vector<CKvTCPSocket*> clients(2 * kPerThread);
  std::vector<CKvTCPSocket*> servers(2 * kPerThread);
  // All sockets are made on the test's own thread because Keep appends to m_sockets without a
  // lock. The workers only read the finished vectors.
  for (int i = 0; i < 2 * kPerThread; ++i) {
    SocketTest::TcpPair pair = SocketTest::ConnectedPair();
    clients[i] = Keep(std::move(pair.client));
    servers[i] = Keep(std::move(pair.server));
    servers[i]->SetConnected(true);
    servers[i]->RegisterObserver(&m_observer, kAllNotifications, 5, nullptr);
  }
  // Each thread registers its sockets (every other one twice, with an
  // unregistration between) and has a byte sent on each.
  auto work = [&](int first) {
    for (int i = first; i < first + kPerThread; ++i) {
      EXPECT_EQ(m_tcp.Register(servers[i]), 0);
      // Even indexes go through register, unregister and register again while the other thread
      // does the same on its own range: 0 to 19 for one, 20 to 39 for two.
      if (i % 2 == 0) {
        m_tcp.Unregister(servers[i]);
        m_tcp.Register(servers[i]);
      }
      clients[i]->Send("y", 1, 0);
    }
  };
  std::thread one(work, 0);
  std::thread two(work, kPerThread);
  one.join();
  two.join();
  for (CKvTCPSocket* server : servers) {
    ASSERT_TRUE(m_observer.WaitForCount(NOTIFY_SOCKET_NOTIFY_RECEIVED, 1, server));
  }
  Sync();
  // Exactly one notification of any kind for each socket, so registering twice did not report a
  // byte twice.
  for (CKvTCPSocket* server : servers) EXPECT_EQ(m_observer.Count(0, server), 1u);
}

TEST_F(SocketNotifierTest, HandleThatWentInvalidIsAnErrorAndLeavesTheWatch) {
  // Closed through the object without being unregistered first.
  CKvTCPSocket* client = nullptr;
  CKvTCPSocket* server = WatchedServer(&client, true);
  // The number is kept before closing, since the watch is asked about it afterwards.
  const int handle = server->GetSocketHandle();
  server->Close();
  ASSERT_TRUE(m_observer.WaitForCount(NOTIFY_SOCKET_NOTIFY_ERROR, 1, server));
  EXPECT_EQ(m_observer.Last(server).code, EBADF);
  // The old handle must be out of the watch before the next pair is opened, as the system may give
  // out the same number again.
  EXPECT_FALSE(m_tcp.IsSocketSet(handle));

  // Closed behind the object's back.
  CKvTCPSocket* other = WatchedServer(&client, true);
  const int otherHandle = other->GetSocketHandle();
  // Closes the descriptor directly, so the object still holds a number that is no longer open.
  ASSERT_EQ(close(otherHandle), 0);
  ASSERT_TRUE(m_observer.WaitForCount(NOTIFY_SOCKET_NOTIFY_ERROR, 1, other));
  EXPECT_EQ(m_observer.Last(other).code, EBADF);
  EXPECT_FALSE(m_tcp.IsSocketSet(otherHandle));
  EXPECT_THROW(other->Close(), CKvSocketException);  // its handle is gone already
}

TEST_F(SocketNotifierTest, DatagramsAreReportedOncePerReadiness) {
  CKvUDPSocket* receiver = Keep(SocketTest::BoundUdp());
  std::unique_ptr<CKvUDPSocket> sender = SocketTest::BoundUdp();
  Watch(*receiver, m_udp);
  const std::string port = SocketTest::PortText(*receiver);
  sender->SendTo("127.0.0.1", port, "one", 3);
  ASSERT_TRUE(m_observer.WaitForCount(NOTIFY_SOCKET_NOTIFY_RECEIVED, 1, receiver));
  // As with streams, a reported socket is unwatched until Receive; more datagrams arriving
  // meanwhile would cause no further notification.
  EXPECT_FALSE(m_udp.IsSocketSet(receiver->GetSocketHandle()));
  char buffer[16];
  int received = 0;
  ASSERT_EQ(receiver->Receive(sizeof(buffer), buffer, &received, nullptr, 0), 0);
  EXPECT_TRUE(m_udp.IsSocketSet(receiver->GetSocketHandle()));
  // An empty datagram reads as a close.
  sender->SendTo("127.0.0.1", port, "", 0);
  ASSERT_TRUE(m_observer.WaitForCount(NOTIFY_SOCKET_NOTIFY_CLOSE, 1, receiver));
  // The empty datagram still has to be received. That removes it from the queue and puts the
  // socket back in the watch, without which "two" would go unreported.
  ASSERT_EQ(receiver->Receive(sizeof(buffer), buffer, &received, nullptr, 0), 0);
  sender->SendTo("127.0.0.1", port, "two", 3);
  ASSERT_TRUE(m_observer.WaitForCount(NOTIFY_SOCKET_NOTIFY_RECEIVED, 2, receiver));

  // A datagram socket given to the TCP notifier is not taken for a stream.
  CKvUDPSocket* stray = Keep(SocketTest::BoundUdp());
  Watch(*stray, m_tcp);
  sender->SendTo("127.0.0.1", SocketTest::PortText(*stray), "three", 5);
  // The socket is not marked connected, and on a stream "three" would be an EPROTO error for not
  // matching the connect text. Here it is reported as received.
  ASSERT_TRUE(m_observer.WaitForCount(NOTIFY_SOCKET_NOTIFY_RECEIVED, 1, stray));
  EXPECT_EQ(m_observer.Count(0, stray), 1u);
}

// After its report a socket is out of the watch; a read that empties it
// puts it back without asking the kernel only while the handle is the one
// the kernel set holds. A socket closed and opened again on the same handle
// number is armed anew.
TEST_F(SocketNotifierTest, SocketReopenedAfterItsReportIsWatchedAgain) {
  CKvTCPSocket* client = nullptr;
  CKvTCPSocket* server = WatchedServer(&client, true);
  ASSERT_EQ(client->Send("a", 1, 0), 0);
  ASSERT_TRUE(m_observer.WaitForCount(NOTIFY_SOCKET_NOTIFY_RECEIVED, 1, server));
  CKvTCPSocket* listener = Keep(SocketTest::Listener());
  const int handle = server->GetSocketHandle();
  server->Close();
  server->Create(SOCKET_ADDRESS_FAMILY_INET, SOCKET_PROTOCOL_TCP, false);
  // The lowest free number: the one just closed, so the case is the one meant.
  ASSERT_EQ(server->GetSocketHandle(), handle);
  server->Connect("127.0.0.1", SocketTest::PortText(*listener));
  server->SetConnected(true);
  CKvTCPSocket* peer = Keep(listener->Accept());
  ASSERT_NE(peer, nullptr);
  ASSERT_EQ(peer->Send("b", 1, 0), 0);
  char buffer[16];
  int received = 0;
  ASSERT_EQ(server->Receive(sizeof(buffer), buffer, &received, nullptr, 0), 0);
  ASSERT_EQ(received, 1);
  ASSERT_EQ(peer->Send("c", 1, 0), 0);
  EXPECT_TRUE(m_observer.WaitForCount(NOTIFY_SOCKET_NOTIFY_RECEIVED, 2, server));
}

// A read that empties a stream socket puts it back for new bytes; one that
// fills its buffer, or a look that keeps the bytes, has what is still queued
// reported again.
TEST_F(SocketNotifierTest, BytesLeftQueuedAfterAReadAreReportedAgain) {
  CKvTCPSocket* client = nullptr;
  CKvTCPSocket* server = WatchedServer(&client, true);
  char small[4];
  char large[16];
  int received = 0;
  ASSERT_EQ(client->Send("abcdef", 6, 0), 0);
  ASSERT_TRUE(m_observer.WaitForCount(NOTIFY_SOCKET_NOTIFY_RECEIVED, 1, server));
  ASSERT_TRUE(SocketTest::WaitForBytes(server->GetSocketHandle(), 6));
  ASSERT_EQ(server->Receive(sizeof(small), small, &received, nullptr, 0), 0);
  ASSERT_EQ(received, 3);  // a full buffer: "def" still queued
  ASSERT_TRUE(m_observer.WaitForCount(NOTIFY_SOCKET_NOTIFY_RECEIVED, 2, server));
  ASSERT_EQ(server->Receive(sizeof(large), large, &received, nullptr, MSG_PEEK), 0);
  ASSERT_EQ(received, 3);
  ASSERT_TRUE(m_observer.WaitForCount(NOTIFY_SOCKET_NOTIFY_RECEIVED, 3, server));
  ASSERT_EQ(server->Receive(sizeof(large), large, &received, nullptr, 0), 0);
  ASSERT_EQ(received, 3);  // emptied
  ASSERT_EQ(client->Send("g", 1, 0), 0);
  ASSERT_TRUE(m_observer.WaitForCount(NOTIFY_SOCKET_NOTIFY_RECEIVED, 4, server));
  Sync();
  EXPECT_EQ(m_observer.Count(NOTIFY_SOCKET_NOTIFY_RECEIVED, server), 4u);
}

TEST_F(SocketNotifierTest, WithoutNotificationDataObserversStillHear) {
  // Failure is chosen by size alone. If both types had the same size, messages could fail to be
  // allocated too and the test would not single out the data.
  ASSERT_NE(sizeof(CKvSocketData), sizeof(CMessage));
  CKvUDPSocket* receiver = Keep(SocketTest::BoundUdp());
  std::unique_ptr<CKvUDPSocket> sender = SocketTest::BoundUdp();
  Watch(*receiver, m_udp);
  g_failedSize.store(sizeof(CKvSocketData));
  sender->SendTo("127.0.0.1", SocketTest::PortText(*receiver), "lost?", 5);
  // Waits without naming a socket, because an entry without data has none. The result is stored
  // and checked only after g_failedSize is back at 0, since a failing ASSERT would leave the test
  // with allocations still refused.
  const bool heard = m_observer.WaitForCount(NOTIFY_SOCKET_NOTIFY_RECEIVED, 1);
  g_failedSize.store(0);
  ASSERT_TRUE(heard);
  // Null picks the entry that was recorded without a socket.
  Seen seen = m_observer.Last(nullptr);
  EXPECT_FALSE(seen.hasData);
  // With no data, the message source is the observer's only way to tell which socket was meant.
  EXPECT_EQ(seen.source, static_cast<AMessageSource*>(receiver));
}

// Connections echoed by their observer while another thread stops and starts
// the notifier after every echo, so that the stops land at every point of the
// notifier's cycle: every byte is still echoed.
TEST_F(SocketNotifierTest, NoReadinessIsLostAcrossStopAndStart) {
  std::mutex mutex;
  std::condition_variable changed;
  long echoes = 0;
  bool done = false;
  m_observer.SetReaction([&](const Seen& seen) {
    if (seen.id != NOTIFY_SOCKET_NOTIFY_RECEIVED) return;
    char buffer[16];
    int received = 0;
    seen.socket->Receive(sizeof(buffer), buffer, &received, nullptr, 0);  // registers again
    seen.socket->Send(buffer, received, 0);
    {
      std::lock_guard<std::mutex> guard(mutex);
      ++echoes;
    }
    changed.notify_all();
  });
  constexpr int kConnections = 16;
  constexpr int kRounds = 100;
  std::vector<CKvTCPSocket*> clients(kConnections);
  for (int i = 0; i < kConnections; ++i) WatchedServer(&clients[i], true);
  long restarts = 0;
  // A restart follows each echo: the notifier always gets on between two.
  std::thread restarter([&] {
    std::unique_lock<std::mutex> lock(mutex);
    long seen = echoes;
    while (!done) {
      if (!changed.wait_for(lock, kWait, [&] { return done || echoes != seen; })) break;
      if (done) break;
      seen = echoes;
      lock.unlock();
      m_tcp.Stop();
      m_tcp.Start(50);
      lock.lock();
      ++restarts;
    }
  });
  bool lost = false;
  for (int round = 0; round < kRounds && !lost; ++round) {
    const char byte = static_cast<char>('a' + round % 26);
    for (CKvTCPSocket* client : clients) client->Send(&byte, 1, 0);
    for (int i = 0; i < kConnections && !lost; ++i) {
      char echoed[2] = {0, 0};
      int received = 0;
      lost = !SocketTest::WaitForBytes(clients[i]->GetSocketHandle(), 1) ||
             clients[i]->ReceiveWithDataLength(1, sizeof(echoed), echoed, &received, nullptr, 0) != 0;
      EXPECT_FALSE(lost) << "connection " << i << " not served in round " << round;
      EXPECT_EQ(echoed[0], byte);
    }
  }
  {
    std::lock_guard<std::mutex> guard(mutex);
    done = true;
  }
  changed.notify_all();
  restarter.join();
  EXPECT_GT(restarts, 0);
  m_tcp.Stop();
  Drain();
  m_observer.SetReaction(nullptr);
}

TEST_F(SocketNotifierTest, StopWakesTheThreadAndStartRunsItAgain) {
  // A long wait limit: only the wake ends the wait in time.
  TCPNotifier notifier;
  ASSERT_EQ(notifier.Start(600000), 0);
  EXPECT_EQ(notifier.Start(600000), 0);  // running already: no second thread
  // Stop runs on another thread so that the test can put a time limit on it.
  std::future<long> stopped = std::async(std::launch::async, [&] { return notifier.Stop(); });
  ASSERT_EQ(stopped.wait_for(kWait), std::future_status::ready);
  EXPECT_EQ(stopped.get(), 0);
  // Stopping a notifier that is not running returns 0 as well.
  EXPECT_EQ(notifier.Stop(), 0);

  ASSERT_EQ(notifier.Start(600000), 0);
  CKvTCPSocket* client = nullptr;
  CKvTCPSocket* server = WatchedServer(&client, true);
  // WatchedServer registered the socket with m_tcp. It is moved over so that the notification can
  // only come from the restarted notifier.
  ASSERT_EQ(m_tcp.Unregister(server), 0);
  ASSERT_EQ(notifier.Register(server), 0);
  client->Send("z", 1, 0);
  // Arrives within kWait despite the long wait limit, so a registration takes effect without that
  // limit having to run out.
  ASSERT_TRUE(m_observer.WaitForCount(NOTIFY_SOCKET_NOTIFY_RECEIVED, 1, server));

  // The destructor ends a running thread too.
  std::unique_ptr<UDPNotifier> running(new UDPNotifier());
  ASSERT_EQ(running->Start(600000), 0);
  // No Stop comes first: the destructor alone has to wake the waiting thread and end it, again
  // under a time limit.
  std::future<void> destroyed = std::async(std::launch::async, [&] { running.reset(); });
  ASSERT_EQ(destroyed.wait_for(kWait), std::future_status::ready);
  notifier.Stop();
}

/// The target of an observer that holds the notifier thread in PostMsg, on
/// its way to queueing a notification, until opened.
class HoldingTarget : public AMessageHandler {
 public:
  HoldingTarget() : m_held(m_heldSignal.get_future()), m_open(m_openSignal.get_future().share()) {}
  long PostMsg(CMessage* message) override {
    if (!m_holding.exchange(true)) m_heldSignal.set_value();
    // Longer than any wait of the tests, which open it themselves.
    m_open.wait_for(3 * kWait);
    return AMessageHandler::PostMsg(message);
  }
  long HandleMessage(CMessage*) override { return 0; }
  bool WaitUntilHeld() { return m_held.wait_for(kWait) == std::future_status::ready; }
  void Open() {
    if (!m_opened.exchange(true)) m_openSignal.set_value();
  }

 private:
  std::atomic<bool> m_holding{false};
  std::atomic<bool> m_opened{false};
  std::promise<void> m_heldSignal;
  std::promise<void> m_openSignal;
  std::future<void> m_held;
  std::shared_future<void> m_open;
};

// A notifier whose thread is held in a pass, posting about a connection.
class HeldNotifierTest : public SocketNotifierTest {
 protected:
  void SetUp() override {
    SocketNotifierTest::SetUp();
    m_holder.SetMessageProcessor(m_processor);
    ASSERT_EQ(m_notifier.Start(50), 0);
    SocketTest::TcpPair pair = SocketTest::ConnectedPair();
    m_client = Keep(std::move(pair.client));
    m_server = Keep(std::move(pair.server));
    m_server->SetConnected(true);
    m_server->RegisterObserver(&m_observer, kAllNotifications, 5, &m_holder);
    ASSERT_EQ(m_notifier.Register(m_server), 0);
    m_client->Send("x", 1, 0);
    ASSERT_TRUE(m_holder.WaitUntilHeld());
  }
  void TearDown() override {
    m_holder.Open();
    m_notifier.Stop();
    Drain();
    SocketNotifierTest::TearDown();
  }
  /// Once opened, the held pass's notification arrives, and the running
  /// notifier reports the next byte too.
  void ExpectServedAgain() {
    ASSERT_TRUE(m_observer.WaitForCount(NOTIFY_SOCKET_NOTIFY_RECEIVED, 1, m_server));
    char buffer[4];
    int received = 0;
    ASSERT_EQ(m_server->Receive(sizeof(buffer), buffer, &received, nullptr, 0), 0);  // registers again
    m_client->Send("y", 1, 0);
    ASSERT_TRUE(m_observer.WaitForCount(NOTIFY_SOCKET_NOTIFY_RECEIVED, 2, m_server));
  }

  // Before the notifier: its thread posts through the holder.
  HoldingTarget m_holder;
  TCPNotifier m_notifier;
  CKvTCPSocket* m_client = nullptr;
  CKvTCPSocket* m_server = nullptr;
};

// A framework worker never waits for the notifier's thread: Stop asks and
// returns, and a Start there cannot wait for the stopped thread to leave.
TEST_F(HeldNotifierTest, StopOnAFrameworkWorkerAsksAndReturns) {
  std::promise<std::pair<long, long>> results;
  std::future<std::pair<long, long>> returned = results.get_future();
  CWorkerThread worker;
  ASSERT_TRUE(worker.Start([&] {
    const long stopped = m_notifier.Stop();
    results.set_value(std::make_pair(stopped, m_notifier.Start(50)));
  }));
  const bool inTime = returned.wait_for(kWait) == std::future_status::ready;
  m_holder.Open();
  worker.Join();
  ASSERT_TRUE(inTime);
  const std::pair<long, long> codes = returned.get();
  EXPECT_EQ(codes.first, 0);
  EXPECT_EQ(codes.second, static_cast<long>(FW_ERR_KVSOCKET_EXCEPTION));
  // From an ordinary thread, Start waits for the old thread and runs anew.
  ASSERT_EQ(m_notifier.Start(50), 0);
  ExpectServedAgain();
  EXPECT_EQ(m_notifier.Stop(), 0);
}

// From an ordinary thread Stop waits a bounded time and says when the thread
// did not end in it; the thread still ends, and the notifier starts again.
TEST_F(HeldNotifierTest, StopSaysWhenTheThreadDidNotEndInTime) {
  std::future<long> stopped = std::async(std::launch::async, [&] { return m_notifier.Stop(); });
  const bool inTime = stopped.wait_for(std::chrono::milliseconds(CKvSocketNotifier::STOP_WAIT_MILLISECONDS) + kWait) ==
                      std::future_status::ready;
  m_holder.Open();
  ASSERT_TRUE(inTime);
  EXPECT_EQ(stopped.get(), static_cast<long>(FW_ERR_KVSOCKET_EXCEPTION));
  ASSERT_EQ(m_notifier.Start(50), 0);
  ExpectServedAgain();
  EXPECT_EQ(m_notifier.Stop(), 0);
}

// Notifications queued for an observer whose processor is busy, and the
// socket unregistered before they run.
class LateNotificationTest : public SocketNotifierTest {
 protected:
  void SetUp() override {
    SocketNotifierTest::SetUp();
    m_gatedName = m_name + "_gated";
    m_gated = CMessageProcessor::Instance(42, m_gatedName, nullptr);
    ASSERT_NE(m_gated, nullptr);
    ASSERT_EQ(m_gated->Start(), 0);
    m_gate.SetMessageProcessor(m_gated);
    m_target.SetMessageProcessor(m_gated);
    m_late.SetMessageProcessor(m_gated);
  }
  void TearDown() override {
    m_gate.Open();
    SocketNotifierTest::TearDown();
    EXPECT_EQ(CMessageProcessor::Release(m_gatedName), 0);
  }
  void WatchLate(CKvSocket& socket, CKvSocketNotifier& notifier) {
    socket.RegisterObserver(&m_late, kAllNotifications, 5, &m_target);
    ASSERT_EQ(notifier.Register(&socket), 0);
  }

  std::string m_gatedName;
  CMessageProcessor* m_gated = nullptr;
  Gate m_gate;
  CountingTarget m_target;
  SocketObserver m_late;
};

TEST_F(LateNotificationTest, NoneReachesTheObserversAfterUnregister) {
  struct Case {
    const char* name;
    long id;
    bool readyAgain;  // what was reported is still there to report
    // Watches a socket, makes it ready and gives the notifier it is watched by.
    std::function<CKvSocket*(CKvSocketNotifier**)> start;
  };
  // The server end of a new connection, watched by the TCP notifier; the
  // client then acts.
  auto stream = [this](bool connected, std::function<void(CKvTCPSocket&)> act) {
    return [this, connected, act](CKvSocketNotifier** notifier) -> CKvSocket* {
      SocketTest::TcpPair pair = SocketTest::ConnectedPair();
      CKvTCPSocket* client = Keep(std::move(pair.client));
      CKvTCPSocket* watched = Keep(std::move(pair.server));
      watched->SetConnected(connected);
      WatchLate(*watched, m_tcp);
      act(*client);
      *notifier = &m_tcp;
      return watched;
    };
  };
  const Case cases[] = {
      {"accept", NOTIFY_SOCKET_NOTIFY_ACCEPT, true,
       [&](CKvSocketNotifier** notifier) {
         CKvTCPSocket* listener = Keep(SocketTest::Listener());
         WatchLate(*listener, m_tcp);
         Keep(SocketTest::ConnectTo(*listener));
         *notifier = &m_tcp;
         return listener;
       }},
      {"connected", NOTIFY_SOCKET_NOTIFY_CONNECTED, false,
       stream(false, [](CKvTCPSocket& client) { client.Send("SOCKET_NOTIFY_CONNECTED", 23, 0); })},
      {"received", NOTIFY_SOCKET_NOTIFY_RECEIVED, true,
       stream(true, [](CKvTCPSocket& client) { client.Send("x", 1, 0); })},
      {"close", NOTIFY_SOCKET_NOTIFY_CLOSE, true, stream(true, [](CKvTCPSocket& client) { client.Close(); })},
      {"error", NOTIFY_SOCKET_NOTIFY_ERROR, false,
       stream(false, [](CKvTCPSocket& client) { client.Send("GET", 3, 0); })},
      {"datagram", NOTIFY_SOCKET_NOTIFY_RECEIVED, true,
       [&](CKvSocketNotifier** notifier) {
         CKvUDPSocket* receiver = Keep(SocketTest::BoundUdp());
         WatchLate(*receiver, m_udp);
         Keep(SocketTest::BoundUdp())->SendTo("127.0.0.1", SocketTest::PortText(*receiver), "d", 1);
         *notifier = &m_udp;
         return receiver;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(m_gate.Hold());
    const std::size_t posted = m_target.Posted();
    CKvSocketNotifier* notifier = nullptr;
    CKvSocket* socket = c.start(&notifier);
    ASSERT_TRUE(m_target.WaitForPosted(posted + 1));
    EXPECT_EQ(notifier->Unregister(socket), 0);
    m_gate.Open();
    ASSERT_TRUE(m_gate.PassThrough());  // what was queued before has run
    EXPECT_EQ(m_late.Count(0, socket), 0u);
    // Registered again, it is reported again.
    ASSERT_EQ(notifier->Register(socket), 0);
    if (c.readyAgain) {
      ASSERT_TRUE(m_late.WaitForCount(c.id, 1, socket));
      EXPECT_EQ(notifier->Unregister(socket), 0);
    }
  }
}

// The README's way: unregister, close and delete on a notification, while
// the next notification about the socket is already queued.
TEST_F(LateNotificationTest, ObserverMayDeleteTheSocketOnItsNotification) {
  SocketTest::TcpPair pair = SocketTest::ConnectedPair();
  CKvTCPSocket* client = Keep(std::move(pair.client));
  CKvTCPSocket* server = pair.server.release();
  std::atomic<bool> deleted(false);
  m_late.SetReaction([&](const Seen& seen) {
    if (seen.socket != server || deleted.load()) return;
    m_tcp.Unregister(server);
    server->Close();
    delete server;
    deleted.store(true);
  });
  ASSERT_TRUE(m_gate.Hold());
  const std::size_t posted = m_target.Posted();
  WatchLate(*server, m_tcp);
  const std::string sent = "SOCKET_NOTIFY_CONNECTEDand bytes behind";
  client->Send(sent.data(), static_cast<int>(sent.size()), 0);
  ASSERT_TRUE(m_target.WaitForPosted(posted + 2));  // connected, then received
  m_gate.Open();
  ASSERT_TRUE(m_gate.PassThrough());
  EXPECT_TRUE(deleted.load());
  EXPECT_EQ(m_late.Count(0, server), 1u);
  EXPECT_EQ(m_late.Count(NOTIFY_SOCKET_NOTIFY_CONNECTED, server), 1u);
  m_late.SetReaction(nullptr);
}

TEST_F(LateNotificationTest, DestroyingTheNotifierWithdrawsItsNotifications) {
  std::unique_ptr<TCPNotifier> notifier(new TCPNotifier());
  ASSERT_EQ(notifier->Start(50), 0);
  SocketTest::TcpPair pair = SocketTest::ConnectedPair();
  CKvTCPSocket* client = Keep(std::move(pair.client));
  CKvTCPSocket* server = Keep(std::move(pair.server));
  server->SetConnected(true);
  ASSERT_TRUE(m_gate.Hold());
  const std::size_t posted = m_target.Posted();
  WatchLate(*server, *notifier);
  client->Send("x", 1, 0);
  ASSERT_TRUE(m_target.WaitForPosted(posted + 1));
  notifier.reset();
  server->SetSocketNotifier(nullptr);
  m_gate.Open();
  ASSERT_TRUE(m_gate.PassThrough());
  EXPECT_EQ(m_late.Count(0, server), 0u);
}

}  // namespace
