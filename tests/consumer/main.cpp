// Uses both installed libraries through their installed headers: parses and
// writes a message, keeps bytes in pooled message data, writes a time stamp.
#include <cstdio>
#include <cstring>
#include <string>

#include "CKvDateTime.h"
#include "CMessageData.h"
#include "CSIPMessageParser.h"

// Each failed check returns 1 at once, so the exit status alone tells whether the run succeeded; 0
// is returned only after the last one.
int main() {
  const std::string text =
      "OPTIONS sip:carol@chicago.example SIP/2.0\n"
      "Via: SIP/2.0/UDP pc33.atlanta.example;branch=z9hG4bK776asdhds\n"
      "Max-Forwards: 70\n"
      "To: <sip:carol@chicago.example>\n"
      "From: Alice <sip:alice@atlanta.example>;tag=1928301774\n"
      "Call-ID: a84b4c76e66710\n"
      "CSeq: 63104 OPTIONS\n"
      "\n";
  SIPParserFW::CSIPMessageParser* message = SIPParserFW::CSIPMessageParser::GetAvailable();
  if (message == NULL) return 1;
  long result = message->Parse(text);
  // The text is copied into a string of its own before the pooled parser goes back, so it can
  // still be searched after Release.
  std::string written = message->ToString();
  message->Release();
  if (result != 0 || written.find("Call-ID: a84b4c76e66710") == std::string::npos) {
    std::fprintf(stderr, "message not parsed and written back (0x%08x)\n", static_cast<unsigned>(result));
    return 1;
  }

  CoreFW::CMessageData* data = CoreFW::CMessageData::GetAvailable("bytes", 5, 0);
  // GetDataLength counts the five bytes given, yet strcmp reads on to a zero byte, so the check
  // also needs a terminator behind the held bytes.
  bool held = data != NULL && data->GetDataLength() == 5 &&
              std::strcmp(static_cast<const char*>(data->GetData()), "bytes") == 0;
  if (data != NULL) data->Release();
  if (!held) return 1;

  CoreFW::FWTimeB64 epoch = {0, 7, 0, 0};
  std::string stamp;
  // Only the length of the stamp is compared, 23 characters, not its digits.
  if (CoreFW::CKvDateTime::TimeBToString(epoch, stamp) != 0 || stamp.size() != 23) return 1;
  std::printf("consumer ok: %zu bytes written, stamp %s\n", written.size(), stamp.c_str());
  return 0;
}
