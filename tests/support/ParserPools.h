#pragma once

// Every pool a parsed message can reach, switched or emptied together, for
// the tests and benchmarks of whole messages. Owners come before the classes
// they own, so emptying them in this order deletes an owner before its parts:
// the message, its header classes (from SIPMessageHeaders.h), then the parts.
// A class named twice keeps its last place, so From (an element of Contact,
// Route and Record-Route) and Call-ID (of In-Reply-To) follow their owners.

#include <tuple>
#include <type_traits>
#include <utility>

#include "CSIPEncodingParser.h"
#include "CSIPInfoParser.h"
#include "CSIPLanguageParser.h"
#include "CSIPMessageParser.h"
#include "CSIPParam.h"
#include "CSIPStringDataParser.h"
#include "CSIPViaParmParser.h"
#include "support/PoolSet.h"

namespace parserpools {

// The types in order, each at its last place.
template <class... T>
struct LastPlaces {
  using type = std::tuple<>;
};
template <class Head, class... Tail>
struct LastPlaces<Head, Tail...> {
  using rest = typename LastPlaces<Tail...>::type;
  using type = std::conditional_t<(std::is_same_v<Head, Tail> || ...), rest,
                                  decltype(std::tuple_cat(std::declval<std::tuple<Head>>(), std::declval<rest>()))>;
};

template <class Tuple>
struct PoolSetOf;
template <class... T>
struct PoolSetOf<std::tuple<T...>> {
  using type = PoolSet<T...>;
};

}  // namespace parserpools

using ParserPools = parserpools::PoolSetOf<typename parserpools::LastPlaces<
    SIPParserFW::CSIPMessageParser,
#define PARSER_POOLS_HEADER_CLASS(Name, Class, Row, Number, Lower, Canonical, Compact, Code, IsList) SIPParserFW::Class,
    VANTREL_SIP_MESSAGE_HEADERS(PARSER_POOLS_HEADER_CLASS)
#undef PARSER_POOLS_HEADER_CLASS
        SIPParserFW::CSIPFromParser,
    SIPParserFW::CSIPCallIDParser, SIPParserFW::CSIPAcceptRangeParser, SIPParserFW::CSIPEncodingParser,
    SIPParserFW::CSIPLanguageParser, SIPParserFW::CSIPInfoParser, SIPParserFW::CSIPViaParmParser,
    SIPParserFW::CSIPStringDataParser, SIPParserFW::CSIPURIParser, SIPParserFW::CSIPParamListParser,
    SIPParserFW::CSIPParam>::type>::type;
