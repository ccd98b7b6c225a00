#include "SIPTextWriter.h"

#include <cstddef>
#include <type_traits>
#include <typeinfo>

#include "CSIPAuthorizationParser.h"
#include "CSIPCSeqParser.h"
#include "CSIPCallIDParser.h"
#include "CSIPContactParser.h"
#include "CSIPFromParser.h"
#include "CSIPReplyToParser.h"
#include "CSIPServerParser.h"
#include "CSIPStringDataParser.h"
#include "CSIPSubjectParser.h"
#include "CSIPToParser.h"
#include "CSIPURIParser.h"
#include "CSIPUserAgentParser.h"
#include "CSIPViaParmParser.h"
#include "CSIPWWWAuthenticateParser.h"

namespace SIPParserFW {

namespace {

typedef void (*AppendFunction)(std::string& out, const ASIPParser& parser);

// An object of `Class` whose text is the one `Getter` gives.
template <class Class, const std::string& (Class::*Getter)() const>
void AppendValue(std::string& out, const ASIPParser& parser) {
  out += (static_cast<const Class&>(parser).*Getter)();
}

struct Entry {
  const std::type_info* type;
  AppendFunction append;
};

}  // namespace

template <class Class, class Writer>
void SIPTextWriter::AppendWith(std::string& out, const ASIPParser& parser) {
  static_assert(std::is_same_v<decltype(&Class::ToString), std::string (Writer::*)() const>,
                "the class writes what its writer's in-place text gives");
  static_cast<const Writer&>(parser).AppendTo(out);
}

void SIPTextWriter::Append(std::string& out, const ASIPParser& parser) {
  // The classes that write in place, those met most often first. Each entry
  // matches its class exactly: a derived class may write differently.
  static const Entry kInPlace[] = {
      {&typeid(CSIPStringDataParser), AppendValue<CSIPStringDataParser, &CSIPStringDataParser::GetStringData>},
      {&typeid(CSIPViaParmParser), AppendWith<CSIPViaParmParser>},
      {&typeid(CSIPFromParser), AppendWith<CSIPFromParser>},
      {&typeid(CSIPToParser), AppendWith<CSIPToParser, CSIPFromParser>},
      {&typeid(CSIPCallIDParser), AppendWith<CSIPCallIDParser>},
      {&typeid(CSIPCSeqParser), AppendWith<CSIPCSeqParser>},
      {&typeid(CSIPURIParser), AppendWith<CSIPURIParser>},
      {&typeid(CSIPContactParser), AppendWith<CSIPContactParser>},
      {&typeid(CSIPUserAgentParser), AppendValue<CSIPUserAgentParser, &CSIPUserAgentParser::GetUserAgentString>},
      {&typeid(CSIPServerParser), AppendValue<CSIPServerParser, &CSIPServerParser::GetServerString>},
      {&typeid(CSIPSubjectParser), AppendValue<CSIPSubjectParser, &CSIPSubjectParser::GetSubjectString>},
      {&typeid(CSIPReplyToParser), AppendWith<CSIPReplyToParser, CSIPFromParser>},
      {&typeid(CSIPAuthorizationParser), AppendWith<CSIPAuthorizationParser>},
      {&typeid(CSIPWWWAuthenticateParser), AppendWith<CSIPWWWAuthenticateParser>},
  };
  // The class's one type_info lives in this library; should a class ever be
  // described by another copy, it is only written the slower way.
  const std::type_info* type = &typeid(parser);
  for (const Entry& entry : kInPlace) {
    if (entry.type == type) {
      entry.append(out, parser);
      return;
    }
  }
  out += parser.ToString();
}

}  // namespace SIPParserFW
