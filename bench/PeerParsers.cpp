/*
 * Wraps two C SIP parsers behind plain functions, each half chosen at compile time by its own
 * macro, so either library can be built in without the other. Each parsing call builds a message
 * and frees it before returning, so a timed call includes allocation and release.
 */
#include "PeerParsers.h"

#if defined(ORBELIN_HAVE_OSIP)
#include <osipparser2/osip_message.h>
#include <osipparser2/osip_parser.h>
#endif
#if defined(ORBELIN_HAVE_SOFIA)
#include <sofia-sip/msg.h>
#include <sofia-sip/sip_header.h>
#include <sofia-sip/su_alloc.h>
#endif

namespace peers {

#if defined(ORBELIN_HAVE_OSIP)
bool HaveOsip() { return true; }

namespace {
void InitialiseOsip() {
  // The comma expression runs parser_init() on the first call and yields true as a value to store;
  // later calls skip it.
  static const bool initialised = (parser_init(), true);
  (void)initialised;
}
}  // namespace

bool OsipParse(const std::string& message) {
  InitialiseOsip();
  osip_message_t* sip = nullptr;
  if (osip_message_init(&sip) != 0) return false;
  const bool parsed = osip_message_parse(sip, message.data(), message.size()) == 0;
  // Needed after a failed parse too, since osip_message_init allocated the message.
  osip_message_free(sip);
  return parsed;
}

std::size_t OsipParseWrite(const std::string& message) {
  InitialiseOsip();
  osip_message_t* sip = nullptr;
  if (osip_message_init(&sip) != 0) return 0;
  std::size_t written = 0;
  if (osip_message_parse(sip, message.data(), message.size()) == 0) {
    char* text = nullptr;
    std::size_t length = 0;
    if (osip_message_to_str(sip, &text, &length) == 0) {
      written = length;
      // The written text is a separate allocation that osip_message_free does not cover.
      osip_free(text);
    }
  }
  osip_message_free(sip);
  return written;
}
#else
// These stubs keep callers linking; RunPeer asks HaveOsip() first and skips the benchmark.
bool HaveOsip() { return false; }
std::size_t OsipParseWrite(const std::string&) { return 0; }
bool OsipParse(const std::string&) { return false; }
#endif

#if defined(ORBELIN_HAVE_SOFIA)
bool HaveSofia() { return true; }

// msg_make parses the whole message, every header it knows included.
bool SofiaParse(const std::string& message) {
  msg_t* msg = msg_make(sip_default_mclass(), 0, message.data(), static_cast<ssize_t>(message.size()));
  if (msg == nullptr) return false;
  msg_destroy(msg);
  return true;
}

std::size_t SofiaParseWrite(const std::string& message) {
  msg_t* msg = msg_make(sip_default_mclass(), 0, message.data(), static_cast<ssize_t>(message.size()));
  if (msg == nullptr) return 0;
  std::size_t length = 0;
  // The text is allocated in the message's own home, so msg_destroy releases both.
  char* text = msg_as_string(msg_home(msg), msg, msg_object(msg), 0, &length);
  std::size_t written = text != nullptr ? length : 0;
  msg_destroy(msg);
  return written;
}
#else
bool HaveSofia() { return false; }
std::size_t SofiaParseWrite(const std::string&) { return 0; }
bool SofiaParse(const std::string&) { return false; }
#endif

}  // namespace peers
