// TCP and UDP sockets over loopback, the socket exception and the notify texts.
#include <gtest/gtest.h>

#include <netdb.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>
#include <condition_variable>
#include <mutex>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <functional>
#include <string>
#include <thread>

#include "FWErrorCodes.h"
#include "SocketTestSupport.h"
#include "net/CKvSocketException.h"

namespace {

using namespace CoreFW;
using SocketTest::ConnectedPair;
using SocketTest::TcpPair;

/// The error code a call throws, or 0 when it returns.
template <class Call>
long ThrownCode(Call call, std::string* text = nullptr) {
  // Only CKvSocketException is turned into a code; any other exception type passes through and
  // fails the calling test. When nothing is thrown, text keeps whatever it held before.
  try {
    call();
  } catch (const CKvSocketException& failure) {
    if (text != nullptr) *text = failure.m_strErrorText;
    return failure.m_lErrorCode;
  }
  // The call's own return value is dropped, so 0 says only that nothing was thrown. Tests that
  // care about a returned code make the call directly.
  return 0;
}

// The explicit length keeps zero bytes that a plain C string conversion would cut at. The length
// must not be negative: -1 would become a huge size and std::string would throw.
std::string Bytes(const char* data, int length) { return std::string(data, static_cast<std::size_t>(length)); }

// Bytes of every kind, a zero byte and high bytes among them.
const std::string kBinary("ab\0c\xff\x80\0\r\nz", 10);

TEST(CKvSocketExceptionTest, CodesAndTexts) {
  EXPECT_EQ(CKvSocketException().m_lErrorCode, 0);
  EXPECT_EQ(CKvSocketException().m_strErrorText, "");
  EXPECT_EQ(CKvSocketException(false).m_lErrorCode, 0);

  // errno is set directly before the construction because the constructor takes its code from
  // there when given true. Any library call placed between the two lines could overwrite it.
  errno = ECONNRESET;
  CKvSocketException fromSystem(true);
  EXPECT_EQ(fromSystem.m_lErrorCode, ECONNRESET);
  EXPECT_EQ(fromSystem.m_strErrorText, std::strerror(ECONNRESET));

  CKvSocketException copy(fromSystem);
  CKvSocketException assigned;
  assigned = copy;
  EXPECT_EQ(assigned.m_lErrorCode, ECONNRESET);
  EXPECT_EQ(assigned.m_strErrorText, fromSystem.m_strErrorText);

  // Zero, unknown and negative codes all give an empty text, where strerror would supply a generic
  // message.
  EXPECT_EQ(CKvSocketException::GetSystemErrorText(0), "");
  EXPECT_EQ(CKvSocketException::GetSystemErrorText(99999), "");
  EXPECT_EQ(CKvSocketException::GetSystemErrorText(-3), "");
}

TEST(CKvSocketTest, NotifyTypeStrings) {
  struct Case {
    long id;
    const char* text;
  };
  // The entries just below and just above the named values, 0xF3FF0601 and 0xF3FF0607, pin both
  // ends of the range: a lookup that is off by one would return a neighbour's name there.
  const Case cases[] = {
      {0xF3FF0601, ""},
      {0xF3FF0602, "SOCKET_NOTIFY_ACCEPT"},
      {0xF3FF0603, "SOCKET_NOTIFY_CLOSE"},
      {0xF3FF0604, "SOCKET_NOTIFY_CONNECTED"},
      {0xF3FF0605, "SOCKET_NOTIFY_RECEIVED"},
      {0xF3FF0606, "SOCKET_NOTIFY_ERROR"},
      {0xF3FF0607, ""},
      {0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(CKvSocket::GetSocketNotifyTypeString(static_cast<_EnumSocketNotificationType>(c.id)), c.text);
  }
}

TEST(CKvSocketTest, HostName) {
  char expected[256] = {0};
  ASSERT_EQ(gethostname(expected, sizeof(expected)), 0);
  char buffer[256];
  // The filler shows that GetHostName writes the terminating zero itself. Without one, the string
  // comparison below would run on into the x characters.
  std::memset(buffer, 'x', sizeof(buffer));
  EXPECT_EQ(CKvSocket::GetHostName(buffer, sizeof(buffer)), 0);
  EXPECT_STREQ(buffer, expected);
  // A size of zero and a missing buffer are reported by throwing, while success is a returned 0.
  EXPECT_EQ(ThrownCode([&] { CKvSocket::GetHostName(buffer, 0); }), EINVAL);
  EXPECT_EQ(ThrownCode([&] { CKvSocket::GetHostName(nullptr, 16); }), EINVAL);
}

TEST(CKvSocketTest, CreateCloseAndCloseOnExec) {
  CKvTCPSocket tcp;
  // A handle of -1 means that no descriptor is held. Close is harmless in that state and returns
  // 0, both before Create and after an earlier Close.
  EXPECT_EQ(tcp.GetSocketHandle(), -1);
  EXPECT_EQ(tcp.Close(), 0);  // nothing held
  EXPECT_EQ(tcp.Create(SOCKET_ADDRESS_FAMILY_INET, SOCKET_PROTOCOL_TCP, true), 0);
  EXPECT_NE(tcp.GetSocketHandle(), -1);
  EXPECT_EQ(tcp.GetSocketType(), SOCKET_TYPE_STREAM);
  EXPECT_TRUE(tcp.IsNonBlocking());
  // IsNonBlocking is what the object reports; this asks the descriptor itself, so the two cannot
  // drift apart unnoticed.
  EXPECT_TRUE(SocketTest::HasFlag(tcp.GetSocketHandle(), F_GETFL, O_NONBLOCK));
  EXPECT_TRUE(SocketTest::HasFlag(tcp.GetSocketHandle(), F_GETFD, FD_CLOEXEC));
  EXPECT_EQ(tcp.Close(), 0);
  EXPECT_EQ(tcp.GetSocketHandle(), -1);
  EXPECT_EQ(tcp.Close(), 0);

  CKvUDPSocket udp;
  EXPECT_EQ(udp.Create(SOCKET_ADDRESS_FAMILY_INET, SOCKET_PROTOCOL_UDP, false), 0);
  EXPECT_EQ(udp.GetSocketType(), SOCKET_TYPE_DATAGRAM);
  EXPECT_FALSE(SocketTest::HasFlag(udp.GetSocketHandle(), F_GETFL, O_NONBLOCK));

  CKvUDPSocket wrong;
  // A datagram socket asked for the stream protocol is refused, and the object still holds -1
  // afterwards, so a failed Create leaves nothing to close.
  EXPECT_EQ(ThrownCode([&] { wrong.Create(SOCKET_ADDRESS_FAMILY_INET, SOCKET_PROTOCOL_TCP, false); }), EPROTONOSUPPORT);
  EXPECT_EQ(wrong.GetSocketHandle(), -1);
}

TEST(CKvSocketTest, FailedCloseStillGivesUpTheHandle) {
  CKvTCPSocket* socket = new CKvTCPSocket();
  socket->Create(SOCKET_ADDRESS_FAMILY_INET, SOCKET_PROTOCOL_TCP, false);
  // Closed behind the object's back: its own close fails.
  ASSERT_EQ(close(socket->GetSocketHandle()), 0);
  // The handle is dropped even though the close failed. If it were kept, a later Close could hit
  // the same descriptor number after the system had given it to another file or socket.
  EXPECT_EQ(ThrownCode([&] { socket->Close(); }), EBADF);
  EXPECT_EQ(socket->GetSocketHandle(), -1);
  EXPECT_EQ(socket->Close(), 0);

  // The destructor swallows the same failure.
  CKvUDPSocket* other = new CKvUDPSocket();
  other->Create(SOCKET_ADDRESS_FAMILY_INET, SOCKET_PROTOCOL_UDP, false);
  ASSERT_EQ(close(other->GetSocketHandle()), 0);
  // A destructor is noexcept unless declared otherwise, so an escaping exception would normally
  // end the process. That is why the failure, which Close reports by throwing, must stay inside.
  EXPECT_NO_THROW(delete other);
  delete socket;
}

TEST(CKvSocketTest, ResolverAndBindFailures) {
  CKvUDPSocket socket;
  socket.Create(SOCKET_ADDRESS_FAMILY_INET, SOCKET_PROTOCOL_UDP, false);
  std::string text;
  // This failure comes from the resolver, so the code is an EAI_ value and its text comes from
  // gai_strerror. The bind failure further down carries an errno value with a strerror text, so
  // m_lErrorCode can hold either kind.
  long code = ThrownCode([&] { socket.SendTo("127.0.0.1", "no-such-service", "x", 1); }, &text);
  EXPECT_EQ(code, EAI_SERVICE);
  EXPECT_EQ(text, gai_strerror(EAI_SERVICE));
  code = ThrownCode([&] { socket.Bind("127.0.0.1", "no-such-service", false); }, &text);
  EXPECT_EQ(code, EAI_SERVICE);

  // The family goes into the resolver: an IPv4 socket does not resolve an IPv6 text.
  code = ThrownCode([&] { socket.Bind("::1", "0", false); });
  // Only a nonzero code is required, because resolvers differ in which EAI_ value they give for an
  // address of the wrong family.
  EXPECT_NE(code, 0);

  // The second socket has to stay alive during the Bind, since it is what occupies the port. The
  // first socket is reused here: the failed lookups left it unbound but still open.
  std::unique_ptr<CKvUDPSocket> taken = SocketTest::BoundUdp();
  code = ThrownCode([&] { socket.Bind("127.0.0.1", SocketTest::PortText(*taken), false); }, &text);
  EXPECT_EQ(code, EADDRINUSE);
  EXPECT_EQ(text, std::strerror(EADDRINUSE));

  // Create was never called, so the address resolves but there is no descriptor to bind.
  CKvTCPSocket closed;
  EXPECT_EQ(ThrownCode([&] { closed.Bind("127.0.0.1", "0", true); }), EBADF);
}

TEST(CKvSocketTest, ConnectToAClosedPortIsRefused) {
  int port;
  {
    // The listener lives only inside this block. Its port is read while it is still open, and
    // leaving the block closes it, which gives a port number that nobody is listening on.
    std::unique_ptr<CKvTCPSocket> listener = SocketTest::Listener();
    port = SocketTest::LocalPort(*listener);
  }
  CKvTCPSocket client;
  client.Create(SOCKET_ADDRESS_FAMILY_INET, SOCKET_PROTOCOL_TCP, false);
  EXPECT_EQ(ThrownCode([&] { client.Connect("127.0.0.1", std::to_string(port)); }), ECONNREFUSED);
  EXPECT_FALSE(client.IsConnected());
}

TEST(CKvSocketTest, TcpCarriesBinaryBytesBothWays) {
  TcpPair pair = ConnectedPair();
  // The pointer is checked with ASSERT because the following lines dereference it.
  ASSERT_TRUE(pair.server);
  // Send returns 0 for success, not the number of bytes sent.
  EXPECT_EQ(pair.client->Send(kBinary.data(), static_cast<int>(kBinary.size()), 0), 0);

  char buffer[64];
  int received = -1;
  // The exact count is requested, so a single call is enough even if the ten bytes arrive in
  // pieces. The 64-byte buffer leaves room for the zero byte that is written after them.
  ASSERT_EQ(pair.server->ReceiveWithDataLength(static_cast<int>(kBinary.size()), sizeof(buffer), buffer, &received,
                                               nullptr, 0),
            0);
  EXPECT_EQ(Bytes(buffer, received), kBinary);
  EXPECT_EQ(buffer[received], '\0');

  EXPECT_EQ(pair.server->Send(kBinary.data(), static_cast<int>(kBinary.size()), 0), 0);
  CKvSocketNetworkAddress from;
  std::string got;
  // A single Receive may return only part of a stream, so the pieces are joined until ten bytes
  // are there. The check for more than zero ends the test if the peer has closed; otherwise the
  // loop would never finish.
  while (got.size() < kBinary.size()) {
    ASSERT_EQ(pair.client->Receive(sizeof(buffer), buffer, &received, &from, 0), 0);
    ASSERT_GT(received, 0);
    got += Bytes(buffer, received);
  }
  EXPECT_EQ(got, kBinary);
}

TEST(CKvSocketTest, ReceiveTakesAtMostOneByteLessThanTheBuffer) {
  TcpPair pair = ConnectedPair();
  pair.client->Send("0123456789", 10, 0);
  // Five bytes hold four of data and the terminating zero. The first read therefore takes 0123,
  // the second takes 4567 although ten bytes were sent, and 89 stays queued.
  char buffer[5];
  int received = 0;
  ASSERT_EQ(pair.server->ReceiveWithDataLength(4, sizeof(buffer), buffer, &received, nullptr, 0), 0);
  EXPECT_EQ(Bytes(buffer, received), "0123");
  ASSERT_EQ(pair.server->Receive(sizeof(buffer), buffer, &received, nullptr, 0), 0);
  EXPECT_EQ(Bytes(buffer, received), "4567");
  EXPECT_EQ(buffer[4], '\0');
}

TEST(CKvSocketTest, ReceiveWithDataLengthLimitsAndPeek) {
  TcpPair pair = ConnectedPair();
  pair.client->Send("abcdefgh", 8, 0);
  char buffer[8];
  // The value 7 is a marker: it must still be there after the rejected call, which shows that the
  // count is not touched. Eight bytes plus the zero byte would need nine places, and the buffer
  // has eight.
  int received = 7;
  // A count that leaves no room for the zero byte reads nothing.
  EXPECT_EQ(pair.server->ReceiveWithDataLength(8, sizeof(buffer), buffer, &received, nullptr, 0),
            FW_ERR_KVSOCKET_INSUFFICIENT_RECV_DATA_BUFFER_SIZE);
  EXPECT_EQ(received, 7);

  // A peek leaves the bytes queued and reads from their start each time.
  for (int look = 0; look < 2; ++look) {
    ASSERT_EQ(pair.server->ReceiveWithDataLength(7, sizeof(buffer), buffer, &received, nullptr, MSG_PEEK), 0);
    EXPECT_EQ(Bytes(buffer, received), "abcdefg");
  }
  // The two peeks took nothing, so this read returns the same seven bytes. Only now do they leave
  // the queue, and the next read finds just h.
  ASSERT_EQ(pair.server->ReceiveWithDataLength(7, sizeof(buffer), buffer, &received, nullptr, 0), 0);
  EXPECT_EQ(Bytes(buffer, received), "abcdefg");
  ASSERT_EQ(pair.server->ReceiveWithDataLength(1, sizeof(buffer), buffer, &received, nullptr, 0), 0);
  EXPECT_EQ(Bytes(buffer, received), "h");
}

TEST(CKvSocketTest, ReceiveWithDelimiter) {
  struct Case {
    const char* name;
    std::string sent;
    const char* delimiter;
    int bufferSize;
    std::string read;
  };
  // Every case returns 0, even when the delimiter was never met, so a caller has to look at the
  // bytes to tell. With a buffer of 4, for example, abcdefgh gives abc and success. When the
  // delimiter occurs twice, the read ends after the first one.
  const Case cases[] = {
      {"stops after the delimiter", "abc\r\ndef", "\r\n", 64, "abc\r\n"},
      {"zero bytes before the delimiter", std::string("a\0b\nc", 5), "\n", 64, std::string("a\0b\n", 4)},
      {"empty delimiter reads nothing", "abc", "", 64, ""},
      {"no delimiter reads nothing", "abc", nullptr, 64, ""},
      {"bounded by the buffer", "abcdefgh\n", "\n", 4, "abc"},
      {"delimiter split over reads", "xx--yy--", "--", 64, "xx--"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TcpPair pair = ConnectedPair();
    pair.client->Send(c.sent.data(), static_cast<int>(c.sent.size()), 0);
    // The buffer is filled with x so that the zero found after the data must have been written by
    // the call.
    std::string buffer(static_cast<std::size_t>(c.bufferSize), 'x');
    int received = -1;
    ASSERT_EQ(pair.server->ReceiveWithDelimiter(c.delimiter, c.bufferSize, &buffer[0], &received, nullptr, 0), 0);
    EXPECT_EQ(Bytes(buffer.data(), received), c.read);
    EXPECT_EQ(buffer[static_cast<std::size_t>(received)], '\0');
    // What was not taken is still queued.
    pair.client->Close();
    std::string rest;
    char more[64];
    int count = 0;
    // The client was closed first, so the queue drains and then reads as zero bytes, which ends
    // the loop. With the connection still open, the last Receive would block forever.
    do {
      ASSERT_EQ(pair.server->Receive(sizeof(more), more, &count, nullptr, 0), 0);
      rest += Bytes(more, count);
    } while (count > 0);
    // Both parts together must equal what was sent, so the delimiter read may neither lose bytes
    // nor take any beyond its end. In the first case abc\r\n was read and def is left over.
    EXPECT_EQ(c.read + rest, c.sent);
  }
}

TEST(CKvSocketTest, ReceiveWithDelimiterPeekEndsAtTheDelimiter) {
  TcpPair pair = ConnectedPair();
  pair.client->Send("one;two;", 8, 0);
  // Wait until both texts are queued, so the peek sees them.
  ASSERT_TRUE(SocketTest::WaitForBytes(pair.server->GetSocketHandle(), 8));
  char buffer[16];
  int received = 0;
  // All eight bytes are visible to the peek, yet the count is 4 and the zero byte sits right after
  // the first semicolon. The plain read that follows returns the same text, so the peek removed
  // nothing.
  ASSERT_EQ(pair.server->ReceiveWithDelimiter(";", sizeof(buffer), buffer, &received, nullptr, MSG_PEEK), 0);
  EXPECT_EQ(Bytes(buffer, received), "one;");
  EXPECT_EQ(buffer[received], '\0');
  ASSERT_EQ(pair.server->ReceiveWithDelimiter(";", sizeof(buffer), buffer, &received, nullptr, 0), 0);
  EXPECT_EQ(Bytes(buffer, received), "one;");
}

TEST(CKvSocketTest, PeerCloseReadsAsZeroBytes) {
  TcpPair pair = ConnectedPair();
  pair.client->Send("last", 4, 0);
  pair.client->Close();
  char buffer[16];
  int received = 0;
  // The delimiter never comes: what arrived before the close is returned.
  ASSERT_EQ(pair.server->ReceiveWithDelimiter("\n", sizeof(buffer), buffer, &received, nullptr, 0), 0);
  EXPECT_EQ(Bytes(buffer, received), "last");
  // The end of the stream is not an error: the call returns 0 with a count of 0 and an empty
  // string. The state lasts, so the read by length below also returns at once instead of waiting
  // for five bytes.
  ASSERT_EQ(pair.server->Receive(sizeof(buffer), buffer, &received, nullptr, 0), 0);
  EXPECT_EQ(received, 0);
  EXPECT_EQ(buffer[0], '\0');
  ASSERT_EQ(pair.server->ReceiveWithDataLength(5, sizeof(buffer), buffer, &received, nullptr, 0), 0);
  EXPECT_EQ(received, 0);
}

TEST(CKvSocketTest, WouldBlockKeepsWhatWasRead) {
  TcpPair pair = ConnectedPair(true);
  ASSERT_TRUE(pair.server->IsNonBlocking());
  char buffer[16];
  int received = -1;
  std::string text;
  EXPECT_EQ(ThrownCode([&] { pair.server->Receive(sizeof(buffer), buffer, &received, nullptr, 0); }, &text), EAGAIN);
  EXPECT_FALSE(text.empty());
  // The count goes from -1 to 0 although the call threw, so it does not keep a stale value.
  EXPECT_EQ(received, 0);

  pair.client->Send("abc", 3, 0);
  // Wait until the bytes are queued, then ask for more than came.
  ASSERT_TRUE(SocketTest::WaitForBytes(pair.server->GetSocketHandle(), 3));
  // Ten bytes are requested and three are queued. Running dry after some bytes were read is a
  // success with the short count; throwing here would lose abc, which has already left the queue.
  ASSERT_EQ(pair.server->ReceiveWithDataLength(10, sizeof(buffer), buffer, &received, nullptr, 0), 0);
  EXPECT_EQ(Bytes(buffer, received), "abc");

  pair.client->Send("de", 2, 0);
  ASSERT_TRUE(SocketTest::WaitForBytes(pair.server->GetSocketHandle(), 2));
  ASSERT_EQ(pair.server->ReceiveWithDelimiter("\n", sizeof(buffer), buffer, &received, nullptr, 0), 0);
  EXPECT_EQ(Bytes(buffer, received), "de");

  // With nothing queued the same call throws again. EAGAIN therefore means that not a single byte
  // was read.
  EXPECT_EQ(ThrownCode([&] { pair.server->ReceiveWithDelimiter("\n", sizeof(buffer), buffer, &received, nullptr, 0); }),
            EAGAIN);
}

TEST(CKvSocketTest, BadArguments) {
  TcpPair pair = ConnectedPair();
  // The calls go through the base class, so the checks hold for its interface and not just for the
  // TCP type.
  CKvSocket& socket = *pair.server;
  char buffer[8];
  int received = 0;
  struct Case {
    const char* name;
    long code;
    std::function<long()> call;
  };
  const long tooSmall = FW_ERR_KVSOCKET_INSUFFICIENT_RECV_DATA_BUFFER_SIZE;
  // A size problem is reported by a returned code, without an exception. These cases are called
  // directly, so an unexpected throw also fails the test.
  const Case returned[] = {
      {"receive into no room", tooSmall, [&] { return socket.Receive(0, buffer, &received, nullptr, 0); }},
      {"receive into a negative size", tooSmall, [&] { return socket.Receive(-1, buffer, &received, nullptr, 0); }},
      {"delimiter into no room", tooSmall,
       [&] { return socket.ReceiveWithDelimiter("\n", 0, buffer, &received, nullptr, 0); }},
      {"length into no room", tooSmall,
       [&] { return socket.ReceiveWithDataLength(0, 0, buffer, &received, nullptr, 0); }},
      {"length beyond the buffer", tooSmall,
       [&] { return socket.ReceiveWithDataLength(8, 8, buffer, &received, nullptr, 0); }},
  };
  for (const Case& c : returned) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.call(), c.code);
  }
  // Unusable arguments throw EINVAL. A null data pointer is refused only when the length is above
  // zero: three bytes from null throw, while the zero-length send at the end succeeds.
  const Case thrown[] = {
      {"receive into no buffer", EINVAL, [&] { return socket.Receive(8, nullptr, &received, nullptr, 0); }},
      {"receive without a count", EINVAL, [&] { return socket.Receive(8, buffer, nullptr, nullptr, 0); }},
      {"negative length", EINVAL, [&] { return socket.ReceiveWithDataLength(-1, 8, buffer, &received, nullptr, 0); }},
      {"send a negative length", EINVAL, [&] { return socket.Send("x", -1, 0); }},
      {"send no data", EINVAL, [&] { return socket.Send(nullptr, 3, 0); }},
      {"send to with no data", EINVAL, [&] { return socket.SendTo("127.0.0.1", "9", nullptr, 3); }},
      {"buffer size text", EINVAL, [&] { return socket.SetReceiveBufferSize("big"); }},
      {"buffer size empty", EINVAL, [&] { return socket.SetSendBufferSize(""); }},
      {"buffer size none", EINVAL, [&] { return socket.SetSendBufferSize(nullptr); }},
      {"option without a length", EINVAL,
       [&] { return socket.GetSocketOption(SOL_SOCKET, SO_RCVBUF, buffer, nullptr); }},
  };
  for (const Case& c : thrown) {
    SCOPED_TRACE(c.name);
    // ThrownCode gives 0 for a call that merely returns, so a case that reports its error by
    // return value would fail here.
    EXPECT_EQ(ThrownCode(c.call), c.code);
  }
  // Nothing was consumed by the rejected calls.
  EXPECT_EQ(socket.Send(nullptr, 0, 0), 0);
}

TEST(CKvSocketTest, BufferSizesAndOptions) {
  std::unique_ptr<CKvUDPSocket> socket = SocketTest::BoundUdp();
  EXPECT_EQ(socket->SetReceiveBufferSize("65536"), 0);
  EXPECT_EQ(socket->SetSendBufferSize("32768"), 0);
  int value = 0;
  // The length works in both directions: it goes in as the room available and comes back as the
  // size of the value. It is therefore set again before the next query.
  int length = sizeof(value);
  ASSERT_EQ(socket->GetSocketOption(SOL_SOCKET, SO_RCVBUF, reinterpret_cast<char*>(&value), &length), 0);
  EXPECT_EQ(length, static_cast<int>(sizeof(int)));
  // The system may report more than was requested; Linux, for instance, doubles the size for its
  // own bookkeeping. Hence at least 65536 and not exactly that.
  EXPECT_GE(value, 65536);
  length = sizeof(value);
  ASSERT_EQ(socket->GetSocketOption(SOL_SOCKET, SO_TYPE, reinterpret_cast<char*>(&value), &length), 0);
  EXPECT_EQ(value, SOCK_DGRAM);
  EXPECT_EQ(ThrownCode([&] { socket->GetSocketOption(SOL_SOCKET, 0x7fff, reinterpret_cast<char*>(&value), &length); }),
            ENOPROTOOPT);
  // An unknown option throws and also sets the length to 0, so the old contents of value are not
  // mistaken for a result.
  EXPECT_EQ(length, 0);
}

TEST(CKvSocketTest, AcceptCopiesTheListenersBlockingMode) {
  for (bool nonBlocking : {false, true}) {
    SCOPED_TRACE(nonBlocking);
    TcpPair pair = ConnectedPair(nonBlocking);
    ASSERT_TRUE(pair.server);
    EXPECT_EQ(pair.server->IsNonBlocking(), nonBlocking);
    // On Linux an accepted descriptor does not inherit the listener's non-blocking flag, so it has
    // to be set on the new one. Both the object and its descriptor are asked, in both modes.
    EXPECT_EQ(SocketTest::HasFlag(pair.server->GetSocketHandle(), F_GETFL, O_NONBLOCK), nonBlocking);
    EXPECT_TRUE(SocketTest::HasFlag(pair.server->GetSocketHandle(), F_GETFD, FD_CLOEXEC));
    EXPECT_EQ(pair.server->GetSocketType(), SOCKET_TYPE_STREAM);
    // An accepted socket knows its type, but its family and protocol stay 0, and IsConnected stays
    // false even though a peer is attached. Code handed such a socket cannot rely on these values.
    EXPECT_EQ(pair.server->GetAddressFamily(), 0);
    EXPECT_EQ(pair.server->GetProtocolType(), 0);
    EXPECT_FALSE(pair.server->IsListenerSocket());
    EXPECT_FALSE(pair.server->IsConnected());
  }
  std::unique_ptr<CKvTCPSocket> listener = SocketTest::Listener(true);
  EXPECT_TRUE(listener->IsListenerSocket());
  // Accept hands over a pointer that the caller must delete; the delete here would free the socket
  // if one were returned. With no client waiting, the non-blocking listener throws instead.
  EXPECT_EQ(ThrownCode([&] { delete listener->Accept(); }), EAGAIN);
}

TEST(CKvSocketTest, SendToAClosedPeerFailsWithoutASignal) {
  TcpPair pair = ConnectedPair();
  pair.server->Close();
  char block[4096] = {0};
  long code = 0;
  // The first sends may still be taken; later ones fail, and none may raise
  // a signal that ends the process.
  for (int attempt = 0; attempt < 1000 && code == 0; ++attempt) {
    // A send only queues data locally, so the first one can succeed before the peer's reset comes
    // back. The loop stops at the first code other than 0, and its limit keeps the test finite.
    code = ThrownCode([&] { pair.client->Send(block, sizeof(block), 0); });
  }
  // Which of the two codes appears depends on whether the reset is noticed during the send or was
  // already recorded before it.
  EXPECT_TRUE(code == EPIPE || code == ECONNRESET) << code;
}

// A real handler is needed, even an empty one: an ignored signal would not interrupt the blocked
// read, and the default action of SIGUSR1 would end the process.
void IgnoreSignal(int) {}

TEST(CKvSocketTest, InterruptedReceiveGoesOn) {
  struct sigaction handler = {};
  struct sigaction previous = {};
  handler.sa_handler = IgnoreSignal;
  sigemptyset(&handler.sa_mask);
  handler.sa_flags = 0;  // no restart: the platform returns EINTR
  ASSERT_EQ(sigaction(SIGUSR1, &handler, &previous), 0);

  TcpPair pair = ConnectedPair();
  // The thread id is taken here, outside the lambda, so that the signals go to the thread that
  // does the reading and not to the one that sends them.
  const pthread_t reader = pthread_self();
  std::mutex lock;
  std::condition_variable finished;
  bool done = false;
  std::thread interrupter([&] {
    // Interrupt the blocked read many times, about a millisecond apart,
    // before the bytes come; stops early once the read has ended.
    std::unique_lock<std::mutex> guard(lock);
    // The wait releases the lock, which lets the reading thread set done. If the read ends early,
    // the loop stops instead of signalling a thread that has moved on.
    for (int i = 0; i < 50 && !done; ++i) {
      pthread_kill(reader, SIGUSR1);
      finished.wait_for(guard, std::chrono::milliseconds(1), [&] { return done; });
    }
    guard.unlock();
    // The bytes are sent only after the loop, so the read stays blocked through the signals and
    // can finish only by starting again after each interruption.
    pair.client->Send("late", 4, 0);
  });
  char buffer[16];
  int received = 0;
  // The outcome is stored and checked at the end. A failing ASSERT here would return before the
  // join, and destroying a thread that is still joinable ends the process.
  long code = ThrownCode([&] { pair.server->ReceiveWithDataLength(4, sizeof(buffer), buffer, &received, nullptr, 0); });
  {
    // The flag is changed under the same lock the interrupter holds while testing it, so it cannot
    // miss both the change and the wake-up.
    std::lock_guard<std::mutex> guard(lock);
    done = true;
  }
  finished.notify_all();
  // The join must come before the old signal action is restored. A signal sent after that could
  // meet the default action and kill the process.
  interrupter.join();
  sigaction(SIGUSR1, &previous, nullptr);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(Bytes(buffer, received), "late");
}

TEST(CKvSocketTest, UdpDatagramsAndTheirSender) {
  std::unique_ptr<CKvUDPSocket> receiver = SocketTest::BoundUdp();
  // The sender is bound as well, so its port is known and can be compared with the one Receive
  // reports.
  std::unique_ptr<CKvUDPSocket> sender = SocketTest::BoundUdp();
  ASSERT_EQ(
      sender->SendTo("127.0.0.1", SocketTest::PortText(*receiver), kBinary.data(), static_cast<int>(kBinary.size())),
      0);
  char buffer[64];
  int received = 0;
  CKvSocketNetworkAddress from;
  ASSERT_EQ(receiver->Receive(sizeof(buffer), buffer, &received, &from, 0), 0);
  EXPECT_EQ(Bytes(buffer, received), kBinary);
  EXPECT_EQ(from.GetHostName(), "127.0.0.1");
  EXPECT_EQ(from.GetPort(), SocketTest::LocalPort(*sender));

  // An empty datagram reads as zero bytes; a datagram longer than the room is cut.
  sender->SendTo("127.0.0.1", SocketTest::PortText(*receiver), "", 0);
  sender->SendTo("127.0.0.1", SocketTest::PortText(*receiver), "0123456789", 10);
  ASSERT_EQ(receiver->Receive(sizeof(buffer), buffer, &received, &from, 0), 0);
  EXPECT_EQ(received, 0);
  // A room of 4 gives three bytes and the zero byte. Unlike on a stream, the rest of the datagram
  // is discarded and a later read would not find it.
  ASSERT_EQ(receiver->Receive(4, buffer, &received, nullptr, 0), 0);
  EXPECT_EQ(Bytes(buffer, received), "012");
}

TEST(CKvSocketNetworkAddressTest, StartsEmptyAndCopies) {
  CKvSocketNetworkAddress address;
  EXPECT_EQ(address.GetPort(), 0);
  EXPECT_EQ(address.GetHostName(), "");
  address.SetPortA(5060);
  address.SetHostName("127.0.0.1");
  // Port and host name are both set to values other than their defaults first, so a copy that
  // missed either one would show up as 0 or an empty text.
  CKvSocketNetworkAddress copy(address);
  EXPECT_EQ(copy.GetPort(), 5060);
  EXPECT_EQ(copy.GetHostName(), "127.0.0.1");
}

}  // namespace
